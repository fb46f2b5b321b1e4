/*
 * Copies a parsed wave into wave_ as a complete RIFF file and lets the system play it from that
 * memory. While an asynchronous sound plays, wave_ must not change, so Play and the destructor
 * both go through Stop first. Playing relies on wave_ and the end time set by Play.
 */
#include "platform/sound/WinmmSoundDevice.h"

#ifdef _WIN32

#include <windows.h>

#include <mmsystem.h>

namespace {

// Low byte first, as RIFF requires on any processor: 0x1234 is written as 34 12.
void Put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A PCM wave file of exactly `wave`'s samples.
std::vector<std::uint8_t> WaveFile(const Wave& wave)
{
    // Frames() divides by the frame size, so the wave needs a valid format. 1000 stereo 16-bit
    // frames give 4000 bytes.
    auto dataBytes = static_cast<std::uint32_t>(wave.Frames() * static_cast<std::size_t>(wave.FrameBytes()));
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF length leaves out its own tag and length field: the 44 header bytes less 8 make 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<unsigned>(wave.channels));
    Put32(out, static_cast<std::uint32_t>(wave.sampleRate));
    // Bytes per second: 44100 frames of 4 bytes give 176400.
    Put32(out, static_cast<std::uint32_t>(wave.sampleRate * wave.FrameBytes()));
    Put16(out, static_cast<unsigned>(wave.FrameBytes()));
    Put16(out, static_cast<unsigned>(wave.bitsPerSample));
    PutTag(out, "data");
    Put32(out, dataBytes);
    out.insert(out.end(), wave.samples.begin(), wave.samples.begin() + dataBytes);
    return out;
}

} // namespace

WinmmSoundDevice::~WinmmSoundDevice() { Stop(); }

bool WinmmSoundDevice::Play(const Wave& wave, std::span<const std::uint8_t> /*file*/, bool synchronous)
{
    // An earlier asynchronous sound may still be reading wave_, so it is stopped before the bytes
    // are replaced.
    Stop();
    wave_ = WaveFile(wave);
    DWORD flags = SND_MEMORY | SND_NODEFAULT | (synchronous ? SND_SYNC : SND_ASYNC);
    if (!::PlaySoundA(reinterpret_cast<LPCSTR>(wave_.data()), nullptr, flags)) {
        wave_.clear();
        return false;
    }
    // A synchronous call returns once the sound is over, so the bytes can go at once and Playing
    // stays false.
    if (synchronous) {
        wave_.clear();
        return true;
    }
    ends_ = std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(wave.Seconds()));
    return true;
}

void WinmmSoundDevice::Stop()
{
    // Stops the sound playing before its bytes go.
    ::sndPlaySoundA(nullptr, 0);
    wave_.clear();
    ends_ = {};
}

// wave_ keeps its bytes after an asynchronous sound runs out, so the time check is what ends the
// playing state.
bool WinmmSoundDevice::Playing() const { return !wave_.empty() && std::chrono::steady_clock::now() < ends_; }

#endif
