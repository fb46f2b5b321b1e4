/*
 * Decodes the whole file to mono once, then copies samples into the take as far as the virtual
 * clock has moved. Nothing arrives by itself: pausing and stopping first catch up with the clock,
 * while starting and resuming move heardUpTo_ to the present, so what went by in between is
 * skipped.
 */
#include "platform/sound/WaveFileMicrophone.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/Wave.h"
#include "platform/sys/Clock.h"
#include "platform/sys/TimeUnits.h"

WaveFileMicrophone::WaveFileMicrophone(std::vector<std::uint8_t> bytes) : start_(VirtualClockInUse().Now())
{
    // The parsed wave is only a view into `bytes`, which goes when the constructor returns, so the
    // samples must be copied out here.
    std::optional<Wave> wave = ParseWave(bytes);
    if (!wave || wave->bitsPerSample != 16) {
        problem_ = "the microphone's file is no 16-bit PCM wave";
        return;
    }
    rate_ = wave->sampleRate;
    mono_.resize(wave->Frames());
    const std::uint8_t* p = wave->samples.data();
    for (std::size_t i = 0; i < mono_.size(); ++i) {
        int sum = 0;
        for (int c = 0; c < wave->channels; ++c, p += 2)
            sum += static_cast<std::int16_t>(p[0] | (p[1] << 8));
        mono_[i] = static_cast<std::int16_t>(sum / wave->channels);
    }
}

// Half a second at 48000 Hz gives frame 24000. The added thousandth of a frame keeps a product
// rounded to 23999.9999 from being floored to 23999.
std::size_t WaveFileMicrophone::frameNow() const
{
    double seconds = (VirtualClockInUse().Now() - start_) * kSecondsPerDay;
    // Date-time doubles carry well under a microsecond of rounding at today's dates.
    double frame = std::floor(std::max(0.0, seconds) * rate_ + 1e-3);
    return static_cast<std::size_t>(std::min(frame, static_cast<double>(mono_.size())));
}

void WaveFileMicrophone::hearUntilNow()
{
    std::size_t now = frameNow();
    if (now > heardUpTo_ && take_.Listening())
        take_.Heard(std::span(mono_).subspan(heardUpTo_, now - heardUpTo_));
    // Moves on even when the take is not listening, and never backwards, so a clock set back does
    // not make the same frames heard twice.
    heardUpTo_ = std::max(heardUpTo_, now);
}

void WaveFileMicrophone::StartTake(double maxSeconds)
{
    take_.Start(static_cast<std::size_t>(std::max(0.0, maxSeconds) * rate_));
    heardUpTo_ = frameNow();
}

void WaveFileMicrophone::PauseTake()
{
    // Must come before the pause: a paused buffer drops whatever it is given.
    hearUntilNow();
    take_.Pause();
}

void WaveFileMicrophone::ResumeTake()
{
    heardUpTo_ = frameNow();
    take_.Resume();
}

std::vector<std::int16_t> WaveFileMicrophone::StopTake()
{
    hearUntilNow();
    return take_.Stop();
}
