// How the rules of a training take an answer: the keys (the therapist's control panel sends the
// same ones) and the bar's judging clicks, the judgement and the reveal, and the result of each
// finished task.

#include <algorithm>

#include "content/Results.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Backend.h"
#include "training/TrainingRules.h"

namespace training {

namespace {
// Virtual-key codes of the letters the therapist judges with.
constexpr int kKeyD = 'D';
constexpr int kKeyM = 'M';
constexpr int kKeyN = 'N';
constexpr int kKeyT = 'T';
constexpr int kKeyZ = 'Z';
} // namespace

// --- keys ---

void TrainingRules::KeyDown(int key)
{
    CThisCwiczenie& t = scenario_.currentTask;
    const CThisProperties& s = scenario_.settings;
    if (key == vk::Escape) {
        escapePressed();
        return;
    }
    if (key == vk::Pause) {
        pausePressed();
        return;
    }
    if (trainingEnding_ || s.keysInput == 0 || t.state == TaskState::Paused || !view_.BarShown())
        return;

    // After a time-out Enter reveals the answer in whatever state the task is.
    if (key == vk::Return && !taskClosed_ && answerTimedOut_)
        revealed(kLongRevealTicks);

    switch (key) {
    case vk::Return:
    case kKeyD:
        if (t.state != TaskState::Answering)
            break;
        if (!supervised() || answerTimedOut_) {
            if (!answerTimedOut_)
                t.correct = true;
            revealed(kRevealTicks);
        } else {
            judged(true, kKeyJudgedTicks);
        }
        view_.HideSpeaker();
        break;
    case kKeyT:
        if (t.state == TaskState::Answering && supervised()) {
            judged(true, kKeyJudgedTicks);
            view_.HideSpeaker();
        }
        break;
    case kKeyN:
    case kKeyZ:
        if (t.state != TaskState::Answering)
            break;
        if (answerTimedOut_) {
            t.correct = false;
            revealed(kRevealTicks);
        } else if (supervised()) {
            judged(false, kKeyJudgedTicks);
            view_.HideSpeaker();
        }
        break;
    case kKeyM:
        if (t.state == TaskState::Answering && answerTimedOut_) {
            t.correct = false;
            revealed(kRevealTicks);
            view_.HideSpeaker();
        }
        break;
    case vk::Space:
        if (!answerTimedOut_)
            replayPressed();
        break;
    case vk::Multiply:
        paceKey();
        break;
    case vk::Add:
        // Skip: the task is not recorded. Once the training is ending (TaskState::Ended) there is
        // nothing to skip to: a new task would undo the user's Escape and clear its break mark.
        if (t.state != TaskState::Ended) {
            journalFeed_.Done(JournalVerdict::Skipped, t.presentations);
            StartTask();
        }
        break;
    default:
        break;
    }
}

void TrainingRules::escapePressed()
{
    userBreak_ = true;
    view_.HidePauseSummary();
    journalFeed_.AnswerBrokenOff();
    // What was judged counts, also when its verdict or reveal is still on the screen.
    recordAnsweredTask();
    if (!view_.BarShown() || scenario_.currentTask.state == TaskState::Ended || trainingEnding_) {
        view_.CloseScreen();
        return;
    }
    view_.ShowEndMessage(EndMessage::BrokenOff);
    taskClosed_ = true;
    setState(TaskState::Ended, kEndMessageTicks);
}

void TrainingRules::pausePressed()
{
    if (trainingEnding_ || !view_.BarShown())
        return;
    CThisCwiczenie& t = scenario_.currentTask;
    if (t.state == TaskState::Answering) {
        TRN_RESULTS summary = scenario_.SummarizeTraining();
        summary.LevelStart = levelAtStart_;
        summary.LevelStop = scenario_.settings.level + 1;
        t.pauses += 1;
        t.savedState = TaskState::Answering;
        t.savedCountdown = t.countdown;
        t.state = TaskState::Paused;
        t.SetPausedText(view_.MessageText());
        view_.ShowPause(summary, std::min(trainingLimit(), kOneHour));
        journalFeed_.AnswerPaused(Now());
    } else if (t.state == TaskState::Paused) {
        t.state = t.savedState;
        // The saved tick count is divided by the pace once more.
        t.countdown = CountdownFor(t.savedCountdown, pace_);
        view_.EndPause(t.pausedText);
        journalFeed_.AnswerResumed(Now());
    }
}

void TrainingRules::replayPressed()
{
    CThisCwiczenie& t = scenario_.currentTask;
    const CThisProperties& s = scenario_.settings;
    bool allowed = s.naming ? s.auditoryAssociation && t.presentations < s.associationPresentations
                            : s.repetition && t.presentations < s.repetitionPresentations;
    if (!allowed)
        return;
    view_.PresentAloud();
    t.StartTiming();
}

void TrainingRules::paceKey()
{
    int pace = view_.AskPace(pace_);
    // The dialog gives 1 to 3 for a current pace of 1 to 3; the waits are divided by it.
    if (pace < 1 || pace > 3)
        return;
    pace_ = pace;
    scenario_.settings.pace = pace;
}

// --- the bar's judging clicks ---

void TrainingRules::ClickCorrect()
{
    if (scenario_.currentTask.state != TaskState::Answering || scenario_.settings.pointerInput == 0 || !view_.BarShown())
        return;
    view_.HideSpeaker();
    if (supervised() && !answerTimedOut_) {
        judged(true, kClickJudgedTicks);
    } else {
        scenario_.currentTask.correct = true;
        revealed(kLongRevealTicks);
    }
}

void TrainingRules::ClickWrong()
{
    if (scenario_.currentTask.state != TaskState::Answering || scenario_.settings.pointerInput == 0 || !view_.BarShown())
        return;
    if (answerTimedOut_) {
        scenario_.currentTask.correct = false;
        revealed(kLongRevealTicks);
    } else {
        judged(false, kClickJudgedTicks);
        view_.HideSpeaker();
    }
}

void TrainingRules::ClickTimeUp()
{
    CThisCwiczenie& t = scenario_.currentTask;
    if (t.state != TaskState::Answering || scenario_.settings.pointerInput == 0 || !view_.BarShown())
        return;
    t.correct = false;
    journalFeed_.Judged(verdictNow(), Now());
    taskAnswered_ = true;
    view_.HideJudgingButtons();
    view_.HideSpeaker();
    // The answer is revealed on the next tick.
    t.state = TaskState::TimeOutConfirmed;
    t.countdown = kNextTickCountdown;
}

// --- judging ---

void TrainingRules::judged(bool correct, int ticks)
{
    scenario_.currentTask.correct = correct;
    journalFeed_.Judged(verdictNow(), Now());
    taskAnswered_ = true;
    view_.HideJudgingButtons();
    setState(TaskState::Judged, ticks);
}

void TrainingRules::revealed(int ticks)
{
    journalFeed_.Judged(verdictNow(), Now());
    taskAnswered_ = true;
    view_.HideJudgingButtons();
    revealAnswer(ticks);
}

void TrainingRules::revealAnswer(int ticks)
{
    setState(TaskState::Revealed, ticks);
    namePending_ = true;
    view_.ShowRevealedAnswer();
}

// The result is the same however the task ended; the end is for whoever follows single tasks.
void TrainingRules::recordTask(TaskEnd)
{
    const CThisCwiczenie& t = scenario_.currentTask;
    CWyniki w;
    w.pauses = t.pauses;
    w.corrections = std::min(t.corrections, scenario_.settings.maxCorrections);
    w.pauseTime = t.pauseTime;
    w.answerTime = NetAnswerTime(t.taskStart, Time(), t.pauseTime);
    w.correct = t.correct;
    w.timeExpired = t.timeExpired;
    w.level = scenario_.settings.level + 1;
    w.presentations = t.presentations;
    scenario_.AddTaskResult(w);
    journalFeed_.Done(verdictNow(), t.presentations);
    taskAnswered_ = false;
}

void TrainingRules::recordAnsweredTask()
{
    if (!taskAnswered_)
        return;
    // Past its reveal the task has run through; the level message only waits before the next.
    const TaskState state = scenario_.currentTask.state;
    recordTask(state == TaskState::Finished || state == TaskState::LevelMessage ? TaskEnd::RanThrough
                                                                                 : TaskEnd::CutShort);
}

} // namespace training
