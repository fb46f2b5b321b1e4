#pragma once
// WinmmSoundDevice (Windows): plays sounds through the system's own calls, PlaySoundA from
// memory and sndPlaySoundA to stop. Each wave is handed over as a fresh RIFF file of exactly
// the samples that were parsed, so the system never reads past what the wave holds, whatever
// lengths a damaged file claimed. An asynchronous sound is kept until the next one or a stop.

#ifdef _WIN32

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/sound/SoundDevice.h"

class WinmmSoundDevice final : public SoundDevice {
public:
    WinmmSoundDevice() = default;
    ~WinmmSoundDevice() override;
    WinmmSoundDevice(const WinmmSoundDevice&) = delete;
    WinmmSoundDevice& operator=(const WinmmSoundDevice&) = delete;

    bool Play(const Wave& wave, std::span<const std::uint8_t> file, bool synchronous) override;
    void Stop() override;
    // The system does not tell when a sound has ended: an asynchronous one counts as playing
    // for its length after it started.
    bool Playing() const override;

private:
    std::vector<std::uint8_t> wave_;  // what the system reads while an asynchronous sound plays
    std::chrono::steady_clock::time_point ends_{};
};

#endif
