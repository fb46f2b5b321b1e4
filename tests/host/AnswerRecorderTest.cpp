// A training's takes: one file a task, from the answer's opening to its verdict, the paused part
// left out; nothing recorded without a microphone.
#include "host/AnswerRecorder.h"

#include <gtest/gtest.h>

#include "host/OggOpus.h"
#include "platform/sound/WaveFileMicrophone.h"
#include "platform/sys/Clock.h"
#include "tests/support/InstalledUi.h"

namespace {

std::vector<std::uint8_t> SilentWave(double seconds, int rate)
{
    std::vector<std::uint8_t> w = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                   1, 0, 1, 0};
    // Wave files store their numbers with the lowest byte first.
    auto put32 = [&w](std::uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * 2));
    w.insert(w.end(), {2, 0, 16, 0, 'd', 'a', 't', 'a'});
    // The cast cuts to whole samples before doubling, so the data never ends in half a sample.
    std::uint32_t bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    put32(bytes);
    w.resize(w.size() + bytes, 0);
    return w;
}

// Decoded samples come at 48000 a second whatever rate was recorded, so the length is divided by
// that and not by the microphone's rate.
double DecodedSeconds(const std::string& file)
{
    DecodedOpus decoded;
    std::string error;
    EXPECT_TRUE(DecodeOggOpus(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()), decoded, error))
        << error;
    return static_cast<double>(decoded.samples.size()) / 48000;
}

TEST(AnswerRecorder, OneFileATaskFromItsOpeningToItsVerdictWithoutThePause)
{
    InstalledUi ui;
    // The wave outlasts the 17 virtual seconds of this test, so it cannot run dry and shorten a
    // take.
    WaveFileMicrophone mic(SilentWave(60, 16000));
    AnswerRecorder recorder(&mic);
    recorder.AnswerOpened(1);
    VirtualClockInUse().AdvanceSeconds(2.5);
    recorder.AnswerClosed();
    VirtualClockInUse().AdvanceSeconds(3);  // the reveal: not recorded
    recorder.AnswerOpened(2);
    VirtualClockInUse().AdvanceSeconds(1);
    recorder.AnswerPaused();
    VirtualClockInUse().AdvanceSeconds(10);
    recorder.AnswerResumed();
    VirtualClockInUse().AdvanceSeconds(0.5);
    // The training ends with the answer of task 2 open: what was heard is kept.
    std::string problems;
    // The map is keyed by task number. Taking the files also ends the take still open and empties
    // the recorder, as the second call below shows.
    std::map<int, std::string> files = recorder.TakeFiles(problems);
    EXPECT_EQ(problems, "");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NEAR(DecodedSeconds(files[1]), 2.5, 0.001);
    // 1 second before the pause and 0.5 after it; the 10 between are left out.
    EXPECT_NEAR(DecodedSeconds(files[2]), 1.5, 0.001);
    EXPECT_TRUE(recorder.TakeFiles(problems).empty());
}

TEST(AnswerRecorder, KeepsAtMostThirtySecondsATaskAndNothingWithoutAMicrophone)
{
    InstalledUi ui;
    WaveFileMicrophone mic(SilentWave(60, 8000));
    AnswerRecorder recorder(&mic);
    recorder.AnswerOpened(1);
    // 15 seconds over the limit: the take is cut at kMaxTakeSeconds, not thrown away.
    VirtualClockInUse().AdvanceSeconds(45);
    recorder.AnswerClosed();
    std::string problems;
    std::map<int, std::string> files = recorder.TakeFiles(problems);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NEAR(DecodedSeconds(files[1]), AnswerRecorder::kMaxTakeSeconds, 0.001);

    // A null microphone is allowed; the same calls then run and leave no files.
    AnswerRecorder none(nullptr);
    none.AnswerOpened(1);
    none.AnswerClosed();
    EXPECT_TRUE(none.TakeFiles(problems).empty());
}

} // namespace
