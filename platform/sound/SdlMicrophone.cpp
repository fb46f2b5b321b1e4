/*
 * Opens the default capture device on construction and keeps it listening. SDL's audio thread
 * passes buffers through heard into take_, while the other methods start and stop takes there. A
 * failed opening step sets problem_ and returns early, leaving device_ 0 for the destructor to
 * skip.
 */
#include "platform/sound/SdlMicrophone.h"

#include <SDL.h>

#include "platform/backend/SdlLibrary.h"

SdlMicrophone::SdlMicrophone()
{
    if (!(sdl_ = LoadedSdl(problem_)))
        return;
    sdl_->SDL_SetMainReady();  // the program's own main started it (no SDL_main on Windows)
    if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no sound system: ") + sdl_->SDL_GetError();
        return;
    }
    ownsSubsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlMicrophone::heard;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The rate may differ; the format and channels are converted by SDL as asked.
    SDL_AudioDeviceID id = sdl_->SDL_OpenAudioDevice(nullptr, 1, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        problem_ = std::string("no microphone could be opened: ") + sdl_->SDL_GetError();
        return;
    }
    device_ = id;
    rate_ = have.freq;
    // Devices open paused, so heard first runs after this call, with rate_ already set.
    sdl_->SDL_PauseAudioDevice(id, 0);
}

SdlMicrophone::~SdlMicrophone()
{
    // Closing ends the callbacks, which write to take_, before the members are destroyed.
    if (device_)
        sdl_->SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_)
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMicrophone::Problem() const
{
    if (!problem_.empty())
        return problem_;
    if (device_ && sdl_->SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED)
        return "the microphone stopped";
    return {};
}

void SdlMicrophone::StartTake(double maxSeconds)
{
    // At 48000 Hz, 2.5 s allows 120000 frames; zero or less allows none.
    take_.Start(static_cast<std::size_t>(maxSeconds > 0 ? maxSeconds * rate_ : 0));
}

// SDL's audio thread: every buffer the device hears.
void SdlMicrophone::heard(void* self, std::uint8_t* bytes, int length)
{
    auto* mic = static_cast<SdlMicrophone*>(self);
    // Two bytes make one mono frame: 2048 bytes give 1024.
    mic->take_.Heard(std::span(reinterpret_cast<const std::int16_t*>(bytes), static_cast<std::size_t>(length) / 2));
}
