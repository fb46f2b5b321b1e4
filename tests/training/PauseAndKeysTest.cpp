// Pause and resume, replay and its limits, the skip key and the pace key with its dialog.
#include "tests/training/TrainingFixture.h"

#include "platform/text/DateTime.h"
#include "platform/ui/RadioButton.h"

using namespace trainingtest;

namespace {

// Prepares a timed naming task and then works the keys. Key presses take effect at once, without a
// tick, so a check right after a key sees the state that the key itself produced.
class Keys : public TrainingTest {
protected:
    void Prepare()
    {
        // The archive must exist before the form is made, because the form loads its scenario
        // while it is being created.
        WriteArchive(DefaultBlocks());
        MakeForm();
        CThisProperties& s = TimedNaming(true, 60);
        s.auditoryFeedback = false;
        s.pointerInput = 1;
    }
    // The recording of the current task's name, as the archive holds it.
    std::string NameRecording() const
    {
        // Reads the task that is current at the moment of the call, so it has to be called inside
        // a step, while that task is running.
        return AnsiToUtf8(RecordingAlternative(form->scenario.currentTask.RecordingAt(0)));
    }
};

TEST_F(Keys, PauseLeavesThePausedSecondsOutOfTheAnswerTime)
{
    Prepare();
    double pausedAt = 0;
    // The pause falls in the second task, after two ticks of answering. The summary then has one
    // correct answer to show, and the paused task has some answer time of its own to keep apart.
    std::deque<Step> script = {
        // A first task judged, so that the summary has figures to show.
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('T'),
        TickUntil([this] { return State() == TaskState::Answering && form->scenario.taskResults.size() == 1; }),
        Ticks(2),
        Key(vk::Pause),
        Check([this, &pausedAt] {
            pausedAt = SecondsNow();
            EXPECT_EQ(State(), TaskState::Paused);
            EXPECT_EQ(Line1(), "PAUZA");
            EXPECT_EQ(Line2(), "");
            EXPECT_FALSE(form->PCenter->Visible);
            EXPECT_TRUE(form->pauseSummary->Visible);
            EXPECT_EQ(BarVerdict(), "");
            EXPECT_FALSE(BarShows("PDobrze")) << "the bar is cleared";
            // The figures of the training so far.
            InfoPanel* p = form->pauseSummary;
            EXPECT_EQ(p->correct->GetText(), "1");
            EXPECT_EQ(p->wrong->GetText(), "0");
            EXPECT_EQ(p->correctPercent->GetText(), "100,00");
            EXPECT_EQ(p->levelStart->GetText(), "1");
            EXPECT_EQ(p->levelNow->GetText(), "1");
            // The working time shown runs from the start of the training to the present moment,
            // and the time left is 1800 seconds less that value.
            double worked = Now() - form->scenario.trainingStart;
            EXPECT_EQ(p->workingTime->GetText(), TimeToStr(worked));
            EXPECT_EQ(p->timeLeft->GetText(), TimeToStr(SecondsToTime(60 * 30) - worked))
                << "the training time of 30 minutes less the working time";
        }),
        // Judging keys wait while paused.
        Key('T'),
        Ticks(5),
        Check([this] {
            EXPECT_EQ(State(), TaskState::Paused);
            // Times are fractions of a day, so 86400 turns them into seconds. Five paused ticks
            // give 5.0, both in the total of the training and in the task, and both grow while the
            // pause lasts, not only on resume.
            EXPECT_NEAR(form->scenario.pauseTotal * 86400.0, 5.0, 1e-6);
            EXPECT_NEAR(form->scenario.currentTask.pauseTime * 86400.0, 5.0, 1e-6);
            EXPECT_EQ(form->scenario.currentTask.pauses, 1);
        }),
        Key(vk::Pause),
        Check([this] {
            EXPECT_EQ(State(), TaskState::Answering);
            EXPECT_TRUE(form->PCenter->Visible);
            EXPECT_FALSE(form->pauseSummary->Visible);
            EXPECT_EQ(Line1(), "");
            EXPECT_TRUE(BarShows("PDobrze"));
        }),
        Key('T'),
        TickUntil([this] { return form->scenario.taskResults.size() == 2; }),
        Check([this] {
            // Index 1 is the paused task; index 0 is the one judged before it.
            const CWyniki& w = form->scenario.taskResults[1];
            EXPECT_EQ(w.pauses, 1);
            EXPECT_EQ(SecondsOfDay(w.pauseTime), 5);
            // 1 tick of opening (no message on the screen), 2 before the pause, 2 in state 5,
            // 5 of verdict, 6 of presentation and 1 in state 4: the paused seconds are not
            // among them.
            EXPECT_EQ(SecondsOfDay(w.answerTime), 1 + 2 + 2 + 5 + 6 + 1);
        }),
    };
    EndWithEscape(script);
    Run(script);
    EXPECT_EQ(gCaptured.record.Pauses, 1);
    EXPECT_NEAR(gCaptured.record.PauseTime * 86400.0, 5.0, 1e-6);
}

// The key is tried in two states that follow a judgement, Judged and, two ticks later,
// VerdictShown. In both the task goes on undisturbed and no summary appears.
TEST_F(Keys, PauseKeyOutsideAnsweringDoesNothing)
{
    Prepare();
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('T'),
        Key(vk::Pause),
        Check([this] { EXPECT_EQ(State(), TaskState::Judged); EXPECT_FALSE(form->pauseSummary->Visible); }),
        Ticks(2),
        Key(vk::Pause),
        Check([this] { EXPECT_EQ(State(), TaskState::VerdictShown); }),
    };
    EndWithEscape(script);
    Run(script);
}

