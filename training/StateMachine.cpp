// The one-second tick of the training form, dispatched on the state of the current task; the
// Escape and Pause keys; and the feedback, time-outs and ends of a training.

#include <algorithm>
#include <cmath>

#include "content/Mytime.h"
#include "log/Log.h"
#include "platform/sys/Clock.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "platform/sound/PlaySound.h"
#include "training/NomigaFormMain.h"
#include "training/TaskRules.h"
#include "training/Texts.h"
#include "training/Widgets.h"
#include "platform/sys/TimeUnits.h"

using namespace training;

namespace {
// Verdict texts on the picture area.
constexpr int kVerdictFontSize = 40;
// TColor keeps red in the lowest byte and green in the next: 36 + 96 * 256 = 24612.
constexpr TColor kCorrectColour = static_cast<TColor>(24612);  // red 36, green 96, blue 0
constexpr TColor kWrongColour = static_cast<TColor>(8416);     // red 224, green 32, blue 0

// The time of day elapsed from `start` to `now`, across midnight when `now` is the earlier.
double ElapsedTimeOfDay(double start, double now)
{
    // 23:59 is 0.99931 of a day and 00:01 is 0.00069: the difference of -0.99861 plus 1 gives
    // 0.00139, two minutes.
    double elapsed = now - start;
    return elapsed < 0 ? elapsed + 1.0 : elapsed;
}

// `a` is longer than `b`, compared in whole milliseconds so that the rounding of date-time
// values never decides an equal time.
bool Longer(double a, double b) { return std::llround(a * kMillisecondsPerDay) > std::llround(b * kMillisecondsPerDay); }
} // namespace

// Sets the state together with its wait, which CountdownFor works out from n and the current pace.
// Code that assigns the state alone has to see to the countdown itself.
void TNomigaFormMain::setState(TaskState state, int n)
{
    scenario.currentTask.state = state;
    scenario.currentTask.countdown = CountdownFor(n, currentPace);
}

// Each tick runs the one branch of the current state. The waiting states count down and act when
// the countdown falls below zero, so a countdown of 2 goes 1, 0, -1 and acts on the third tick. A
// state set here is first handled on the next tick.
void TNomigaFormMain::TimerSecTimer(TObject*)
{
    CThisCwiczenie& t = scenario.currentTask;
    switch (t.state) {
    case TaskState::Answering:
        tickAnswering();
        break;
    case TaskState::Paused:
        scenario.AddPauseSecond(t);
        break;
    case TaskState::VerdictShown:
        if (--t.countdown < 0)
            RevealAnswer(kRevealTicks);
        break;
    case TaskState::Finished:
        tickTaskFinished();
        break;
    case TaskState::Judged:
        if (--t.countdown < 0)
            showVerdict();
        break;
    case TaskState::Revealed:
        --t.countdown;
        // The flag lets the name play on one tick of the reveal and not again on the following
        // ones.
        if (namePending && scenario.settings.auditoryName) {
            PlayName();
            namePending = false;
        }
        if (t.countdown < 0) {
            controlBar->RemoveVerdict();
            t.state = TaskState::Finished;
        }
        break;
    case TaskState::TimeOutConfirmed:
        tickTimeOutConfirmed();
        break;
    case TaskState::Ended:
        PCenter->Hide();
        if (--t.countdown < 0) {
            t.state = TaskState::Answering;
            Close();
        }
        break;
    case TaskState::Presenting:
    case TaskState::PictureShown:
        OpenAnswerPhase();
        break;
    case TaskState::IndependentOpening:
        t.StartTiming();
        if (--t.countdown < 0) {
            // From here the countdown is the wait until tickAnswering shows the Next button.
            setState(TaskState::Answering, kNextButtonTicks);
            journalFeed_.AnswerOpened(Now());
        }
        break;
    case TaskState::TimeOver:
        if (--t.countdown < 0)
            Close();
        break;
    case TaskState::LevelMessage:
        tickLevelMessage();
        break;
    case TaskState::Instruction:
        if (--t.countdown < 0) {
            firstTask = false;
            PCenter->Show();
            // A countdown as it stands, not a wait divided by the pace.
            t.countdown = kPresentingAfterInstructionCountdown;
            t.state = TaskState::Presenting;
        }
        break;
    default:
        break;
    }
}

// Time worked, as a fraction of a day: a start at 10:00, 10:30 now and 5 minutes of pauses give 25
// minutes. The end test and the status lines both rest on it.
double TNomigaFormMain::elapsedTraining() const
{
    return Now() - scenario.trainingStart - scenario.pauseTotal;
}

// trainingTime is in minutes: 20 becomes 1200 seconds.
double TNomigaFormMain::trainingLimit() const { return SecondsToTime(scenario.settings.trainingTime * 60); }

