// Supervised work through the whole form: judging with keys and buttons, the verdict's timing
// at each pace, the answer time-out and what the buttons mean after it.
#include "tests/training/TrainingFixture.h"

using namespace trainingtest;

namespace {

class Supervised : public TrainingTest {
protected:
    void Prepare(int pace = 1)
    {
        WriteArchive(DefaultBlocks());
        MakeForm();
        CThisProperties& s = Settings();
        s.supervised = true;
        s.naming = true;
        s.reactionTime = 60;
        s.reactionTimeOn = true;
        s.pace = pace;
        s.visualFeedback = true;
        s.pointerInput = 1;
    }
};

TEST_F(Supervised, KeyTJudgesCorrectAndTheVerdictFollows)
{
    Prepare();
    std::deque<Step> script = {
        TickUntil([this] { return State() == 0; }),
        Check([this] {
            EXPECT_TRUE(BarShows("PDobrze"));
            EXPECT_TRUE(BarShows("PZle"));
            EXPECT_FALSE(BarShows("PMinalCzas"));
            EXPECT_EQ(Line1(), "");
        }),
        Key('T'),
        Check([this] { EXPECT_EQ(State(), 5); EXPECT_EQ(Countdown(), 1); EXPECT_FALSE(BarShows("PDobrze")); }),
        Ticks(1),
        Check([this] { EXPECT_EQ(State(), 5); }),
        Ticks(1),
        Check([this] {
            EXPECT_EQ(State(), 2);
            EXPECT_EQ(BarVerdict(), "DOBRZE");
            EXPECT_EQ(AnsiToUtf8(form->LDobrzeZle->GetText()), "DOBRZE!");
            EXPECT_TRUE(form->LDobrzeZle->Visible);
            EXPECT_EQ(Heard("_ping_dobrze.wav"), 1);
        }),
        Key(vk::Escape),
        TickUntil([] { return false; }, 20),
    };
    Run(script);
    EXPECT_EQ(gCaptured.calls, 1);
    EXPECT_EQ(gCaptured.record.UsrBreak, 1);
}

} // namespace