TEST_F(Keys, ResumeDividesTheSavedCountdownByThePaceOnceMore)
{
    Prepare();
    Settings().supervised = false;
    form->scenario.independentMode = true;
    Settings().pace = 2;
    // The countdown stands at 3 when the pause begins, and the three paused ticks do not reduce
    // it. Resuming divides it by the pace of 2 in integers, which leaves 1. A change to the resume
    // code that keeps the 3 fails here.
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] { EXPECT_EQ(Countdown(), 3); }),
        Key(vk::Pause),
        Ticks(3),
        Key(vk::Pause),
        Check([this] {
            EXPECT_EQ(State(), TaskState::Answering);
            EXPECT_EQ(Countdown(), 1);
        }),
    };
    EndWithEscape(script);
    Run(script);
}

// The presentation before answering counts towards the limit of 2, so just one replay is left. The
// speaker picture disappears together with the last presentation.
TEST_F(Keys, ReplayStopsAtTheMaximumOfPresentations)
{
    Prepare();
    Settings().naming = false;
    Settings().repetition = true;
    Settings().repetitionPresentations = 2;
    std::deque<Step> script = {
        // First task: the instruction (state 19), then the presentation before answering.
        TickUntil([this] { return State() != TaskState::Instruction; }),
        Check([this] { EXPECT_EQ(State(), TaskState::Presenting); EXPECT_FALSE(form->Rules().FirstTask()); }),
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] {
            EXPECT_EQ(form->scenario.currentTask.presentations, 1);
            EXPECT_EQ(Heard(NameRecording()), 1);
            EXPECT_TRUE(form->controlBar->speakerPicture->Visible);
        }),
        Key(vk::Space),
        Check([this] {
            EXPECT_EQ(form->scenario.currentTask.presentations, 2);
            EXPECT_EQ(Heard(NameRecording()), 2);
            EXPECT_FALSE(form->controlBar->speakerPicture->Visible) << "no presentation left";
        }),
        Key(vk::Space),
        Check([this] {
            EXPECT_EQ(form->scenario.currentTask.presentations, 2) << "the third request plays nothing";
            // The click on the speaker obeys the same limit as the Space key: the count of plays
            // stays at 2.
            form->SpeakerClick(nullptr);
            EXPECT_EQ(Heard(NameRecording()), 2);
            EXPECT_FALSE(form->controlBar->speakerPicture->Visible);
        }),
        Key('T'),
        TickUntil([this] { return form->scenario.taskResults.size() == 1; }),
        Check([this] { EXPECT_EQ(form->scenario.taskResults[0].presentations, 2); }),
    };
    EndWithEscape(script);
    Run(script);
    // The refused requests do not reach the record either.
    EXPECT_EQ(gCaptured.record.Presentations, 2);
}

// The first task has been judged correct and revealed, but not yet recorded, when the skip key
// arrives. Its result is dropped, so the record holds only the second task: Total 1, Incorrect 1.
TEST_F(Keys, SkipStartsTheNextTaskAtOnceAndRecordsNothing)
{
    Prepare();
    // Declared before the script because one step stores the picture and a later one compares it
    // with that of the new task.
    AnsiString first;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('T'),
        TickUntil([this] { return State() == TaskState::Revealed; }),
        Check([this, &first] { first = form->scenario.currentTask.item.picture; }),
        Key(vk::Add),
        Check([this, &first] {
            EXPECT_EQ(State(), TaskState::PictureShown);
            EXPECT_NE(form->scenario.currentTask.item.picture, first);
            EXPECT_TRUE(form->scenario.taskResults.empty());
        }),
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('N'),
        TickUntil([this] { return form->scenario.taskResults.size() == 1; }),
    };
    EndWithEscape(script);
    Run(script);
    EXPECT_EQ(gCaptured.record.Total, 1);
    EXPECT_EQ(gCaptured.record.Incorrect, 1);
}

TEST_F(Keys, PaceKeyOpensTheDialogAndItsChoiceDividesTheWaits)
{
    Prepare();
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key(vk::Multiply),
        Check([this] {
            // The training form is itself modal, so the dialog is recognised by being the active
            // modal form and a different one. The script goes on while the dialog is open.
            TForm* dialog = app.ActiveModalForm();
            ASSERT_NE(dialog, form);
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->GetComponentCount(); ++i) {
                // The cast gives null for components that are not radio buttons, and these are
                // passed over.
                auto* radio = dynamic_cast<TRadioButton*>(dialog->GetComponent(i));
                if (radio && radio->GetText() == "szybkie") {
                    TRect r = radio->ScreenBounds();
                    // Aims just inside the left edge at half the height, in screen coordinates, so
                    // the click hits the button wherever the dialog has been placed.
                    backend.PushClick(r.Left + 5, (r.Top + r.Bottom) / 2);
                }
            }
            // Queued after the click, so that the choice is made before Return closes the dialog.
            backend.PushKey(vk::Return);
        }),
        Check([this] {
            EXPECT_EQ(app.ActiveModalForm(), form);
            // The choice must reach both the running rules and the settings. The next wait shows
            // its effect: a wait shorter than the pace of 3 is divided down to 0.
            EXPECT_EQ(form->Rules().Pace(), 3);
            EXPECT_EQ(Settings().pace, 3);
        }),
        Key('T'),
        Check([this] { EXPECT_EQ(State(), TaskState::Judged); EXPECT_EQ(Countdown(), 0); }),
    };
    EndWithEscape(script);
    Run(script);
}

} // namespace
