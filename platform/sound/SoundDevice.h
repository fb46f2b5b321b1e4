#pragma once
// SoundDevice: where played sounds go. One sound plays at a time; every new sound cuts off the
// one playing. The SDL2 device plays through the sound card; the capture device, used by
// headless runs and tests, records what would have been heard and moves the virtual clock.
//
// The device in use belongs to the application, so that a module linked with its own copy of
// the platform plays through the host's device once it has been handed the application.

#include <cstdint>
#include <span>

#include "platform/sound/Wave.h"

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // Starts `wave` after cutting off any sound playing. `file` is the whole wave the samples
    // come from. Synchronous: returns once the sound has ended. False when it cannot be played.
    virtual bool Play(const Wave& wave, std::span<const std::uint8_t> file, bool synchronous) = 0;
    // Cuts off the sound playing, if any.
    virtual void Stop() = 0;
    // True while an asynchronous sound is still being heard.
    virtual bool Playing() const = 0;
    // A device that holds the system's sound takes it here and lets it go in Close(), so that
    // the program holds it only while a training runs: SDL's audio keeps a thread that looks
    // for sound cards ten times a second while it is started. True when sounds can be heard.
    // Both may be called again; the other devices are open all the time.
    virtual bool Open() { return true; }
    virtual void Close() {}
};

// The device of the application (`Application->Sound`; null when there is no application or
// it has no device: every sound then fails).
SoundDevice* SoundDeviceInUse();
