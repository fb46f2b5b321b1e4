// Independent work: the patient moves on with "PDalej" or Enter; the answer is revealed without
// a verdict, and a time-out only shows the button.
#include "tests/training/TrainingFixture.h"

using namespace trainingtest;

namespace {

class Independent : public TrainingTest {
protected:
    // Not run by SetUp: each test calls it with the pace and answer time it needs. MakeForm comes
    // before the settings because they are written into the form. The 60 s default keeps the
    // time-out away from tests that are not about it.
    void Prepare(int pace = 1, int reactionSeconds = 60)
    {
        WriteArchive(DefaultBlocks());
        MakeForm();
        form->scenario.independentMode = true;
        CThisProperties& s = TimedNaming(false, reactionSeconds);
        s.pace = pace;
        s.visualFeedback = true;
        s.pointerInput = 1;
    }
};

class NextButton : public Independent, public ::testing::WithParamInterface<int> {};

TEST_P(NextButton, AppearsSevenOverPaceTicksIntoTheAnswerAndCountsAsCorrect)
{
    const int pace = GetParam();
    Prepare(pace);
    // The steps run inside Run, so the counter is captured by reference and holds its final value
    // only after Run has returned.
    int ticksInZero = 0;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::IndependentOpening; }),
        Check([this] { EXPECT_TRUE(BarShows("PanelInfo")); EXPECT_FALSE(BarShows("PDalej")); }),
        Ticks(1),
        Check([this, pace] { EXPECT_EQ(State(), TaskState::Answering); EXPECT_EQ(Countdown(), 7 / pace); }),
        TickUntil([this, &ticksInZero] {
            if (BarShows("PDalej"))
                return true;
            // Counts the looks at the bar that still find no button.
            ++ticksInZero;
            return false;
        }),
        // The judging keys of supervised work do nothing here.
        Key('T'),
        Key('N'),
        Key('M'),
        Check([this] { EXPECT_EQ(State(), TaskState::Answering); }),
        ClickBar("PDalej"),
        Check([this] {
            EXPECT_EQ(State(), TaskState::Revealed);
            // Moving on with the button gives a reveal of 8 over the pace; Enter before the button
            // appears, in the test further down, gives 5 at pace 1.
            EXPECT_EQ(Countdown(), 8 / form->Rules().Pace());
            EXPECT_FALSE(BarShows("PDalej"));
            EXPECT_EQ(BarVerdict(), "");
        }),
        TickUntil([this] { return form->scenario.taskResults.size() == 1; }),
        Check([this] {
            EXPECT_TRUE(form->scenario.taskResults[0].correct);
            EXPECT_EQ(form->scenario.taskResults[0].timeExpired, 0);
        }),
    };
    EndWithEscape(script);
    Run(script);
    // The division drops the remainder: paces 1, 2 and 3 start the countdown at 7, 3 and 2, and
    // the tick spent at zero makes 8, 4 and 3.
    EXPECT_EQ(ticksInZero, 7 / pace + 1);
    EXPECT_EQ(Heard("_ping_dobrze.wav"), 0) << "no verdict in independent work";
    EXPECT_EQ(gCaptured.record.Correct, 1);
}

INSTANTIATE_TEST_SUITE_P(Paces, NextButton, ::testing::Values(1, 2, 3));

TEST_F(Independent, EnterBeforeTheButtonAppearsEndsTheTaskAsCorrect)
{
    Prepare();
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] { EXPECT_FALSE(BarShows("PDalej")); }),
        Key(vk::Return),
        Check([this] { EXPECT_EQ(State(), TaskState::Revealed); EXPECT_EQ(Countdown(), 5); }),
        TickUntil([this] { return form->scenario.taskResults.size() == 1; }),
        Check([this] { EXPECT_TRUE(form->scenario.taskResults[0].correct); }),
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('D'),
        TickUntil([this] { return form->scenario.taskResults.size() == 2; }),
    };
    EndWithEscape(script);
    Run(script);
    // The first task was ended with Enter and the second with D; both count as correct without
    // anyone having judged them.
    EXPECT_EQ(gCaptured.record.Correct, 2);
    EXPECT_EQ(gCaptured.record.Incorrect, 0);
}

TEST_F(Independent, TimeOutShowsTheButtonWithoutASoundAndIsRecorded)
{
    // Ten seconds is longer than the 8 ticks the button needs at pace 1, so the button is already
    // up when the time runs out, and both can be checked at one moment.
    Prepare(1, 10);
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        // The button comes after 8 ticks, before the time runs out.
        TickUntil([this] { return form->scenario.currentTask.timeExpired == 1; }, 15),
        Check([this] {
            EXPECT_TRUE(BarShows("PDalej"));
            EXPECT_FALSE(form->Rules().AnswerTimedOut()) << "only supervised work times out the judging";
            EXPECT_EQ(Heard("minął czas.wav"), 0);
        }),
        ClickBar("PDalej"),
        TickUntil([this] { return form->scenario.taskResults.size() == 1; }),
        Check([this] {
            EXPECT_TRUE(form->scenario.taskResults[0].correct);
            EXPECT_EQ(form->scenario.taskResults[0].timeExpired, 1);
        }),
    };
    EndWithEscape(script);
    Run(script);
    // The one task counts in both figures: running out of time is noted but does not make the
    // answer wrong.
    EXPECT_EQ(gCaptured.record.TimeExp, 1);
    EXPECT_EQ(gCaptured.record.Correct, 1);
}

} // namespace
