#include "platform/sound/SdlSoundDevice.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/backend/SdlLibrary.h"

bool SdlSoundDevice::Open()
{
    if (device_)
        return true;
    if (missing_)
        return false;
    // SDL2 itself loaded first (on Linux): a library that cannot be loaded is no device either.
    std::string problem;
    if (!(sdl_ = LoadedSdl(problem))) {
        missing_ = true;
        return false;
    }
    sdl_->SDL_SetMainReady();  // the program's own main started it (no SDL_main on Windows)
    if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        missing_ = true;
        return false;
    }
    ownsSubsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID id = sdl_->SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (id == 0) {
        missing_ = true;
        Close();  // SDL's audio is not kept started for a device that is not there
        return false;
    }
    device_ = id;
    freq_ = have.freq;
    format_ = have.format;
    channels_ = have.channels;
    bufferFrames_ = have.samples;
    sdl_->SDL_PauseAudioDevice(id, 0);
    return true;
}

void SdlSoundDevice::Close()
{
    if (device_)
        sdl_->SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_)
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    ownsSubsystem_ = false;
}

bool SdlSoundDevice::Playing() const { return device_ && sdl_->SDL_GetQueuedAudioSize(device_) > 0; }

void SdlSoundDevice::Stop()
{
    if (device_)
        sdl_->SDL_ClearQueuedAudio(device_);
}

bool SdlSoundDevice::Play(const Wave& wave, std::span<const std::uint8_t> /*file*/, bool synchronous)
{
    if (!device_)
        return false;
    Stop();
    SDL_AudioFormat from = wave.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioStream* stream = sdl_->SDL_NewAudioStream(from, static_cast<Uint8>(wave.channels), wave.sampleRate,
                                                 format_, static_cast<Uint8>(channels_), freq_);
    if (!stream)
        return false;
    bool ok = wave.samples.empty() ||
              sdl_->SDL_AudioStreamPut(stream, wave.samples.data(), static_cast<int>(wave.samples.size())) == 0;
    ok = ok && sdl_->SDL_AudioStreamFlush(stream) == 0;
    std::vector<std::uint8_t> converted;
    if (ok) {
        converted.resize(static_cast<std::size_t>(sdl_->SDL_AudioStreamAvailable(stream)));
        int got = converted.empty() ? 0 : sdl_->SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
        ok = got >= 0;
        if (ok)
            converted.resize(static_cast<std::size_t>(got));
    }
    sdl_->SDL_FreeAudioStream(stream);
    if (!ok)
        return false;
    if (!converted.empty() && sdl_->SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(converted.size())) != 0)
        return false;
    if (synchronous)
        waitUntilHeard(wave.Seconds());
    return true;
}

// Blocks until the queue has drained and the device has played out its last buffer. A device
// that stops taking samples does not hold the caller much longer than the sound itself.
void SdlSoundDevice::waitUntilHeard(double seconds)
{
    const Uint64 limit = sdl_->SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0) + 2000;
    while (sdl_->SDL_GetQueuedAudioSize(device_) > 0 && sdl_->SDL_GetTicks64() < limit)
        sdl_->SDL_Delay(2);
    if (freq_ > 0)
        sdl_->SDL_Delay(static_cast<Uint32>(bufferFrames_ * 1000 / freq_));
}
