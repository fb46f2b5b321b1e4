#pragma once
// CaptureSoundDevice: the sound device of headless runs. Nothing is heard; each sound is
// recorded with what identifies it (byte count and content hash of the wave), its length and
// whether the caller waited for it. A synchronous sound moves the clock in use on by its length,
// as if the thread had waited for it; an asynchronous one is taken to play on until the clock
// has passed its end, or until a new sound or a stop cuts it off. The device holds no clock of
// its own: the clock in use must be a virtual clock (UseClock), else playing raises Exception.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sound/SoundDevice.h"

struct CapturedSound {
    double start = 0;            // date-time value of the clock when the sound started
    std::size_t bytes = 0;       // size of the whole wave
    std::uint64_t hash = 0;      // Fnv1a64 of the whole wave
    double seconds = 0;          // length of the samples
    bool synchronous = false;
    bool cutOff = false;         // stopped before its end
    double heardSeconds = 0;     // how much of it played (its length unless cut off)
};

class CaptureSoundDevice final : public SoundDevice {
public:
    bool Play(const Wave& wave, std::span<const std::uint8_t> file, bool synchronous) override;
    void Stop() override;
    bool Playing() const override;

    // Every sound started, oldest first; the last one may still be playing.
    const std::vector<CapturedSound>& Sounds() const { return sounds_; }
    void Clear() { sounds_.clear(); }

    // Called when a sound starts (before a synchronous one has moved the clock).
    std::function<void(const CapturedSound&)> OnSound;

private:
    std::vector<CapturedSound> sounds_;
    bool playing_ = false;       // the last sound is asynchronous and not yet stopped
};
