// The rules of a training without a form: a scenario of small blocks, a fake view that writes
// down what it was asked to show, and the virtual clock moved one second per tick.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Scenario.h"
#include "platform/ui/Backend.h"
#include "tests/content/ScenarioEnv.h"
#include "training/TrainingRules.h"

using namespace training;

namespace {

// Writes down every call by its name; a verdict and a level message with what they show.
class FakeView : public TrainingView {
public:
    bool BarShown() const override { return true; }
    AnsiString MessageText() const override { return {}; }
    void ShowPicture(bool) override {}
    void Play(const char* name, unsigned) override { calls.push_back(std::string("Play ") + name); }
    void ClearTask() override {}
    void PresentTask() override { calls.push_back("PresentTask"); }
    void OpenAnswer(TaskState) override { calls.push_back("OpenAnswer"); }
    void PresentAloud() override {}
    void PlayName() override {}
    void ShowAnswerClock(float) override {}
    void OfferNext() override {}
    void ShowTimeOut(bool) override { calls.push_back("ShowTimeOut"); }
    void ShowTimeOutConfirmed() override {}
    void HideJudgingButtons() override {}
    void HideSpeaker() override {}
    void ShowVerdict(bool correct) override { calls.push_back(correct ? "ShowVerdict correct" : "ShowVerdict wrong"); }
    void RemoveVerdict() override {}
    void ShowRevealedAnswer() override { calls.push_back("ShowRevealedAnswer"); }
    void ShowStatusLines(double worked, double) override { workedSeconds = worked * kSecondsPerDay; }
    void ShowLevelMessage(LevelVerdict verdict) override
    {
        calls.push_back("ShowLevelMessage");
        levelVerdict = verdict;
    }
    void ShowEndMessage(EndMessage) override { calls.push_back("ShowEndMessage"); }
    void ShowPause(const TRN_RESULTS&, double) override { calls.push_back("ShowPause"); }
    void HidePauseSummary() override {}
    void EndPause(const AnsiString&) override { calls.push_back("EndPause"); }
    int AskPace(int current) override { return current; }
    void CloseScreen() override { calls.push_back("CloseScreen"); }

    int Count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    double workedSeconds = -1;  // the time worked, as the status lines last showed it
    LevelVerdict levelVerdict = LevelVerdict::None;  // what the level message last said
};

TRN_RESULTS gHandedOver{};
void KeepResults(TRN_RESULTS* r) { gHandedOver = *r; }

class TrainingRulesTest : public ScenarioEnv {
protected:
    void SetUp() override
    {
        ScenarioEnv::SetUp();
        scenario_ = std::make_unique<CThisScenario>();
        // Every block two items, so that the second answer uses a block up.
        for (int b = 0; b < 44; ++b) {
            CPoziom<CCwNomiga> level;
            for (int i = 0; i < 2; ++i) {
                CCwNomiga item;
                item.picture = AnsiString(("b" + std::to_string(b) + "i" + std::to_string(i)).c_str());
                item.AddText("kot");
                level.Append(item);
            }
            scenario_->levels.push_back(level);
        }
        CThisProperties& s = scenario_->settings;
        s.supervised = true;
        s.naming = true;
        s.reactionTime = 120;
        s.auditoryFeedback = false;
        s.visualFeedback = true;
        s.pointerInput = 1;
        gHandedOver = TRN_RESULTS{};
    }
    void TearDown() override
    {
        rules_.reset();
        scenario_.reset();
        ScenarioEnv::TearDown();
    }

