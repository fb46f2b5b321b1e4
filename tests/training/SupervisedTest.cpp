// Supervised work through the whole form: judging with keys and buttons, the verdict's timing
// at each pace, the answer time-out and what the inputs mean after it.
#include "tests/training/TrainingFixture.h"

using namespace trainingtest;

namespace {

// The suites of this file share one pattern: Prepare sets up the archive, the form and the
// settings, the test builds its whole script of steps up front, and only Run plays it. State
// during the training is therefore checked inside Check steps, while the final record in gCaptured
// is read after Run.
class Supervised : public TrainingTest {
protected:
    // Call it once, at the start of a test. Because it writes the settings itself, a test that
    // wants another value, such as auditoryFeedback off, has to set it through Settings()
    // afterwards and before Run.
    void Prepare(int pace = 1, int reactionSeconds = 60)
    {
        WriteArchive(DefaultBlocks());
        MakeForm();
        CThisProperties& s = TimedNaming(true, reactionSeconds);
        s.pace = pace;
        s.visualFeedback = true;
        s.pointerInput = 1;
    }
};

// One judging input: a key or a click on a bar button.
struct Judging {
    const char* what;
    int key;             // 0: a click on `button`
    const char* button;
    // Integer division by the pace rounds down. A key with 1 gives a countdown of 1, 0, 0 at paces
    // 1, 2, 3 and so 2, 1, 1 ticks; a button with 3 gives 3, 1, 1 and so 4, 2, 2 ticks.
    int n;               // ticks of state 5 at pace 1, less one
    bool correct;
};

class VerdictTiming : public Supervised, public ::testing::WithParamInterface<std::tuple<Judging, int>> {};

TEST_P(VerdictTiming, TheVerdictComesAfterNOverPacePlusOneTicks)
{
    const Judging j = std::get<0>(GetParam());
    const int pace = std::get<1>(GetParam());
    Prepare(pace);
    int ticksInFive = 0;
    // The steps capture j and ticksInFive by reference, so these locals must stay alive until Run
    // returns. The choice between key and click is made here, while the script is built, not when
    // the step runs.
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        j.key ? Key(j.key) : ClickBar(j.button),
        Check([this, &j, pace] {
            EXPECT_EQ(State(), TaskState::Judged);
            EXPECT_EQ(Countdown(), j.n / pace);
            // Both judging buttons go down at once, whichever input was used, while the verdict
            // itself is still to come.
            EXPECT_FALSE(BarShows("PDobrze"));
            EXPECT_FALSE(BarShows("PZle"));
        }),
        TickUntil([this, &ticksInFive] {
            if (State() != TaskState::Judged)
                return true;
            // The predicate does the counting as a side effect: each time it is asked while the
            // state is still Judged adds one. For T at pace 1 the tally has to reach 2, for PZle
            // at pace 1 it has to reach 4.
            ++ticksInFive;
            return false;
        }),
        Check([this, &j] {
            EXPECT_EQ(State(), TaskState::VerdictShown);
            EXPECT_EQ(BarVerdict(), j.correct ? "DOBRZE" : "ŹLE");
            EXPECT_EQ(AnsiToUtf8(form->LDobrzeZle->GetText()), j.correct ? "DOBRZE!" : "ŹLE!");
            EXPECT_EQ(form->LDobrzeZle->Font->Color, j.correct ? TColor(24612) : TColor(8416));
            EXPECT_EQ(Heard(j.correct ? "_ping_dobrze.wav" : "_ping_zle.wav"), 1);
            EXPECT_TRUE(HeardSynchronously(j.correct ? "_ping_dobrze.wav" : "_ping_zle.wav"));
            EXPECT_EQ(form->scenario.currentTask.correct, j.correct);
        }),
        // The verdict stays 4 / pace + 1 ticks, then the whole answer is shown.
        TickUntil([this] { return State() != TaskState::VerdictShown; }),
        Check([this] {
            EXPECT_EQ(State(), TaskState::Revealed);
            EXPECT_FALSE(form->LDobrzeZle->Visible);
            // The expected text comes from the current task rather than a literal, so the check
            // holds whichever item was drawn.
            EXPECT_EQ(Caption(), AnsiToUtf8(form->scenario.currentTask.CaptionHint(HintKind::WholeName)));
        }),
    };
    // The closing steps go into the same script, so this must come before Run.
    EndWithEscape(script);
    Run(script);
    EXPECT_EQ(ticksInFive, j.n / pace + 1) << "state 5 lasts N / pace + 1 ticks";
}

// A row has either a key and a null button, or key 0 and a button name; a row with both would
// press the key and ignore the button.
const Judging kJudgings[] = {
    {"T", 'T', nullptr, 1, true},
    {"Enter", vk::Return, nullptr, 1, true},
    {"D", 'D', nullptr, 1, true},
    {"N", 'N', nullptr, 1, false},
    {"Z", 'Z', nullptr, 1, false},
    {"PDobrze", 0, "PDobrze", 3, true},
    {"PZle", 0, "PZle", 3, false},
};

