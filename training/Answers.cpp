// How an answer is given and judged: the keys (the therapist's control panel sends the same
// ones), the buttons of the control bar, replay, the pace and skip keys, and the result of each
// finished task.

#include <algorithm>

#include "content/Results.h"
#include "platform/sys/Clock.h"
#include "training/NomigaFormMain.h"
#include "training/TaskRules.h"
#include "training/Texts.h"
#include "training/Widgets.h"

using namespace training;

namespace {
// Virtual-key codes of the letters the therapist judges with.
constexpr int kKeyD = 'D';
constexpr int kKeyM = 'M';
constexpr int kKeyN = 'N';
constexpr int kKeyT = 'T';
constexpr int kKeyZ = 'Z';
} // namespace

void TNomigaFormMain::FormKeyDown(TObject*, WORD& Key, TShiftState)
{
    CThisCwiczenie& t = scenario.currentTask;
    const CThisProperties& s = scenario.settings;
    const int key = Key;
    if (key == vk::Escape) {
        escapePressed();
        return;
    }
    if (key == vk::Pause) {
        pausePressed();
        return;
    }
    if (trainingEnding || s.keysInput == 0 || t.state == TaskState::Paused || !controlBar)
        return;

    // After a time-out Enter reveals the answer in whatever state the task is.
    if (key == vk::Return && !taskClosed && answerTimedOut)
        revealed(kLongRevealTicks);

    switch (key) {
    case vk::Return:
    case kKeyD:
        if (t.state != TaskState::Answering)
            break;
        if (!supervised() || answerTimedOut) {
            if (!answerTimedOut)
                t.correct = true;
            revealed(kRevealTicks);
        } else {
            judged(true, kKeyJudgedTicks);
        }
        controlBar->HideSpeaker();
        break;
    case kKeyT:
        if (t.state == TaskState::Answering && supervised()) {
            judged(true, kKeyJudgedTicks);
            controlBar->HideSpeaker();
        }
        break;
    case kKeyN:
    case kKeyZ:
        if (t.state != TaskState::Answering)
            break;
        if (answerTimedOut) {
            t.correct = false;
            revealed(kRevealTicks);
        } else if (supervised()) {
            judged(false, kKeyJudgedTicks);
            controlBar->HideSpeaker();
        }
        break;
    case kKeyM:
        if (t.state == TaskState::Answering && answerTimedOut) {
            t.correct = false;
            revealed(kRevealTicks);
            controlBar->HideSpeaker();
        }
        break;
    case vk::Space:
        if (!answerTimedOut)
            replayPressed();
        break;
    case vk::Multiply:
        paceKey();
        break;
    case vk::Add:
        // Skip: the task is not recorded. Once the training is ending (TaskState::Ended) there is nothing
        // to skip to: a new task would undo the user's Escape and clear its break mark.
        if (t.state != TaskState::Ended) {
            journalFeed_.Done(JournalVerdict::Skipped, t.presentations);
            StartTask();
        }
        break;
    default:
        break;
    }
}

void TNomigaFormMain::replayPressed()
{
    CThisCwiczenie& t = scenario.currentTask;
    const CThisProperties& s = scenario.settings;
    bool allowed = s.naming ? s.auditoryAssociation && t.presentations < s.associationPresentations
                            : s.repetition && t.presentations < s.repetitionPresentations;
    if (!allowed)
        return;
    PresentAloud();
    t.StartTiming();
}

void TNomigaFormMain::SpeakerClick(TObject*)
{
    const CThisProperties& s = scenario.settings;
    if (!controlBar || !(s.auditoryAssociation || s.repetition) ||
        scenario.currentTask.RecordingAt(scenario.partIndex).IsEmpty())
        return;
    PresentAloud();
    scenario.currentTask.StartTiming();
}

void TNomigaFormMain::paceKey()
{
    int pace = PaceDialog(this, currentPace);
    // The dialog gives 1 to 3 for a current pace of 1 to 3; the waits are divided by it.
    if (pace < 1 || pace > 3)
        return;
    currentPace = pace;
    scenario.settings.pace = pace;
}

void TNomigaFormMain::LTakClick(TObject*)
{
    if (scenario.currentTask.state != TaskState::Answering || scenario.settings.pointerInput == 0 || !controlBar)
        return;
    controlBar->HideSpeaker();
    if (supervised() && !answerTimedOut) {
        judged(true, kClickJudgedTicks);
    } else {
        scenario.currentTask.correct = true;
        revealed(kLongRevealTicks);
    }
}

void TNomigaFormMain::LNieClick(TObject*)
{
    if (scenario.currentTask.state != TaskState::Answering || scenario.settings.pointerInput == 0 || !controlBar)
        return;
    if (answerTimedOut) {
        scenario.currentTask.correct = false;
        revealed(kLongRevealTicks);
    } else {
        judged(false, kClickJudgedTicks);
        controlBar->HideSpeaker();
    }
}

void TNomigaFormMain::LMinalCzasClick(TObject*)
{
    CThisCwiczenie& t = scenario.currentTask;
    if (t.state != TaskState::Answering || scenario.settings.pointerInput == 0 || !controlBar)
        return;
    t.correct = false;
    journalFeed_.Judged(verdictNow(), Now());
    taskAnswered = true;
    hideJudgingButtons();
    controlBar->HideSpeaker();
    // The answer is revealed on the next tick.
    t.state = TaskState::TimeOutConfirmed;
    t.countdown = kNextTickCountdown;
}

void TNomigaFormMain::judged(bool correct, int n)
{
    scenario.currentTask.correct = correct;
    journalFeed_.Judged(verdictNow(), Now());
    taskAnswered = true;
    hideJudgingButtons();
    setState(TaskState::Judged, n);
}

void TNomigaFormMain::revealed(int n)
{
    journalFeed_.Judged(verdictNow(), Now());
    taskAnswered = true;
    hideJudgingButtons();
    RevealAnswer(n);
}

void TNomigaFormMain::hideJudgingButtons()
{
    controlBar->ShowButton(ControlKind::TimeUp, false);
    if (supervised()) {
        controlBar->ShowButton(ControlKind::Correct, false);
        controlBar->ShowButton(ControlKind::Wrong, false);
    } else {
        controlBar->ShowButton(ControlKind::Next, false);
    }
}

// The result is the same however the task ended; the end is for whoever follows single tasks.
void TNomigaFormMain::recordTask(TaskEnd)
{
    const CThisCwiczenie& t = scenario.currentTask;
    CWyniki w;
    w.pauses = t.pauses;
    w.corrections = std::min(t.corrections, scenario.settings.maxCorrections);
    w.pauseTime = t.pauseTime;
    w.answerTime = NetAnswerTime(t.taskStart, Time(), t.pauseTime);
    w.correct = t.correct;
    w.timeExpired = t.timeExpired;
    w.level = scenario.settings.level + 1;
    w.presentations = t.presentations;
    scenario.AddTaskResult(w);
    journalFeed_.Done(verdictNow(), t.presentations);
    taskAnswered = false;
}

void TNomigaFormMain::recordAnsweredTask()
{
    if (!taskAnswered)
        return;
    // Past its reveal the task has run through; the level message only waits before the next.
    const TaskState state = scenario.currentTask.state;
    recordTask(state == TaskState::Finished || state == TaskState::LevelMessage ? TaskEnd::RanThrough
                                                                                 : TaskEnd::CutShort);
}