// Once the training time is over the open task is no longer timed here and does not time out;
// tickTaskFinished ends the training when the task has run through.
void TNomigaFormMain::tickAnswering()
{
    CThisCwiczenie& t = scenario.currentTask;
    const CThisProperties& s = scenario.settings;
    if (!trainingTimeOver()) {
        double reaction = SecondsToTime(s.reactionTime);
        // Time() carries no date, hence the midnight correction; the task's own pauses are taken
        // off.
        double answered = ElapsedTimeOfDay(t.taskStart, Time()) - t.pauseTime;
        if (!Longer(answered, reaction)) {
            // 5 of 20 seconds used leave 1 - 5/20 = 0.75 of the clock.
            float left = 1.0f - static_cast<float>(SecondsOfDay(answered)) / static_cast<float>(s.reactionTime);
            controlBar->SetClockFraction(left);
            if (!supervised() && --t.countdown < 0)
                controlBar->ShowButton(ControlKind::Next, true);
        } else {
            // The state stays Answering, so this branch runs again on later ticks until the state
            // changes: answerTimeRanOut has to bear repeated calls.
            t.timeExpired = 1;
            answerTimeRanOut();
        }
    }
    refreshStatusLines();
}

void TNomigaFormMain::refreshStatusLines()
{
    // Both lines leave out the training's whole pause time, as the end test does, so that the
    // time left reaches zero when the training time is over.
    double worked = std::max(elapsedTraining(), 0.0);
    double total = std::min(trainingLimit(), kOneHour);
    controlBar->SetInfoText(InfoLine::WorkTime, TimeToStr(worked));
    controlBar->SetInfoText(InfoLine::TimeLeft, TimeToStr(std::max(total - worked, 0.0)));
    // Levels are stored from 0 and shown from 1: level 2 reads 3.
    AnsiString level = scenario.setsMode ? "Kat." + IntToStr(scenario.category) : IntToStr(scenario.settings.level + 1);
    controlBar->SetInfoText(InfoLine::Level, level);
    controlBar->SetInfoText(InfoLine::LevelNumber, level);
    int correct = 0, incorrect = 0;
    scenario.CountBlockAnswers(correct, incorrect);
    controlBar->SetInfoText(InfoLine::Correct, IntToStr(correct));
    controlBar->SetInfoText(InfoLine::Wrong, IntToStr(incorrect));
}

// A supervised task gets the time-up button and, with auditory feedback, a sound; an unsupervised
// one gets only the Next button. The sound is synchronous and holds the tick, and
// timeoutSoundPending keeps it from repeating on later ticks.
void TNomigaFormMain::answerTimeRanOut()
{
    controlBar->HideClock();
    if (!supervised()) {
        controlBar->ShowButton(ControlKind::Next, true);
        return;
    }
    answerTimedOut = true;
    controlBar->ShowButton(ControlKind::TimeUp, true);
    controlBar->HideSpeaker();
    if (scenario.settings.auditoryFeedback && timeoutSoundPending) {
        scenario.archive.PlayWav(kTimeOutSound, SND_SYNC);
        timeoutSoundPending = false;
    }
}

// The order of the checks matters: the end of the training time goes before a level message, which
// is then not shown. A level message leaves recordTask and StartTask to tickLevelMessage;
// otherwise both run here. So each path records the task once.
void TNomigaFormMain::tickTaskFinished()
{
    CThisCwiczenie& t = scenario.currentTask;
    t.countdown = -1;
    t.state = TaskState::Answering;
    PCenter->Show();
    if (trainingTimeOver()) {
        // The task has run through: it counts, and the training ends after it.
        recordTask(TaskEnd::RanThrough);
        endTrainingTime();
        return;
    }
    if (scenario.settings.levelChangeFeedback && scenario.levelVerdict != LevelVerdict::None) {
        showLevelMessage();
        return;
    }
    recordTask(TaskEnd::RanThrough);
    StartTask();
}

void TNomigaFormMain::tickTimeOutConfirmed()
{
    if (--scenario.currentTask.countdown >= 0)
        return;
    PCenter->Show();
    controlBar->HideClock();
    hideJudgingButtons();
    RevealAnswer(kLongRevealTicks);
}

// Finishes what tickTaskFinished put off for the message: when the countdown has run out, the task
// is recorded and the next one started.
void TNomigaFormMain::tickLevelMessage()
{
    CThisCwiczenie& t = scenario.currentTask;
    // The message is no answer time.
    t.AddPauseTime(kOneSecond);
    PCenter->Hide();
    if (--t.countdown >= 0)
        return;
    t.state = TaskState::Answering;
    PCenter->Show();
    recordTask(TaskEnd::RanThrough);
    StartTask();
}

void TNomigaFormMain::showLevelMessage()
{
    PCenter->Hide();
    setState(TaskState::LevelMessage, kLevelMessageTicks);
    sizeMessageLine(messageLine1, GetClientHeight() / 3);
    switch (scenario.levelVerdict) {
    case LevelVerdict::Stays:
        messageLine1->Caption = kLevelStays;
        break;
    case LevelVerdict::Up:
        messageLine1->Caption = kLevelUp;
        break;
    case LevelVerdict::Down:
        messageLine1->Caption = kLevelDown;
        break;
    default:
        break;
    }
    // Cleared, or tickTaskFinished would take the same verdict for a new one after the next task.
    scenario.levelVerdict = LevelVerdict::None;
}