// Seven inputs at three paces give 21 cases. The generated names, such as PZle_pace2, must be
// unique and hold only letters, digits and underscores, or the suite won't register.
INSTANTIATE_TEST_SUITE_P(KeysAndButtons, VerdictTiming, ::testing::Combine(::testing::ValuesIn(kJudgings), ::testing::Values(1, 2, 3)),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param).what) + "_pace" +
                                    std::to_string(std::get<1>(p.param));
                         });

TEST_F(Supervised, JudgedTasksAreRecordedOneByOne)
{
    Prepare();
    Settings().auditoryFeedback = false;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Ticks(2),
        Key('T'),
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] {
            // ASSERT leaves only this lambda, not the test, but that is enough to keep the element
            // access below from reading an empty list.
            ASSERT_EQ(form->scenario.taskResults.size(), 1u);
            const CWyniki& w = form->scenario.taskResults[0];
            EXPECT_TRUE(w.correct);
            EXPECT_EQ(w.timeExpired, 0);
            EXPECT_EQ(w.level, 1);
            EXPECT_EQ(w.pauses, 0);
            EXPECT_EQ(w.corrections, 0);
            EXPECT_EQ(w.presentations, 0);
            // From the draw (the answer time of a task without sounds counts from there): 3
            // ticks of opening, 2 waiting, 2 in state 5, 5 of verdict, 6 of presentation, 1 in
            // state 4.
            EXPECT_EQ(SecondsOfDay(w.answerTime), 3 + 2 + 2 + 5 + 6 + 1);
        }),
        Ticks(1),
        Key('N'),
        TickUntil([this] { return form->scenario.taskResults.size() == 2; }),
    };
    EndWithEscape(script);
    Run(script);
    const TRN_RESULTS& r = gCaptured.record;
    // One task was judged with T and one with N. Ending the training after the second result must
    // not add a third.
    EXPECT_EQ(r.Total, 2);
    EXPECT_EQ(r.Correct, 1);
    EXPECT_EQ(r.Incorrect, 1);
    EXPECT_EQ(r.TimeExp, 0);
    EXPECT_EQ(r.LevelStart, 1);
    EXPECT_EQ(r.LevelStop, 1);
    EXPECT_EQ(r.UsrBreak, 1);
    EXPECT_EQ(r.Percent, 0.0) << "one correct answer is below the three of the minimum";
}

TEST_F(Supervised, AnswerTimeOutShowsTheButtonAndPlaysItsSoundOnce)
{
    Prepare(1, 10);
    std::deque<Step> script = {
        // The spoken instruction, heard without holding the loop, and on the screen.
        Check([this] {
            EXPECT_EQ(Line1(), "Proszę powiedzieć,");
            EXPECT_EQ(Line2(), "kto lub co to jest.");
            EXPECT_EQ(Heard("Proszę powiedzieć, kto lub co to jest.wav"), 1);
            EXPECT_FALSE(HeardSynchronously("Proszę powiedzieć, kto lub co to jest.wav"));
        }),
        TickUntil([this] { return State() == TaskState::Answering; }),
        TickUntil([this] { return BarShows("PMinalCzas"); }, 15),
        Check([this] {
            // The time-out is a flag on top of Answering, not a state of its own, so the task
            // still waits for an input after it.
            EXPECT_TRUE(form->Rules().AnswerTimedOut());
            EXPECT_EQ(form->scenario.currentTask.timeExpired, 1);
            EXPECT_EQ(Heard("minął czas.wav"), 1);
            EXPECT_TRUE(HeardSynchronously("minął czas.wav"));
            EXPECT_FALSE(form->Rules().TimeoutSoundPending());
            EXPECT_EQ(State(), TaskState::Answering) << "no automatic move on";
        }),
        Ticks(5),
        Check([this] {
            EXPECT_EQ(Heard("minął czas.wav"), 1) << "once a task, not every second";
            EXPECT_TRUE(BarShows("PMinalCzas"));
            EXPECT_TRUE(BarShows("PDobrze"));
        }),
        // Space does nothing after the time-out.
        Key(vk::Space),
        Check([this] { EXPECT_EQ(form->scenario.currentTask.presentations, 0); }),
        ClickBar("PMinalCzas"),
        Check([this] { EXPECT_EQ(State(), TaskState::TimeOutConfirmed); EXPECT_EQ(Countdown(), 0); }),
        Ticks(1),
        Check([this] {
            // TimeOutConfirmed was entered with a countdown of 0, which is why a single tick is
            // enough to leave it.
            EXPECT_EQ(State(), TaskState::Revealed) << "revealed on the next tick";
            EXPECT_EQ(Countdown(), 8);
            EXPECT_EQ(BarVerdict(), "") << "no verdict after a time-out";
            EXPECT_EQ(Heard("_ping_zle.wav"), 0);
        }),
        TickUntil([this] { return form->scenario.taskResults.size() == 1; }),
        Check([this] {
            const CWyniki& w = form->scenario.taskResults[0];
            EXPECT_FALSE(w.correct);
            EXPECT_EQ(w.timeExpired, 1);
        }),
    };
    EndWithEscape(script);
    Run(script);
    // An unjudged time-out counts twice in the record, once as expired and once as incorrect.
    EXPECT_EQ(gCaptured.record.TimeExp, 1);
    EXPECT_EQ(gCaptured.record.Incorrect, 1);
}

