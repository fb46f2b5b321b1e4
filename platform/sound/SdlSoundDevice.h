#pragma once
// SdlSoundDevice: plays sounds through the SDL2 audio device. Each wave is converted to the
// device's format and queued; a new sound or a stop clears the queue. Made closed: Open()
// loads SDL2 (SdlLibrary.h), starts SDL's audio and opens the default device, Close() closes it and stops SDL's audio
// again. When no device can be opened (no sound card, no sound server, no SDL2) the device stays closed
// and every sound fails, so the program goes on silently; it is not looked for again (stopping
// SDL's ALSA audio waits up to 100 ms for its device watcher, which each training would pay).

#include <cstdint>

#include "platform/sound/SoundDevice.h"

struct SdlFunctions;

class SdlSoundDevice final : public SoundDevice {
public:
    SdlSoundDevice() = default;
    ~SdlSoundDevice() override { Close(); }
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    bool IsOpen() const { return device_ != 0; }

    bool Play(const Wave& wave, std::span<const std::uint8_t> file, bool synchronous) override;
    void Stop() override;
    bool Playing() const override;
    bool Open() override;
    void Close() override;

private:
    void waitUntilHeard(double seconds);

    const SdlFunctions* sdl_ = nullptr;  // the library's functions, from the first Open on
    std::uint32_t device_ = 0;    // SDL_AudioDeviceID; 0 when closed
    int freq_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    int bufferFrames_ = 0;
    bool ownsSubsystem_ = false;
    bool missing_ = false;  // no device could be opened
};
