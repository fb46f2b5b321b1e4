// Level changes and their messages, the three ends of a training (no task left, training time
// over, Escape), a scenario that could not be loaded, and the hand-over of the results with its
// two log lines.
#include "tests/training/TrainingFixture.h"

using namespace trainingtest;

namespace {

// Collects the steps of a test in a script that Run plays later. The lambdas run inside Run, not
// where they are written, so a local they capture by reference must live until Run has returned.
class Ends : public QuietTrainingTest {
protected:
    // Answers the task that opens next with `key`, and waits for the following one to open.
    void Answer(std::deque<Step>& script, int key)
    {
        // Waits for an open task first, because the judging key counts for a task only while its
        // answer is open.
        script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
        script.push_back(Key(key));
        // Only the end of the Answering state is awaited here; the next opening is left to the
        // following step. Without this wait, two calls in a row could both find the same task
        // open.
        script.push_back(TickUntil([this] { return State() != TaskState::Answering; }));
    }
};

// One row of the table below. The three keys close a block, and their judgements decide the level
// of the next one: from level 1, T T T leads to 2 and T T N stays at 1.
struct LevelChange {
    const char* what;
    int level;            // the 0-based level the training starts at
    int keys[3];          // the judgements of the block's three tasks
    const char* message;
    int levelAfter;       // 0-based
};

class LevelMessages : public Ends, public ::testing::WithParamInterface<LevelChange> {};

// The level changes when the fourth task is drawn, but the message waits until that task has been
// judged. The script therefore looks three times: with the fourth task open, during the message,
// and after it.
TEST_P(LevelMessages, AreShownAfterTheFirstTaskOfTheNewBlock)
{
    const LevelChange& c = GetParam();
    Prepare(DefaultBlocks(), c.level);
    Settings().levelChangeFeedback = true;
    std::deque<Step> script;
    for (int key : c.keys)
        Answer(script, key);
    script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
    script.push_back(Check([this, &c] {
        // Three judgements have closed the block, so the new level is in force and the result list
        // is empty before the fourth task is answered. The message line is still blank at this
        // point.
        EXPECT_EQ(Settings().level, c.levelAfter) << "evaluated when the next task was drawn";
        EXPECT_EQ(form->scenario.taskResults.size(), 0u) << "the block was closed";
        EXPECT_EQ(Line1(), "");
    }));
    script.push_back(Key('T'));
    script.push_back(TickUntil([this] { return State() == TaskState::LevelMessage; }));
    script.push_back(Check([this, &c] {
        EXPECT_EQ(Line1(), c.message);
        EXPECT_EQ(form->messageLine1->Top, form->GetClientHeight() / 3);
        EXPECT_FALSE(form->PCenter->Visible);
        // The verdict is used up once its message is on the screen, so the same change is not
        // announced again after the next task.
        EXPECT_EQ(form->scenario.levelVerdict, LevelVerdict::None);
        EXPECT_EQ(Countdown(), 7);
    }));
    script.push_back(TickUntil([this] { return State() != TaskState::LevelMessage; }));
    script.push_back(Check([this, &c] {
        // The fourth task enters the list only after the message has gone. Its level is 1-based:
        // in the "Up" row levelAfter is 2, so the result carries 3.
        ASSERT_EQ(form->scenario.taskResults.size(), 1u);
        const CWyniki& w = form->scenario.taskResults[0];
        EXPECT_EQ(w.level, c.levelAfter + 1);
        // A countdown of 7 runs out on the 8th tick, and a tick is one second, so the message adds
        // 8 seconds to the pause time.
        EXPECT_EQ(SecondsOfDay(w.pauseTime), 8) << "the message is no answer time";
        EXPECT_EQ(Line1(), c.message) << "it stays while the next task is presented";
    }));
    script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
    script.push_back(Check([this] { EXPECT_EQ(Line1(), ""); }));
    EndWithEscape(script);
    Run(script);
    // Three tasks of the first block and one of the second. The fifth task is open when the
    // training ends and is not counted.
    EXPECT_EQ(gCaptured.record.Total, 4);
    // LevelStart is the lower of the two levels, not simply the first one. In the "Down" row the
    // training starts at index 2 and drops to 1, so both LevelStart and LevelStop are 2.
    EXPECT_EQ(gCaptured.record.LevelStart, std::min(c.level, c.levelAfter) + 1);
    EXPECT_EQ(gCaptured.record.LevelStop, c.levelAfter + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, LevelMessages,
    ::testing::Values(LevelChange{"Up", 1, {'T', 'T', 'T'}, "Następne zadania będą trudniejsze.", 2},
                      LevelChange{"Stays", 1, {'T', 'T', 'N'}, "Proszę poćwiczyć podobne zadania.", 1},
                      LevelChange{"Down", 2, {'N', 'N', 'T'}, "Następne zadania będą łatwiejsze.", 1}),
    [](const auto& p) { return std::string(p.param.what); });

// Three answers raise the level and the fourth falls in the new block, as in the "Up" row above.
// Here nothing consumes the verdict, so it keeps its value, and the fourth result is recorded
// without a detour through the message state.
TEST_F(Ends, LevelChangesAreNotAnnouncedWithTheFeedbackOff)
{
    Prepare(DefaultBlocks(), 1);
    std::deque<Step> script;
    for (int i = 0; i < 4; ++i)
        Answer(script, 'T');
    script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
    script.push_back(Check([this] {
        EXPECT_EQ(Settings().level, 2);
        EXPECT_EQ(form->scenario.levelVerdict, LevelVerdict::Up) << "the verdict stays set";
        EXPECT_EQ(form->scenario.taskResults.size(), 1u) << "recorded without a message";
        EXPECT_EQ(Line1(), "");
    }));
    EndWithEscape(script);
    Run(script);
}

// The parameter is the pace, which divides the time the end message stays on the screen.
class Exhaustion : public Ends, public ::testing::WithParamInterface<int> {};

TEST_P(Exhaustion, EndMessageThenClosingSevenOverPacePlusOneTicksLater)
{
    const int pace = GetParam();
    Blocks blocks = DefaultBlocks();
    // Level index 32 takes its tasks from block 43, so level and block indexes must not be mixed
    // up. With a single item in that block, the training has no task left after one answer.
    blocks[43] = {"1 Widzę kota (kot43)"};
    Prepare(blocks, 32);
    Settings().pace = pace;
    int ticksAfterEnd = 0;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('T'),
        TickUntil([this] { return State() == TaskState::Ended; }),
        Check([this, pace] {
            EXPECT_EQ(Line1(), "KONIEC TRENINGU");
            EXPECT_EQ(Line2(), "");
            EXPECT_FALSE(form->PCenter->Visible);
            EXPECT_TRUE(form->Rules().TaskClosed());
            // Integer division: pace 1 gives 7 and pace 3 gives 2. The training then closes on the
            // 8th or the 3rd tick, since the tick that finds the countdown at 0 is needed as well.
            EXPECT_EQ(Countdown(), 7 / pace);
            EXPECT_EQ(BarVerdict(), "");
        }),
        TickUntil([&ticksAfterEnd] {
            // The condition never holds, so it serves as a counter: it is asked once per tick
            // until the training closes by itself.
            ++ticksAfterEnd;
            return false;
        }),
    };
    Run(script);
    EXPECT_EQ(ticksAfterEnd, 7 / pace + 1) << "closed on the (7 / pace + 1)th tick";
    const TRN_RESULTS& r = gCaptured.record;
    EXPECT_EQ(gCaptured.calls, 1);
    EXPECT_EQ(r.Total, 1);
    EXPECT_EQ(r.Correct, 1);
    EXPECT_EQ(r.UsrBreak, 0);
    EXPECT_EQ(r.LevelStart, 33);
    EXPECT_EQ(r.LevelStop, 33);
}

INSTANTIATE_TEST_SUITE_P(Paces, Exhaustion, ::testing::Values(1, 3));

// Running out of time does not cut a task short. The judgement and the presentation after it are
// still played, and only then does the state become TimeOver.
TEST_F(Ends, TrainingTimeOverEndsAfterThePresentationAndCountsTheLastTask)
{
    Prepare(DefaultBlocks());
    Settings().trainingTime = 1;
    std::deque<Step> script;
    Answer(script, 'T');  // recorded
    script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
    // The first task has already used part of the time. These ticks pass with the second task
    // open, so the limit is met during that task and its judgement still counts.
    script.push_back(Ticks(45));
    script.push_back(Key('T'));
    script.push_back(TickUntil([this] { return State() == TaskState::TimeOver; }));
    script.push_back(Check([this] {
        EXPECT_EQ(Line1(), "MINĄŁ CZAS TRENINGU");
        EXPECT_EQ(Line2(), "");
        EXPECT_TRUE(form->Rules().TrainingEnding());
        EXPECT_TRUE(form->Rules().TaskClosed());
        EXPECT_FALSE(form->PCenter->Visible);
        EXPECT_EQ(form->scenario.taskResults.size(), 2u) << "the task that ran over was judged: it counts";
    }));
    // Every key but Escape is ignored now.
    script.push_back(Key(vk::Pause));
    script.push_back(Key(vk::Add));
    script.push_back(Check([this] { EXPECT_EQ(State(), TaskState::TimeOver); }));
    // No Escape is sent here. The training closes on its own countdown, which is why UsrBreak
    // stays 0 below.
    script.push_back(TickUntil([] { return false; }, 10));
    Run(script);
    EXPECT_EQ(gCaptured.record.Total, 2);
    EXPECT_EQ(gCaptured.record.UsrBreak, 0);
}

TEST_F(Ends, EscapeWhenTheTrainingTimeIsOverClosesAtOnce)
{
    Prepare(DefaultBlocks());
    Settings().trainingTime = 1;
    // The 60 ticks use up the whole training time within the first task. Escape then skips the
    // countdown of the closing message, and it sets UsrBreak even though the time was already
    // over.
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Ticks(60),
        Key('T'),
        TickUntil([this] { return State() == TaskState::TimeOver; }),
        Key(vk::Escape),
    };
    Run(script);
    EXPECT_EQ(gCaptured.calls, 1);
    EXPECT_EQ(gCaptured.record.UsrBreak, 1);
    EXPECT_EQ(gCaptured.record.Total, 1) << "the task judged as the time ran out";
}

