#pragma once
// SdlMicrophone: the system's default capture device through SDL2, mono 16-bit at the device's
// rate (48 kHz asked for). SDL2 is loaded (SdlLibrary.h) and the device opened when the
// microphone is made, and it listens all the time; only what falls within a take is kept. When
// SDL2 cannot be loaded, no device can be opened, or the device goes away, Problem() says why
// and takes stay empty or keep what they had.

#include <cstdint>
#include <string>

#include "platform/sound/Microphone.h"

struct SdlFunctions;

class SdlMicrophone final : public Microphone {
public:
    SdlMicrophone();
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    int SampleRate() const override { return rate_; }
    std::string Problem() const override;
    void StartTake(double maxSeconds) override;
    void PauseTake() override { take_.Pause(); }
    void ResumeTake() override { take_.Resume(); }
    std::vector<std::int16_t> StopTake() override { return take_.Stop(); }

private:
    static void heard(void* self, std::uint8_t* bytes, int length);

    const SdlFunctions* sdl_ = nullptr;  // null when SDL2 cannot be loaded (Problem says why)
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 when closed
    int rate_ = 48000;
    std::string problem_;
    bool ownsSubsystem_ = false;
    TakeBuffer take_;
};
