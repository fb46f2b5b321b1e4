/*
 * Runs the Windows-style PlaySound calls against a capture device and a virtual clock, so lengths
 * and cut-offs are checked without waiting in real time. The fixture installs both, each test
 * plays waves from memory or a temporary file, and then reads back what the device recorded. A
 * synchronous sound moves the shared clock itself; after an asynchronous one the test has to
 * advance it. The last tests go without a device, or on the real clock, to pin down the failures.
 */
#include "platform/sound/PlaySound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "WaveBytes.h"
#include "platform/sound/CaptureSoundDevice.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Application.h"
#include "tests/support/InstalledUi.h"

namespace {

class PlaySoundTest : public ::testing::Test {
protected:
    void SetUp() override { ui.emplace(app, nullptr, InstalledUi::Parts{.sound = &device, .clock = &clock}); }
    void TearDown() override { ui.reset(); }

    int Play(const std::vector<std::uint8_t>& bytes, unsigned flags)
    {
        // SND_MEMORY makes the first argument wave bytes instead of a file name; the fourth
        // carries their count, without which nothing plays.
        return PlaySoundA(bytes.data(), nullptr, flags | SND_MEMORY, bytes.size());
    }
    // The clock counts days, so half a second is only about 5.8e-6 of a day; scaled back to
    // seconds it is rounded, hence the tolerances.
    double Elapsed() const { return (clock.Now() - VirtualClock::kDefaultStart) * 86400.0; }

    TApplication app;
    VirtualClock clock;
    CaptureSoundDevice device;
    // Holds pointers to the device and clock and uses the application, so it is declared after
    // them and goes first.
    std::optional<InstalledUi> ui;
    std::vector<std::uint8_t> half = WaveBytes::Tone(500).Build();
    std::vector<std::uint8_t> quarter = WaveBytes::Tone(250, 180).Build();
};

TEST_F(PlaySoundTest, SynchronousSoundMovesTheClockByItsLength)
{
    EXPECT_NE(Play(half, SND_SYNC), 0);
    EXPECT_NEAR(Elapsed(), 0.5, 1e-6);
    EXPECT_FALSE(device.Playing());
    EXPECT_NE(Play(quarter, SND_ASYNC), 0);
    EXPECT_NEAR(Elapsed(), 0.5, 1e-6) << "an asynchronous sound returns at once";
    EXPECT_TRUE(device.Playing());

    ASSERT_EQ(device.Sounds().size(), 2u);
    const CapturedSound& first = device.Sounds()[0];
    EXPECT_TRUE(first.synchronous);
    EXPECT_EQ(first.bytes, half.size());
    EXPECT_EQ(first.hash, Fnv1a64(half));
    EXPECT_DOUBLE_EQ(first.seconds, 0.5);
    EXPECT_FALSE(first.cutOff);
    EXPECT_FALSE(device.Sounds()[1].synchronous);
    EXPECT_NE(device.Sounds()[1].hash, first.hash);
}

TEST_F(PlaySoundTest, EveryNewSoundCutsOffTheOnePlaying)
{
    ASSERT_NE(Play(half, SND_ASYNC), 0);
    clock.AdvanceMilliseconds(200);
    ASSERT_NE(Play(quarter, SND_ASYNC), 0);
    clock.AdvanceMilliseconds(300);  // the quarter second has ended by now
    // Synchronous, so it has run to its end before the next call and is not cut off, although
    // another sound follows at once.
    ASSERT_NE(Play(half, SND_SYNC), 0);
    ASSERT_NE(Play(quarter, SND_ASYNC), 0);
    clock.AdvanceMilliseconds(100);
    EXPECT_NE(PlaySoundA(nullptr, nullptr, 0), 0);  // no sound: stop
    EXPECT_FALSE(device.Playing());

    const auto& s = device.Sounds();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_TRUE(s[0].cutOff);
    EXPECT_NEAR(s[0].heardSeconds, 0.2, 1e-6);
    EXPECT_FALSE(s[1].cutOff) << "it had ended before the next one";
    // 300 ms passed before the next sound, but the time heard stops at the sound's own length.
    EXPECT_DOUBLE_EQ(s[1].heardSeconds, 0.25);
    EXPECT_FALSE(s[2].cutOff);
    EXPECT_TRUE(s[3].cutOff);
    EXPECT_NEAR(s[3].heardSeconds, 0.1, 1e-6);
    // 0.2 + 0.3 advanced by hand, 0.5 from the synchronous sound, then 0.1 by hand.
    EXPECT_NEAR(Elapsed(), 1.1, 1e-6);
}

TEST_F(PlaySoundTest, UnplayableBytesFailAndStillStopTheSoundPlaying)
{
    ASSERT_NE(Play(half, SND_ASYNC), 0);
    std::vector<std::uint8_t> junk(100, 'x');
    // The first junk call already stops the half second, at the moment it began. Neither call
    // leaves a record or moves the clock, which is why the elapsed time is exactly zero.
    EXPECT_EQ(Play(junk, SND_ASYNC), 0);
    EXPECT_EQ(Play(junk, SND_SYNC), 0);
    EXPECT_FALSE(device.Playing());
    ASSERT_EQ(device.Sounds().size(), 1u);
    EXPECT_TRUE(device.Sounds()[0].cutOff);
    EXPECT_EQ(Elapsed(), 0);
    // A wave in memory without its size has nothing to play.
    EXPECT_EQ(PlaySoundA(half.data(), nullptr, SND_MEMORY | SND_SYNC), 0);
    // Looping is refused even for a good wave, and the refusal adds no record.
    EXPECT_EQ(Play(half, SND_ASYNC | SND_LOOP), 0);
    EXPECT_EQ(device.Sounds().size(), 1u);
}

TEST_F(PlaySoundTest, NoStopLeavesTheSoundPlaying)
{
    ASSERT_NE(Play(half, SND_ASYNC), 0);
    // Refused while the first sound runs, without a record; after 500 ms that sound is over and
    // the same call succeeds, making two.
    EXPECT_EQ(Play(quarter, SND_ASYNC | SND_NOSTOP), 0);
    EXPECT_TRUE(device.Playing());
    clock.AdvanceMilliseconds(500);
    EXPECT_NE(Play(quarter, SND_ASYNC | SND_NOSTOP), 0);
    EXPECT_EQ(device.Sounds().size(), 2u);
}

TEST_F(PlaySoundTest, FromAFile)
{
    auto path = std::filesystem::temp_directory_path() / ("kwz_sound_" + std::to_string(::getpid()) + ".wav");
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(quarter.data()), static_cast<std::streamsize>(quarter.size()));
    }
    std::string name = path.string();  // an ASCII temporary folder, so the same bytes in Windows-1250
    EXPECT_NE(sndPlaySoundA(name.c_str(), SND_SYNC), 0);
    EXPECT_NE(PlaySoundA(name.c_str(), nullptr, SND_FILENAME | SND_ASYNC), 0);
    // A null name stops the asynchronous sound before any time passes, so it counts as cut off and
    // adds nothing to the 0.25 s of the first.
    EXPECT_NE(sndPlaySoundA(nullptr, 0), 0);
    std::filesystem::remove(path);
    EXPECT_EQ(sndPlaySoundA(name.c_str(), SND_SYNC), 0);
    EXPECT_EQ(sndPlaySoundA("", SND_ASYNC), 0);

    const auto& s = device.Sounds();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].hash, Fnv1a64(quarter));
    EXPECT_TRUE(s[0].synchronous);
    EXPECT_TRUE(s[1].cutOff);
    EXPECT_NEAR(Elapsed(), 0.25, 1e-6);
}