TEST_F(Ends, EscapeEndsWithTheEndMessageAndASecondEscapeClosesAtOnce)
{
    Prepare(DefaultBlocks());
    std::deque<Step> script;
    Answer(script, 'T');
    script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
    script.push_back(Key(vk::Escape));
    script.push_back(Check([this] {
        EXPECT_EQ(State(), TaskState::Ended);
        EXPECT_EQ(Countdown(), 7);
        EXPECT_EQ(Line1(), "KONIEC TRENINGU");
        EXPECT_TRUE(form->Rules().UserBreak());
        EXPECT_FALSE(form->PCenter->Visible);
    }));
    // Three ticks leave part of the countdown of 7, so it is the second Escape that closes the
    // training and not the timer.
    script.push_back(Ticks(3));
    script.push_back(Key(vk::Escape));
    Run(script);
    EXPECT_EQ(gCaptured.calls, 1);
    EXPECT_EQ(gCaptured.record.UsrBreak, 1);
    EXPECT_EQ(gCaptured.record.Total, 1) << "the running task is not recorded";
}

// The skip key normally starts a new task at once. After Escape it must leave the end message and
// the user break as they are, and the results must still be handed over exactly once.
TEST_F(Ends, TheSkipKeyAfterEscapeStartsNoNewTask)
{
    Prepare(DefaultBlocks());
    std::deque<Step> script;
    Answer(script, 'T');
    script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
    script.push_back(Key(vk::Escape));
    script.push_back(Key(vk::Add));
    script.push_back(Check([this] {
        EXPECT_EQ(State(), TaskState::Ended);
        EXPECT_EQ(Line1(), "KONIEC TRENINGU");
        EXPECT_TRUE(form->Rules().UserBreak());
    }));
    script.push_back(TickUntil([] { return false; }, 10));
    Run(script);
    EXPECT_EQ(gCaptured.calls, 1);
    EXPECT_EQ(gCaptured.record.UsrBreak, 1);
}

