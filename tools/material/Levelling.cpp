#include "tools/material/Levelling.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "tools/material/Material.h"

namespace material {

namespace {

constexpr std::size_t kFrame = kSampleRate / 100;  // 10 ms
// Samples this close to full scale, several in a row, are where the recording was clipped.
constexpr int kClipLevel = 32500;
constexpr int kClipRun = 3;
// Sound this much above the quietest tenth of a recording is no longer the room's (dB).
constexpr double kAboveFloor = 6.0;
constexpr double kWordRange = 15.0;

double decibels(double power) { return power > 0 ? 10 * std::log10(power) : -200.0; }

// The mean power of each 10 ms frame (full scale 1).
std::vector<double> framePowers(const std::vector<std::int16_t>& s)
{
    std::vector<double> powers;
    for (std::size_t start = 0; start < s.size(); start += kFrame) {
        std::size_t end = std::min(s.size(), start + kFrame);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i)
            sum += double(s[i]) * s[i];
        powers.push_back(sum / double(end - start) / (32768.0 * 32768.0));
    }
    return powers;
}

double meanDb(const std::vector<double>& powers, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += powers[i];
    return decibels(to > from ? sum / double(to - from) : 0);
}

std::string formatted(const char* format, double value)
{
    char text[160];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct Loudness {
    double integrated = -HUGE_VAL;  // LUFS; -inf when too short to measure (under 0.4 s)
    double truePeak = 0;            // dBTP
};

Loudness measure(const std::vector<std::int16_t>& s)
{
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
        ebur128_init(1, kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* p) { ebur128_destroy(&p); });
    if (!state || ebur128_add_frames_short(state.get(), s.data(), s.size()) != 0)
        throw MaterialError("cannot be measured (out of memory)");
    Loudness l;
    double peak = 0;
    if (ebur128_loudness_global(state.get(), &l.integrated) != 0 || !std::isfinite(l.integrated))
        l.integrated = -HUGE_VAL;
    ebur128_true_peak(state.get(), 0, &peak);
    l.truePeak = 20 * std::log10(std::max(peak, 1e-9));
    return l;
}

} // namespace

Levelled LevelRecording(const std::vector<std::int16_t>& s)
{
    std::vector<double> powers = framePowers(s);
    double loudest = powers.empty() ? 0 : *std::max_element(powers.begin(), powers.end());
    if (decibels(loudest) < kSilentLevel)
        throw MaterialError("no sound in it (silent or empty): record it again");
    // The word: from the first to the last frame within kSilenceBelowLoudest of the loudest and
    // clearly above the room's own sound (the quietest tenth of the frames).
    std::vector<double> sorted = powers;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 10), sorted.end());
    double floor = sorted[sorted.size() / 10];
    // Never closer to the loudest than kWordRange: a steady sound is all word.
    double threshold = std::max(loudest * std::pow(10.0, -kSilenceBelowLoudest / 10),
                                std::min(floor * std::pow(10.0, kAboveFloor / 10), loudest * std::pow(10.0, -kWordRange / 10)));
    std::size_t first = 0, last = powers.size() - 1;
    while (powers[first] < threshold)
        ++first;
    while (powers[last] < threshold)
        --last;
    std::size_t wordStart = first * kFrame, wordEnd = std::min(s.size(), (last + 1) * kFrame);

    Levelled out;
    int peak = 0, clips = 0;
    for (std::size_t i = 0, run = 0; i < s.size(); ++i) {
        int v = std::abs(int(s[i]));
        peak = std::max(peak, v);
        run = v >= kClipLevel ? run + 1 : 0;
        clips += run == kClipRun;
    }
    double peakDb = 20 * std::log10(peak / 32768.0);
    if (clips > 0)
        out.notes.push_back("clipped (" + std::to_string(clips) +
                            " places at full scale, where it sounds distorted): record it again a little further from "
                            "the microphone or with less input gain");
    if (peakDb < kQuietPeak)
        out.notes.push_back(formatted("very quiet (peak %.0f dBFS): raising it raises the noise with it; record it again "
                                      "closer to the microphone",
                                      peakDb));
    // The sound around the word, where there is enough of it to tell (0.2 s).
    std::size_t around = first + (powers.size() - 1 - last);
    if (around >= 20) {
        double sumAround = 0;
        for (std::size_t i = 0; i < powers.size(); ++i)
            if (i < first || i > last)
                sumAround += powers[i];
        double snr = meanDb(powers, first, last + 1) - decibels(sumAround / double(around));
        if (snr < kNoisySnr)
            out.notes.push_back(formatted("noisy (the word only %.0f dB above the sound around it", snr) +
                                formatted(", less than %.0f dB): record it again somewhere quieter", kNoisySnr));
    }

    // The word with its margins, the lead-in and tail filled up with silence where the file has
    // less, and a 5 ms fade where a cut falls inside sound.
    std::size_t from = wordStart - std::min(wordStart, std::size_t(kMarginBefore * kSampleRate));
    std::size_t to = std::min(s.size(), wordEnd + std::size_t(kMarginAfter * kSampleRate));
    std::size_t padBefore = std::size_t(kLeadIn * kSampleRate) - std::min(std::size_t(kLeadIn * kSampleRate), wordStart - from);
    std::size_t padAfter = std::size_t(kTail * kSampleRate) - std::min(std::size_t(kTail * kSampleRate), to - wordEnd);
    std::vector<std::int16_t> kept(padBefore, 0);
    kept.insert(kept.end(), s.begin() + std::ptrdiff_t(from), s.begin() + std::ptrdiff_t(to));
    kept.insert(kept.end(), padAfter, 0);
    const std::size_t fade = kSampleRate / 200;
    for (std::size_t i = 0; i < fade && i < to - from; ++i) {
        double f = double(i) / fade;
        if (from > 0)
            kept[padBefore + i] = static_cast<std::int16_t>(std::lround(kept[padBefore + i] * f));
        if (to < s.size())
            kept[padBefore + (to - from) - 1 - i] = static_cast<std::int16_t>(std::lround(kept[padBefore + (to - from) - 1 - i] * f));
    }

    // One gain: to kLoudness, held back where the true peak would pass kPeakCeiling.
    Loudness l = measure(kept);
    double gain = kPeakCeiling - l.truePeak;
    if (std::isfinite(l.integrated))
        gain = std::min(gain, kLoudness - l.integrated);
    double factor = std::pow(10.0, gain / 20);
    out.samples.reserve(kept.size());
    for (std::int16_t v : kept)
        out.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(v * factor), -32768L, 32767L)));
    return out;
}

std::string LevellingVersion()
{
    int major = 0, minor = 0, patch = 0;
    ebur128_get_version(&major, &minor, &patch);
    return "libebur128 " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

std::string WaveBytes(const std::vector<std::int16_t>& samples)
{
    std::string w;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        w += static_cast<char>(v & 0xFF);
        w += static_cast<char>(v >> 8);
    };
    std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    w += "RIFF";
    u32(36 + data);
    w += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(data);
    for (std::int16_t v : samples)
        u16(static_cast<std::uint16_t>(v));
    return w;
}

} // namespace material
