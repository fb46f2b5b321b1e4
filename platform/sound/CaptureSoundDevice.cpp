/*
 * Records each sound and works out from the clock whether the newest one is still playing; no
 * timer or thread ends it. Play stops the previous sound first, so only the last record can be
 * unfinished.
 */
#include "platform/sound/CaptureSoundDevice.h"

#include "platform/sys/Clock.h"
#include "platform/sys/TimeUnits.h"

bool CaptureSoundDevice::Playing() const
{
    if (!playing_ || sounds_.empty())
        return false;
    const CapturedSound& last = sounds_.back();
    // Date-time doubles carry well under a microsecond of rounding at today's dates.
    return (VirtualClockInUse().Now() - last.start) * kSecondsPerDay + 1e-6 < last.seconds;
}

void CaptureSoundDevice::Stop()
{
    // Must come before playing_ is cleared and before Play appends, since it edits sounds_.back():
    // a 3 s sound stopped after 1 s gets heardSeconds 1.
    if (Playing()) {
        CapturedSound& last = sounds_.back();
        last.cutOff = true;
        last.heardSeconds = (VirtualClockInUse().Now() - last.start) * kSecondsPerDay;
    }
    playing_ = false;
}

bool CaptureSoundDevice::Play(const Wave& wave, std::span<const std::uint8_t> file, bool synchronous)
{
    Stop();
    CapturedSound sound;
    sound.start = VirtualClockInUse().Now();
    sound.bytes = file.size();
    sound.hash = Fnv1a64(file);
    sound.seconds = wave.Seconds();
    sound.heardSeconds = sound.seconds;
    sound.synchronous = synchronous;
    sounds_.push_back(sound);
    if (OnSound)
        OnSound(sounds_.back());
    if (synchronous)
        VirtualClockInUse().AdvanceSeconds(sound.seconds);
    else
        playing_ = true;
    return true;
}