TEST_F(Ends, EscapeDuringTheLevelMessage)
{
    Prepare(DefaultBlocks(), 1);
    Settings().levelChangeFeedback = true;
    std::deque<Step> script;
    for (int i = 0; i < 4; ++i)
        Answer(script, 'T');
    script.push_back(TickUntil([this] { return State() == TaskState::LevelMessage; }));
    script.push_back(Key(vk::Escape));
    script.push_back(Check([this] {
        EXPECT_EQ(State(), TaskState::Ended);
        EXPECT_EQ(Line1(), "KONIEC TRENINGU");
    }));
    // Counting starts after the Escape, so the 8 ticks show that the end message gets a full
    // countdown of its own and does not inherit what was left of the level message.
    int ticks = 0;
    script.push_back(TickUntil([&ticks] {
        ++ticks;
        return false;
    }));
    Run(script);
    EXPECT_EQ(ticks, 8) << "closed 7 + 1 ticks later";
    // Without Escape this task is recorded only when the level message is over. Ending during the
    // message must therefore still record it.
    EXPECT_EQ(gCaptured.record.Total, 4) << "the task the message followed counts";
}

TEST_F(Ends, NoTaskAtAllLeavesTheEndMessageUntilEscape)
{
    Blocks blocks = DefaultBlocks();
    // The training starts at level 0, whose block is now empty, so no first task can be drawn.
    blocks[0].clear();
    Prepare(blocks);
    std::deque<Step> script = {
        Check([this] {
            EXPECT_EQ(Line1(), "KONIEC TRENINGU");
            // With the timer off no countdown can run out. The 20 ticks that follow are more than
            // the 8 that close an ordinary end message, and the state must still be Ended.
            EXPECT_FALSE(form->TimerSec->Enabled);
        }),
        Ticks(20),
        Check([this] { EXPECT_EQ(State(), TaskState::Ended); }),
        Key(vk::Escape),
    };
    Run(script);
    EXPECT_EQ(gCaptured.calls, 1);
    EXPECT_EQ(gCaptured.record.Total, 0);
}