// The sound is played synchronously, so it is heard before the verdict text appears. Without
// visual feedback the state still lasts its ticks before the reveal.
void TNomigaFormMain::showVerdict()
{
    setState(TaskState::VerdictShown, kVerdictTicks);
    const CThisProperties& s = scenario.settings;
    bool correct = scenario.currentTask.correct;
    if (s.auditoryFeedback)
        scenario.archive.PlayWav(correct ? kCorrectSound : kWrongSound, SND_SYNC);
    if (!s.visualFeedback)
        return;
    LDobrzeZle->Caption = correct ? kCorrectVerdict : kWrongVerdict;
    LDobrzeZle->Font->Size = kVerdictFontSize;
    LDobrzeZle->Font->Color = correct ? kCorrectColour : kWrongColour;
    // The label has to size itself to its caption and font before it is placed by its measures:
    // with the photograph's top at 200 and a label height of 60, the top is (200 - 60) / 2 = 70.
    LDobrzeZle->AutoSize = true;
    // Centred in the band above the photograph, where the patient's eyes are.
    int top = std::max((photo->GetTop() - LDobrzeZle->GetHeight()) / 2, 0);
    LDobrzeZle->SetBounds((GetWidth() - LDobrzeZle->GetWidth()) / 2, top, LDobrzeZle->GetWidth(),
                          LDobrzeZle->GetHeight());
    LDobrzeZle->Show();
    LDobrzeZle->BringToFront();
    controlBar->ShowButton(ControlKind::TimeUp, false);
    controlBar->ShowVerdict(correct ? VerdictKind::Correct : VerdictKind::Wrong);
}

// Leaves the message on the screen; the timer closes the form when the Ended countdown has run
// out, and Escape closes it sooner.
void TNomigaFormMain::endNoNextTask()
{
    controlBar->ShowVerdict(VerdictKind::None);
    sizeMessageLine(messageLine1, GetClientHeight() / 3 - 40);
    showMessage(kEndText, "");
    PCenter->Hide();
    setState(TaskState::Ended, kEndMessageTicks);
    taskClosed = true;
}

void TNomigaFormMain::endTrainingTime()
{
    PCenter->Hide();
    controlBar->ShowVerdict(VerdictKind::None);
    setState(TaskState::TimeOver, kEndMessageTicks);
    showMessage(kTimeOverText, "");
    taskClosed = true;
    // From now on Pause is ignored and Escape closes the form at once.
    trainingEnding = true;
}

// The first press shows the end message and lets the timer close the form; a press during that
// message closes it at once. recordAnsweredTask runs before either way out, and before setState
// overwrites the state of the task.
void TNomigaFormMain::escapePressed()
{
    userBreak = true;
    if (pauseSummary)
        pauseSummary->Hide();
    journalFeed_.AnswerBrokenOff();
    // What was judged counts, also when its verdict or reveal is still on the screen.
    recordAnsweredTask();
    if (scenarioLoadFailed || !controlBar || scenario.currentTask.state == TaskState::Ended || trainingEnding) {
        Close();
        return;
    }
    controlBar->ShowVerdict(VerdictKind::None);
    sizeMessageLines();
    showMessage(kEndText, "");
    PCenter->Hide();
    taskClosed = true;
    setState(TaskState::Ended, kEndMessageTicks);
}

// A toggle between Answering and Paused; in other states the key does nothing. State, countdown
// and message line are saved before the pause overwrites them, and are taken up again on resuming.
void TNomigaFormMain::pausePressed()
{
    if (trainingEnding || !controlBar)
        return;
    CThisCwiczenie& t = scenario.currentTask;
    if (t.state == TaskState::Answering) {
        TRN_RESULTS summary = scenario.SummarizeTraining();
        summary.LevelStart = levelAtStart;
        summary.LevelStop = scenario.settings.level + 1;
        pauseSummary->ShowSummary(summary, std::min(trainingLimit(), kOneHour));
        pauseSummary->BringToFront();
        t.pauses += 1;
        t.savedState = TaskState::Answering;
        t.savedCountdown = t.countdown;
        t.state = TaskState::Paused;
        t.SetPausedText(messageLine1->Caption);
        PCenter->Hide();
        sizeMessageLine(messageLine1, GetClientHeight() / 3 - 40);
        showMessage(kPauseText, "");
        controlBar->ShowVerdict(VerdictKind::None);
        journalFeed_.AnswerPaused(Now());
    } else if (t.state == TaskState::Paused) {
        pauseSummary->Hide();
        t.state = t.savedState;
        // The saved tick count is divided by the pace once more.
        t.countdown = CountdownFor(t.savedCountdown, currentPace);
        showMessage(t.pausedText, "");
        PCenter->Show();
        controlBar->RestoreControls(false);
        journalFeed_.AnswerResumed(Now());
    }
}

// A limit of 20 minutes is 1,200,000 ms: exactly that much is not yet over, one millisecond more
// is.
bool TNomigaFormMain::trainingTimeOver() const { return Longer(elapsedTraining(), trainingLimit()); }