TEST_F(PlaySoundTest, ListenerHearsEachSoundAsItStarts)
{
    std::vector<double> at;
    // The second sound is reported at 0.5 because the synchronous first one has moved the clock by
    // then.
    device.OnSound = [&](const CapturedSound& s) { at.push_back((s.start - VirtualClock::kDefaultStart) * 86400.0); };
    Play(half, SND_SYNC);
    Play(quarter, SND_SYNC);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 0.0, 1e-6);
    EXPECT_NEAR(at[1], 0.5, 1e-6);
}

TEST(PlaySoundWithoutDevice, EverySoundFails)
{
    std::vector<std::uint8_t> wave = WaveBytes::Tone(100).Build();
    // No application object exists yet, so the call has nowhere to find a device and must still
    // return failure.
    ASSERT_EQ(Application, nullptr);
    EXPECT_EQ(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_ASYNC, wave.size()), 0);
    TApplication app;
    // Now there is an application but no sound device among its parts. Playing fails, yet a
    // request to stop succeeds, having nothing to do.
    InstalledUi ui{app, nullptr, {}};
    EXPECT_EQ(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_ASYNC, wave.size()), 0);
    EXPECT_EQ(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_SYNC, wave.size()), 0);
    EXPECT_NE(PlaySoundA(nullptr, nullptr, 0), 0);
}

// The capture device moves the clock in use and has none of its own: on the real clock it
// cannot keep time, and says so.
TEST(CaptureSoundDevice, OnTheRealClockPlayingIsAnError)
{
    std::vector<std::uint8_t> wave = WaveBytes::Tone(100).Build();
    TApplication app;
    CaptureSoundDevice device;
    RealClock wall;
    InstalledUi ui{app, nullptr, {.sound = &device, .clock = &wall}};
    EXPECT_THROW(PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_SYNC, wave.size()), Exception);
    EXPECT_FALSE(device.Playing()) << "nothing is playing: no clock is needed to say so";
}

} // namespace