    CThisProperties& Settings() { return scenario_->settings; }
    // The training starts, as the form starts it when it is shown.
    void Begin()
    {
        rules_ = std::make_unique<TrainingRules>(*scenario_, view_);
        scenario_->TrainingReset();
        // As the form's first layout does: any item may come first.
        scenario_->lastItemIndex = -1;
        rules_->Open(nullptr);
        rules_->Start();
        ASSERT_TRUE(rules_->StartFirstTask());
    }
    TaskState State() const { return scenario_->currentTask.state; }
    void Tick()
    {
        clock_.AdvanceSeconds(1);
        rules_->Tick();
    }
    // Ticks for as long as the task stays in `state`; how many ticks that took.
    int TicksIn(TaskState state, int limit = 100)
    {
        int n = 0;
        while (State() == state && n < limit) {
            Tick();
            ++n;
        }
        return n;
    }
    void OpenAnswer()
    {
        for (int n = 0; State() != TaskState::Answering && n < 10; ++n)
            Tick();
        ASSERT_EQ(State(), TaskState::Answering);
    }
    const std::vector<CWyniki>& Recorded() const { return scenario_->taskResults; }

    FakeView view_;
    std::unique_ptr<CThisScenario> scenario_;
    std::unique_ptr<TrainingRules> rules_;
};

// A countdown of c lasts c + 1 ticks, c the state's wait divided by the pace.
TEST_F(TrainingRulesTest, EachWaitLastsItsTicksAtEveryPace)
{
    struct Case {
        int pace;
        bool byClick;
        int judged, verdict, revealed;
    } cases[] = {
        {1, false, 2, 5, 6}, {2, false, 1, 3, 3}, {3, false, 1, 2, 2},
        {1, true, 4, 5, 6},  {2, true, 2, 3, 3},  {3, true, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pace " + std::to_string(c.pace) + (c.byClick ? ", a click" : ", a key"));
        Settings().pace = c.pace;
        Begin();
        OpenAnswer();
        if (c.byClick)
            rules_->ClickCorrect();
        else
            rules_->KeyDown('T');
        EXPECT_EQ(TicksIn(TaskState::Judged), c.judged);
        EXPECT_EQ(TicksIn(TaskState::VerdictShown), c.verdict);
        EXPECT_EQ(TicksIn(TaskState::Revealed), c.revealed);
        EXPECT_EQ(State(), TaskState::Finished);
        Tick();
        ASSERT_EQ(Recorded().size(), 1u);
        EXPECT_TRUE(Recorded()[0].correct);
        EXPECT_EQ(view_.Count("PresentTask"), 2);
        view_.calls.clear();
        scenario_->taskResults.clear();
    }
}

// What was judged counts however soon Escape follows; an answer still open does not.
TEST_F(TrainingRulesTest, EscapeKeepsAJudgedTaskOnly)
{
    struct Case {
        TaskState escapeIn;
        int counted;
    } cases[] = {
        {TaskState::Answering, 0}, {TaskState::Judged, 1}, {TaskState::VerdictShown, 1}, {TaskState::Revealed, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.escapeIn));
        Begin();
        OpenAnswer();
        if (c.escapeIn != TaskState::Answering)
            rules_->KeyDown('N');
        for (int n = 0; State() != c.escapeIn && n < 20; ++n)
            Tick();
        ASSERT_EQ(State(), c.escapeIn);
        rules_->KeyDown(vk::Escape);
        EXPECT_EQ(State(), TaskState::Ended);
        EXPECT_TRUE(rules_->UserBreak());
        EXPECT_EQ(TicksIn(TaskState::Ended), kEndMessageTicks + 1);
        EXPECT_EQ(view_.Count("CloseScreen"), 1);
        rules_->Closing(KeepResults);
        EXPECT_EQ(gHandedOver.Total, c.counted);
        EXPECT_EQ(gHandedOver.Incorrect, c.counted);
        EXPECT_EQ(gHandedOver.UsrBreak, 1);
        view_.calls.clear();
    }
}

// The answer time runs out: the time-out is offered, its sound plays once however long the
// therapist waits, and Enter reveals the answer for the long reveal; the task counts as wrong
// and timed out.
TEST_F(TrainingRulesTest, TimeOutThenEnter)
{
    Settings().reactionTime = 3;
    Settings().auditoryFeedback = true;
    Begin();
    OpenAnswer();
    // The answer time counts from the drawing of the task, a tick before it opened.
    Tick();
    Tick();
    EXPECT_FALSE(rules_->AnswerTimedOut());
    EXPECT_EQ(view_.Count("ShowTimeOut"), 0);
    Tick();
    EXPECT_TRUE(rules_->AnswerTimedOut());
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(view_.Count("ShowTimeOut"), 6);
    EXPECT_EQ(view_.Count("Play minął czas.wav"_a), 1);
    EXPECT_FALSE(rules_->TimeoutSoundPending());

    rules_->KeyDown(vk::Return);
    EXPECT_EQ(view_.Count("ShowVerdict correct") + view_.Count("ShowVerdict wrong"), 0);
    EXPECT_EQ(TicksIn(TaskState::Revealed), 9);
    Tick();
    ASSERT_EQ(Recorded().size(), 1u);
    EXPECT_FALSE(Recorded()[0].correct);
    EXPECT_EQ(Recorded()[0].timeExpired, 1);
}

// A level raised by the evaluation is announced after the task that follows it, for the wait
// of the message; the message is no answer time, and the next task follows it.
TEST_F(TrainingRulesTest, LevelMessageAfterARaisedLevel)
{
    Settings().levelChangeFeedback = true;
    Begin();
    for (int task = 0; task < 3; ++task) {
        OpenAnswer();
        rules_->KeyDown('T');
        TicksIn(TaskState::Judged);
        TicksIn(TaskState::VerdictShown);
        TicksIn(TaskState::Revealed);
        ASSERT_EQ(State(), TaskState::Finished);
        if (task < 2)
            Tick();
    }
    EXPECT_EQ(Settings().level, 1);
    EXPECT_EQ(view_.Count("ShowLevelMessage"), 0);
    Tick();
    EXPECT_EQ(view_.calls.back(), "ShowLevelMessage");
    EXPECT_EQ(view_.levelVerdict, LevelVerdict::Up);
    EXPECT_EQ(scenario_->levelVerdict, LevelVerdict::None);
    const double pausedBefore = scenario_->currentTask.pauseTime;
    EXPECT_EQ(TicksIn(TaskState::LevelMessage), kLevelMessageTicks + 1);
    EXPECT_EQ(view_.Count("PresentTask"), 4);
    // The third task, recorded when the message ends, was not answering while it stood.
    ASSERT_FALSE(Recorded().empty());
    EXPECT_DOUBLE_EQ(Recorded().back().pauseTime - pausedBefore, (kLevelMessageTicks + 1) * kOneSecond);
}

// The seconds of a pause count neither as answer time nor as time worked, and the answer goes
// on where it stood.
TEST_F(TrainingRulesTest, PauseSecondsAreNotCounted)
{
    Begin();
    OpenAnswer();
    Tick();
    const double workedBefore = view_.workedSeconds;
    rules_->KeyDown(vk::Pause);
    EXPECT_EQ(State(), TaskState::Paused);
    EXPECT_EQ(view_.calls.back(), "ShowPause");
    for (int i = 0; i < 10; ++i)
        Tick();
    rules_->KeyDown(vk::Pause);
    EXPECT_EQ(State(), TaskState::Answering);
    EXPECT_EQ(view_.calls.back(), "EndPause");
    Tick();
    EXPECT_NEAR(view_.workedSeconds - workedBefore, 1.0, 1e-3);
    rules_->KeyDown('T');
    TicksIn(TaskState::Judged);
    TicksIn(TaskState::VerdictShown);
    TicksIn(TaskState::Revealed);
    Tick();
    ASSERT_EQ(Recorded().size(), 1u);
    EXPECT_EQ(Recorded()[0].pauses, 1);
    EXPECT_NEAR(Recorded()[0].pauseTime * kSecondsPerDay, 10.0, 1e-3);
    // Drawn at second 0 and recorded at second 27 (13 ticks to the judgement, then 2 + 5 + 6
    // ticks of judgement, verdict and reveal, and the tick that records it), 10 of them paused.
    EXPECT_NEAR(Recorded()[0].answerTime * kSecondsPerDay, 27.0 - 10.0, 1e-3);
}

} // namespace
