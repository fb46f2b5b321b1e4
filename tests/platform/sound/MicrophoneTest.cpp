// The microphones: a wave file heard on the virtual clock (what each take holds, to the frame),
// the take's rules (pauses left out, the limit, a microphone that stops), and SDL2's capture
// device without a driver.
#include "platform/sound/Microphone.h"

#include <gtest/gtest.h>

#include "WaveBytes.h"
#include "platform/sound/SdlMicrophone.h"
#include "platform/sound/WaveFileMicrophone.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Environment.h"
#include "tests/support/InstalledUi.h"

namespace {

// 16-bit frames numbered 0, 1, 2 ... so that a take shows exactly which frames it kept; stereo
// carries n and n + 2 (heard as n + 1).
std::vector<std::uint8_t> CountingWave(int frames, int rate, int channels)
{
    WaveBytes w;
    w.channels = static_cast<std::uint16_t>(channels);
    w.rate = static_cast<std::uint32_t>(rate);
    w.bits = 16;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            WaveBytes::Put16(w.samples, static_cast<std::uint16_t>(i + 2 * c));
    return w.Build();
}

void Advance(double seconds) { VirtualClockInUse().AdvanceSeconds(seconds); }

TEST(WaveFileMicrophone, ATakeHoldsTheFramesFromItsStartToItsStopLeavingOutThePauses)
{
    InstalledUi ui;
    WaveFileMicrophone mic(CountingWave(8000, 1000, 1));  // 8 s at 1 kHz
    ASSERT_EQ(mic.Problem(), "");
    EXPECT_EQ(mic.SampleRate(), 1000);
    Advance(1.0);
    mic.StartTake(30);
    Advance(0.5);
    mic.PauseTake();
    Advance(2.0);       // not kept
    mic.ResumeTake();
    Advance(0.25);
    std::vector<std::int16_t> take = mic.StopTake();
    ASSERT_EQ(take.size(), 750u);
    EXPECT_EQ(take.front(), 1000);
    EXPECT_EQ(take[499], 1499);
    EXPECT_EQ(take[500], 3500);
    EXPECT_EQ(take.back(), 3749);
    EXPECT_TRUE(mic.StopTake().empty()) << "no take runs any more";
}

TEST(WaveFileMicrophone, KeepsAtMostTheTakesLimitAndWhatWasHeardBeforeTheFileEnded)
{
    InstalledUi ui;
    WaveFileMicrophone mic(CountingWave(3000, 1000, 2));
    mic.StartTake(1.0);
    Advance(2.0);
    std::vector<std::int16_t> take = mic.StopTake();
    ASSERT_EQ(take.size(), 1000u) << "the part past the limit is not kept";
    EXPECT_EQ(take.front(), 1) << "stereo heard as the mean of its channels";

    mic.StartTake(30);
    Advance(5.0);       // the file ends a second into the take
    take = mic.StopTake();
    ASSERT_EQ(take.size(), 1000u);
    EXPECT_EQ(take.back(), 3000);
}

TEST(WaveFileMicrophone, AFileThatIsNoSixteenBitWaveIsAProblemAndTakesStayEmpty)
{
    InstalledUi ui;
    for (std::vector<std::uint8_t> bytes : {std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}, WaveBytes::Tone(100).Build()}) {
        WaveFileMicrophone mic(bytes);
        EXPECT_NE(mic.Problem(), "");
        mic.StartTake(30);
        Advance(1.0);
        EXPECT_TRUE(mic.StopTake().empty());
    }
}

struct Driver {
    explicit Driver(const char* name) { SetEnvUtf8("SDL_AUDIODRIVER", name); }
    ~Driver() { SetEnvUtf8("SDL_AUDIODRIVER", nullptr); }
};

TEST(SdlMicrophone, WithoutADeviceItSaysWhyAndTakesStayEmpty)
{
    Driver driver("no-such-driver");
    SdlMicrophone mic;
    EXPECT_NE(mic.Problem(), "");
    mic.StartTake(30);
    EXPECT_TRUE(mic.StopTake().empty());
}

// What SDL's capture device hears in a real training (its "disk" driver reading a tone, on the
// real clock) is checked by the desktop tests (tests/desktop/test_desktop.py), which may wait for
// real events; here nothing waits.

} // namespace
