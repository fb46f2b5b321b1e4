// The Windows sound device through the system's own calls (under wine: ALSA's null device,
// which plays faster than real time, so nothing here times a sound).
#include "platform/sound/WinmmSoundDevice.h"

#include <gtest/gtest.h>

#include <optional>

#include "WaveBytes.h"
#include "platform/sound/PlaySound.h"
#include "platform/ui/Application.h"
#include "tests/support/InstalledUi.h"

namespace {

class WinmmSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ui.emplace(app, nullptr, InstalledUi::Parts{.sound = &device}); }
    void TearDown() override { ui.reset(); }
    static std::vector<std::uint8_t> Tone(int frames, std::int64_t dataLength = -1)
    {
        WaveBytes w;
        w.bits = 16;
        w.rate = 22050;
        for (int i = 0; i < frames; ++i)
            WaveBytes::Put16(w.samples, static_cast<std::uint16_t>(i % 64 * 256));
        return w.Build(dataLength);
    }
    WinmmSoundDevice device;
    TApplication app;
    std::optional<InstalledUi> ui;
};

TEST_F(WinmmSoundDeviceTest, PlaysFromMemoryAndStops)
{
    std::vector<std::uint8_t> wave = Tone(2205);  // 0.1 s
    EXPECT_NE(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_SYNC, wave.size()), 0);
    EXPECT_FALSE(device.Playing());
    std::vector<std::uint8_t> longer = Tone(22050 * 5);  // 5 s
    EXPECT_NE(PlaySoundA(longer.data(), nullptr, SND_MEMORY | SND_ASYNC, longer.size()), 0);
    EXPECT_TRUE(device.Playing());
    EXPECT_NE(PlaySoundA(nullptr, nullptr, 0), 0);
    EXPECT_FALSE(device.Playing());
}

TEST_F(WinmmSoundDeviceTest, AWaveClaimingMoreThanItHoldsPlaysWhatIsThere)
{
    // The data length says a megabyte; the system is handed only the samples present.
    std::vector<std::uint8_t> damaged = Tone(441, 1 << 20);
    EXPECT_NE(PlaySoundA(damaged.data(), nullptr, SND_MEMORY | SND_SYNC, damaged.size()), 0);
    std::vector<std::uint8_t> notAWave(64, 0x41);
    EXPECT_EQ(PlaySoundA(notAWave.data(), nullptr, SND_MEMORY | SND_SYNC, notAWave.size()), 0);
}

} // namespace