TEST_F(Supervised, AnswerTimeRunsOutAcrossMidnight)
{
    // 2026-12-31 23:59:55: the task is drawn before midnight and its ten seconds end after it.
    clock_.Set(46387.0 + (86400.0 - 5.0) / 86400.0);
    // The clock is set before the form exists, so that the training starts from the late hour.
    Prepare(1, 10);
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        TickUntil([this] { return BarShows("PMinalCzas"); }, 15),
        Check([this] {
            EXPECT_EQ(form->scenario.currentTask.timeExpired, 1);
            // Time() is the fraction of the day: about 0.9999 at the start and close to 0 after
            // midnight. An elapsed time taken from it alone would turn negative here and the
            // answer time would never run out.
            EXPECT_LT(Time(), 0.5) << "after midnight";
        }),
    };
    EndWithEscape(script);
    Run(script);
}

// After a time-out every input but T reveals the answer without a verdict (Revealed at once, or
// from TimeOutConfirmed on the next tick); T still goes through the verdict.
struct AfterTimeOut {
    const char* what;
    int key;
    const char* button;
    TaskState state;     // the state right after the input, and its countdown at pace 1
    int countdown;
    // This is what the stored result says, which is separate from whether a verdict is shown:
    // PDobrze skips the verdict and is still recorded as correct.
    bool correct;
};

class AfterTheTimeOut : public Supervised, public ::testing::WithParamInterface<AfterTimeOut> {};

TEST_P(AfterTheTimeOut, InputMeaning)
{
    const AfterTimeOut& c = GetParam();
    Prepare(1, 10);
    Settings().auditoryFeedback = false;
    std::deque<Step> script = {
        TickUntil([this] { return BarShows("PMinalCzas"); }, 30),
        c.key ? Key(c.key) : ClickBar(c.button),
        Check([this, &c] {
            EXPECT_EQ(State(), c.state);
            EXPECT_EQ(Countdown(), c.countdown);
            // The time-out button goes down after each of the inputs, including T, which moves on
            // to Judged.
            EXPECT_FALSE(BarShows("PMinalCzas"));
        }),
        TickUntil([this] { return form->scenario.taskResults.size() == 1; }),
        Check([this, &c] {
            EXPECT_EQ(form->scenario.taskResults[0].correct, c.correct);
            // A late correct answer keeps its time-out mark, so T and PDobrze end with both
            // correct and timeExpired set.
            EXPECT_EQ(form->scenario.taskResults[0].timeExpired, 1);
        }),
    };
    EndWithEscape(script);
    Run(script);
}

// Enter and D judge an answer correct before the time-out but leave it incorrect after it; only T
// and PDobrze keep their meaning. The reveal starts from 8 for the buttons and Enter, and from 5
// for D, N and M.
INSTANTIATE_TEST_SUITE_P(Inputs, AfterTheTimeOut,
                         ::testing::Values(AfterTimeOut{"PMinalCzas", 0, "PMinalCzas", TaskState::TimeOutConfirmed, 0, false},
                                           AfterTimeOut{"PDobrze", 0, "PDobrze", TaskState::Revealed, 8, true},
                                           AfterTimeOut{"PZle", 0, "PZle", TaskState::Revealed, 8, false},
                                           AfterTimeOut{"Enter", vk::Return, nullptr, TaskState::Revealed, 8, false},
                                           AfterTimeOut{"D", 'D', nullptr, TaskState::Revealed, 5, false},
                                           AfterTimeOut{"N", 'N', nullptr, TaskState::Revealed, 5, false},
                                           AfterTimeOut{"M", 'M', nullptr, TaskState::Revealed, 5, false},
                                           AfterTimeOut{"T", 'T', nullptr, TaskState::Judged, 1, true}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(Supervised, InputsOffAreIgnoredButEscapeAndPauseWork)
{
    Prepare();
    // These override the pointer input that Prepare turned on, so they have to follow it.
    Settings().keysInput = 0;
    Settings().pointerInput = 0;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('T'),
        ClickBar("PDobrze"),
        Check([this] { EXPECT_EQ(State(), TaskState::Answering); }),
        Key(vk::Pause),
        Check([this] { EXPECT_EQ(State(), TaskState::Paused); }),
        Key(vk::Pause),
        Check([this] { EXPECT_EQ(State(), TaskState::Answering); }),
    };
    EndWithEscape(script);
    EXPECT_TRUE(Run(script));
    // Neither the T nor the click was taken as a judgement, and the task left open by Escape isn't
    // counted.
    EXPECT_EQ(gCaptured.record.Total, 0);
}

} // namespace
