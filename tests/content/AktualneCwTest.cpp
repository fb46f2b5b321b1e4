/*
 * Checks what a task keeps and what it loses when it is reset or when only its timing starts
 * again. The fixture's virtual clock moves only when a test advances it, so start times can be
 * compared with the current time. dirty() first gives the state fields values other than their
 * defaults, so that a field left untouched by Reset or StartTiming shows up.
 */
#include "content/AktualneCw.h"

#include <gtest/gtest.h>

#include "platform/sys/Clock.h"
#include "tests/support/InstalledUi.h"

namespace {

// Times are fractions of a day, and a day has 86400 seconds.
constexpr double kSecond = 1.0 / 86400.0;

class AktualneCwTest : public ::testing::Test {
protected:
    // Every field of the task set to something other than its reset value.
    static void dirty(CThisCwiczenie& t)
    {
        t.state = TaskState::TimeOutConfirmed;
        t.timeExpired = 1;
        t.countdown = 3;
        t.pauses = 2;
        t.savedState = TaskState::Presenting;
        t.savedCountdown = 4;
        t.correct = true;
        t.corrections = 1;
        t.delayTicks = 5;
        t.taskStart = 0.25;
        t.pauseTime = 10 * kSecond;
        t.SetPausedText("Pauza");
        t.presentations = 3;
    }

    // Declared before time_, which takes its address: members are built in this order and
    // destroyed in reverse, so the clock outlives its user.
    VirtualClock clock_;
    InstalledUi time_{&clock_};
};

TEST_F(AktualneCwTest, ResetClearsEverythingAndStartsTheTaskNow)
{
    CCwNomiga item;
    item.AddText("dom");
    item.AddPhrase("ma dom");
    CThisCwiczenie t;
    EXPECT_EQ(t.taskStart, Time());
    t.SetItem(item);
    dirty(t);
    // Moves the clock away from the moment of construction, so a start time left over from then
    // would fail the check below.
    clock_.AdvanceSeconds(42);
    t.Reset();

    EXPECT_EQ(t.state, TaskState::Answering);
    EXPECT_EQ(t.timeExpired, 0);
    EXPECT_EQ(t.countdown, 0);
    EXPECT_EQ(t.pauses, 0);
    EXPECT_EQ(t.savedState, TaskState::Answering);
    EXPECT_EQ(t.savedCountdown, 0);
    EXPECT_FALSE(t.correct);
    EXPECT_EQ(t.corrections, 0);
    EXPECT_EQ(t.delayTicks, 0);
    EXPECT_EQ(t.pauseTime, 0);
    EXPECT_TRUE(t.pausedText.IsEmpty());
    EXPECT_EQ(t.presentations, 0);
    EXPECT_DOUBLE_EQ(t.taskStart, Time());
    // The item is the task's content, not its state: it stays.
    EXPECT_EQ(t.partsCount, 2);
    EXPECT_EQ(t.item.TextAt(0), "dom");
}

TEST_F(AktualneCwTest, StartTimingKeepsStateJudgementCorrectionsAndPrompt)
{
    CThisCwiczenie t;
    dirty(t);
    clock_.AdvanceSeconds(5);
    // Unlike Reset, this clears only the timing and pause fields. The second block of checks
    // covers what must survive, the presentation count included.
    t.StartTiming();

    EXPECT_EQ(t.timeExpired, 0);
    EXPECT_EQ(t.countdown, 0);
    EXPECT_EQ(t.pauses, 0);
    EXPECT_EQ(t.savedState, TaskState::Answering);
    EXPECT_EQ(t.savedCountdown, 0);
    EXPECT_EQ(t.delayTicks, 0);
    EXPECT_EQ(t.pauseTime, 0);
    EXPECT_DOUBLE_EQ(t.taskStart, Time());

    EXPECT_EQ(t.state, TaskState::TimeOutConfirmed);
    EXPECT_TRUE(t.correct);
    EXPECT_EQ(t.corrections, 1);
    EXPECT_EQ(t.pausedText, "Pauza");
    EXPECT_EQ(t.presentations, 3);
}

TEST_F(AktualneCwTest, PauseTimeAddsUpAndItemCopiesCountTheirParts)
{
    CThisCwiczenie t;
    t.AddPauseTime(2 * kSecond);
    t.AddPauseTime(3 * kSecond);
    EXPECT_DOUBLE_EQ(t.pauseTime, 5 * kSecond);

    CCwNomiga item;
    item.picture = "v:\\kot.jpg";
    item.AddPhrase("kot");
    item.AddPhrase("kota");
    item.AddText("kotek");
    t.SetItem(item);
    // Two phrases and one text make three parts; the picture is not counted.
    EXPECT_EQ(t.partsCount, 3);
    item.picture = "v:\\pies.jpg";  // a copy: the source may change
    EXPECT_EQ(t.item.picture, "v:\\kot.jpg");
    // Setting an item replaces the old one and recounts, so an empty item brings the count back to
    // 0 instead of leaving 3.
    t.SetItem(CCwNomiga());
    EXPECT_EQ(t.partsCount, 0);
}

} // namespace