TEST_F(Ends, ScenarioThatFailedToLoadClosesAtOnceWithAnEmptyRecord)
{
    // An archive without the scenario text.
    std::ofstream(App() / "kwz_Nomiga.dat", std::ios::binary)
        << ArchiveBytes({MemoryMember("_ping_dobrze.wav", "RIFF")});
    // The stream above is a temporary, destroyed at the end of its statement, so the archive is
    // written and closed before the form reads it.
    MakeForm();
    EXPECT_TRUE(form->ScenarioLoadFailed());
    // The script is empty: the training has to close without a key or a tick, and the host still
    // gets its one call.
    Run({});
    const TRN_RESULTS& r = gCaptured.record;
    EXPECT_EQ(gCaptured.calls, 1);
    EXPECT_EQ(r.Total, 0);
    // 100 and 0 are the starting values of a record in which no task has been counted; the reset
    // after a training brings LevelStart back to 100 too.
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.LevelStop, 0);
    EXPECT_FLOAT_EQ(r.MinTime, 60.0f);
    EXPECT_EQ(r.Percent, 0.0);
    // Comparing the whole vector also proves that just one line with this beginning was written.
    EXPECT_EQ(LogLinesStarting("Zamknięcie: "),
              std::vector<std::string>{"Zamknięcie: Ekranow=0;CzasPracy=00:00:00;Percent=0;UsrBreak=0;Props=Script=;"});
    EXPECT_EQ(LogLinesStarting("Ustawienia: "),
              std::vector<std::string>{
                  "Ustawienia: LevelStart=100;LevelStop=0;Correct=0;Incorrect=0;Total=0;TimeExp=0;"});
}

TEST_F(Ends, HandOverWritesBothLinesCallsBackAndResetsTheRecord)
{
    Prepare(DefaultBlocks());
    // These two values belong to the host. They are set before the run and must come back
    // unchanged in the record.
    form->scenario.trainingResults.HostValue1 = 17;
    form->scenario.trainingResults.HostValue2 = -4;
    std::deque<Step> script;
    Answer(script, 'T');
    Answer(script, 'T');
    Answer(script, 'N');
    Answer(script, 'T');
    script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
    script.push_back(Key(vk::Escape));
    script.push_back(Key(vk::Escape));
    Run(script);
    const TRN_RESULTS& r = gCaptured.record;
    EXPECT_EQ(r.HostValue1, 17);
    EXPECT_EQ(r.HostValue2, -4);
    EXPECT_EQ(r.Correct, 3);
    EXPECT_EQ(r.Total, 4) << "3 in the first block, 1 in the second";
    EXPECT_EQ(r.Percent, 99.0) << "three correct answers reach the minimum of three";
    EXPECT_EQ(r.UsrBreak, 1);
    // The working time depends on the length of the run, so the expected log line is built from
    // the record instead of a fixed text.
    int worked = SecondsOfDay(r.CzasPracy);
    EXPECT_EQ(LogLinesStarting("Zamknięcie: "),
              std::vector<std::string>{"Zamknięcie: Ekranow=3;CzasPracy=" + AnsiToUtf8(SecondsToText(worked)) +
                                       ";Percent=99;UsrBreak=1;Props=Script=;"});
    EXPECT_EQ(LogLinesStarting("Ustawienia: "),
              std::vector<std::string>{"Ustawienia: LevelStart=1;LevelStop=1;Correct=3;Incorrect=1;Total=4;TimeExp=0;"});
    // The record is reset for the next training, keeping the host's values.
    const TRN_RESULTS& after = form->scenario.trainingResults;
    EXPECT_EQ(after.Total, 0);
    EXPECT_EQ(after.LevelStart, 100);
    EXPECT_EQ(after.HostValue1, 17);
    // Percent and UsrBreak outlive the reset as well, unlike Total and LevelStart. The captured
    // record still holds Total 4, so it is not affected by the reset.
    EXPECT_EQ(after.Percent, 99.0);
    EXPECT_EQ(after.UsrBreak, 1);
    // The bar is gone once the training has closed, so its pictures can be checked only from
    // within a script.
    EXPECT_EQ(form->controlBar, nullptr);
}

} // namespace
