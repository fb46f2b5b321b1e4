// The SDL2 device on SDL's own test drivers: "disk" writes what the device plays to a file, at
// the pace of the sound; an unknown driver stands for a machine without sound.
#include "platform/sound/SdlSoundDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "WaveBytes.h"
#include "platform/sound/PlaySound.h"
#include "platform/sys/Environment.h"
#include "platform/sys/Files.h"
#include "platform/ui/Application.h"
#include "tests/support/InstalledUi.h"

namespace {

struct Driver {
    explicit Driver(const char* name) { SetEnvUtf8("SDL_AUDIODRIVER", name); }
    ~Driver() { SetEnvUtf8("SDL_AUDIODRIVER", nullptr); }
};

TEST(SdlSoundDevice, WithoutADeviceEverySoundFailsAndTheProgramGoesOn)
{
    Driver driver("no-such-driver");
    SdlSoundDevice device;
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(device.Open());
    TApplication app;
    InstalledUi ui{app, nullptr, {.sound = &device}};
    std::vector<std::uint8_t> wave = WaveBytes::Tone(100).Build();
    EXPECT_EQ(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_SYNC, wave.size()), 0);
    EXPECT_EQ(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_ASYNC, wave.size()), 0);
    EXPECT_NE(PlaySoundA(nullptr, nullptr, 0), 0);
    EXPECT_FALSE(device.Playing());
}

// SDL's audio runs only while the device is open (its device watcher would wake an idle
// program), and a device closed opens again.
TEST(SdlSoundDevice, HoldsSdlsAudioOnlyWhileOpen)
{
    Driver driver("disk");
    auto path = std::filesystem::temp_directory_path() / ("kwz_sdl_open_" + std::to_string(::getpid()) + ".raw");
    SetEnvUtf8("SDL_DISKAUDIOFILE", Utf8OfPath(path).c_str());
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_ERROR);
    {
        SdlSoundDevice device;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        if (!device.Open())
            GTEST_SKIP() << "SDL2 has no disk audio driver here";
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        device.Close();
        EXPECT_FALSE(device.IsOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        EXPECT_TRUE(device.Open());
        TApplication app;
        InstalledUi ui{app, nullptr, {.sound = &device}};
        std::vector<std::uint8_t> wave = WaveBytes::Tone(10).Build();
        EXPECT_NE(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_SYNC, wave.size()), 0);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    SetEnvUtf8("SDL_DISKAUDIOFILE", nullptr);
    std::filesystem::remove(path);
}

TEST(SdlSoundDevice, ConvertsAndPlaysTheSamples)
{
    Driver driver("disk");
    auto path = std::filesystem::temp_directory_path() / ("kwz_sdl_" + std::to_string(::getpid()) + ".raw");
    SetEnvUtf8("SDL_DISKAUDIOFILE", Utf8OfPath(path).c_str());
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_ERROR);
    {
        SdlSoundDevice device;
        if (!device.Open())
            GTEST_SKIP() << "SDL2 has no disk audio driver here";
        // 30 ms of a constant mono 16-bit level at the device's own rate: it must come out
        // unchanged on both channels of the device.
        WaveBytes w;
        w.bits = 16;
        w.rate = 44100;
        for (int i = 0; i < 44100 * 3 / 100; ++i)
            WaveBytes::Put16(w.samples, 0x1234);
        std::vector<std::uint8_t> wave = w.Build();
        TApplication app;
        InstalledUi ui{app, nullptr, {.sound = &device}};
        EXPECT_NE(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_SYNC, wave.size()), 0);
        EXPECT_FALSE(device.Playing());
    }
    SetEnvUtf8("SDL_DISKAUDIOFILE", nullptr);
    std::ifstream in(path, std::ios::binary);
    std::vector<char> out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // The longest run of frames at the level.
    std::size_t run = 0, best = 0;
    for (std::size_t i = 0; i + 4 <= out.size(); i += 4) {
        bool at = static_cast<std::uint8_t>(out[i]) == 0x34 && static_cast<std::uint8_t>(out[i + 1]) == 0x12 &&
                  static_cast<std::uint8_t>(out[i + 2]) == 0x34 && static_cast<std::uint8_t>(out[i + 3]) == 0x12;
        run = at ? run + 1 : 0;
        best = std::max(best, run);
    }
    // Both ends of the sound may lose a frame or two to the converter.
    EXPECT_GE(best, 1300u);
    EXPECT_LE(best, 1323u);
}

} // namespace
