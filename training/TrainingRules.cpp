// The rules of a training: its start and its end with the hand-over of the results, the
// one-second tick, dispatched on the state of the current task, and the feedback, time-outs
// and ends of a training. The answers are in TrainingAnswers.cpp.

#include "training/TrainingRules.h"

#include <algorithm>
#include <cmath>

#include "content/Mytime.h"
#include "content/Results.h"
#include "log/Log.h"
#include "platform/sys/Clock.h"
#include "platform/sys/TimeUnits.h"
#include "platform/sound/PlaySound.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "training/Texts.h"

namespace training {

namespace {
// The time of day elapsed from `start` to `now`, across midnight when `now` is the earlier.
double ElapsedTimeOfDay(double start, double now)
{
    double elapsed = now - start;
    return elapsed < 0 ? elapsed + 1.0 : elapsed;
}

// `a` is longer than `b`, compared in whole milliseconds so that the rounding of date-time
// values never decides an equal time.
bool Longer(double a, double b) { return std::llround(a * kMillisecondsPerDay) > std::llround(b * kMillisecondsPerDay); }
} // namespace

// --- the start and the end of a training ---

void TrainingRules::Open(TaskJournal* journal) { journalFeed_.Start(journal); }

void TrainingRules::CloseUnloaded()
{
    // The host still gets the record of a training without tasks, which ended by itself.
    scenario_.InitResults(scenario_.trainingResults);
    taskClosed_ = true;
    view_.CloseScreen();
}

void TrainingRules::Start()
{
    trainingEnding_ = false;
    pace_ = scenario_.settings.pace;
    levelAtStart_ = scenario_.settings.level + 1;
}

bool TrainingRules::StartFirstTask()
{
    firstTask_ = true;
    if (scenario_.settings.auditoryFeedback)
        view_.Play(kInstructionSound, SND_ASYNC);
    return StartTask();
}

bool TrainingRules::StartTask()
{
    CThisCwiczenie& t = scenario_.currentTask;
    // Nothing of the previous task stays.
    view_.ClearTask();
    timeoutSoundPending_ = true;
    // A task skipped with its answer given is not recorded.
    taskAnswered_ = false;

    if (!scenario_.NextTask() || scenario_.itemIndex == scenario_.lastItemIndex) {
        endNoNextTask();
        return false;
    }
    scenario_.lastItemIndex = scenario_.itemIndex;
    taskClosed_ = false;
    journalFeed_.TaskDrawn(drawnTask(), Now());
    view_.PresentTask();
    answerTimedOut_ = false;
    userBreak_ = false;

    const CThisProperties& s = scenario_.settings;
    if (s.auditoryName || s.auditoryAssociation || s.repetition) {
        if (firstTask_)
            setState(TaskState::Instruction, kInstructionTicks);
        else
            setState(TaskState::Presenting, kPresentingTicks);
    } else {
        setState(TaskState::PictureShown, kPictureTicks);
        // Without a message on the screen the picture opens at the next tick.
        if (view_.MessageText().IsEmpty())
            t.countdown = kNextTickCountdown;
    }
    return true;
}

void TrainingRules::Closing(KWZ_RESULTS_CALLBACK callback)
{
    // Closed from outside while a task is open (the window's close, the program asked to end):
    // the training was broken off, as with Escape. Every end of its own closes the task first.
    if (!taskClosed_)
        userBreak_ = true;
    recordAnsweredTask();
    handOverResults(callback);
}

void TrainingRules::handOverResults(KWZ_RESULTS_CALLBACK callback)
{
    TRN_RESULTS& r = scenario_.trainingResults;
    scenario_.CloseTraining();

    double percent = r.Correct >= scenario_.settings.minTasks ? 99.0 : 0.0;
    uint8_t usrBreak = userBreak_ ? 1 : 0;
    WriteLog(kLogTag, AnsiString(kCloseLine) + "Ekranow=" + IntToStr(r.Correct) + ";CzasPracy=" + TimeToStr(r.CzasPracy) +
                          ";Percent=" + FloatToStr(percent) + ";UsrBreak=" + IntToStr(usrBreak) +
                          ";Props=" + r.Props + "Script=" + r.Script + ";");

    // A second fold finds no blocks left; it renews only the duration and the settings text.
    scenario_.CloseTraining();
    WriteLog(kLogTag, AnsiString(kResultsLine) + ResultCountsText(r));

    r.Percent = percent;
    r.UsrBreak = usrBreak;
    // The task the end cut short, unrecorded, is the journal's last.
    journalFeed_.Done(JournalVerdict::BrokenOff, scenario_.currentTask.presentations);
    if (callback)
        callback(&r);
    scenario_.InitResults(r);
}

// --- the tick ---

void TrainingRules::setState(TaskState state, int ticks)
{
    scenario_.currentTask.state = state;
    scenario_.currentTask.countdown = CountdownFor(ticks, pace_);
}

void TrainingRules::Tick()
{
    CThisCwiczenie& t = scenario_.currentTask;
    switch (t.state) {
    case TaskState::Answering:
        tickAnswering();
        break;
    case TaskState::Paused:
        scenario_.AddPauseSecond(t);
        break;
    case TaskState::VerdictShown:
        if (--t.countdown < 0)
            revealAnswer(kRevealTicks);
        break;
    case TaskState::Finished:
        tickTaskFinished();
        break;
    case TaskState::Judged:
        if (--t.countdown < 0)
            showVerdict();
        break;
    case TaskState::Revealed:
        tickRevealed();
        break;
    case TaskState::TimeOutConfirmed:
        tickTimeOutConfirmed();
        break;
    case TaskState::Ended:
        view_.ShowPicture(false);
        if (--t.countdown < 0) {
            t.state = TaskState::Answering;
            view_.CloseScreen();
        }
        break;
    case TaskState::Presenting:
    case TaskState::PictureShown:
        TickPresenting();
        break;
    case TaskState::IndependentOpening:
        t.StartTiming();
        if (--t.countdown < 0) {
            setState(TaskState::Answering, kNextButtonTicks);
            journalFeed_.AnswerOpened(Now());
        }
        break;
    case TaskState::TimeOver:
        if (--t.countdown < 0)
            view_.CloseScreen();
        break;
    case TaskState::LevelMessage:
        tickLevelMessage();
        break;
    case TaskState::Instruction:
        if (--t.countdown < 0) {
            firstTask_ = false;
            view_.ShowPicture(true);
            // A countdown as it stands, not a wait divided by the pace.
            t.countdown = kPresentingAfterInstructionCountdown;
            t.state = TaskState::Presenting;
        }
        break;
    default:
        break;
    }
}

void TrainingRules::TickPresenting()
{
    CThisCwiczenie& t = scenario_.currentTask;
    const TaskState from = t.state;
    if (from == TaskState::Presenting && view_.MessageText().IsEmpty())
        view_.ShowPicture(true);
    if (--t.countdown >= 0)
        return;
    // From PictureShown the answer time counts from the moment the task was drawn.
    if (from == TaskState::Presenting)
        t.StartTiming();
    t.state = TaskState::Answering;
    if (supervised())
        journalFeed_.AnswerOpened(Now());
    else
        setState(TaskState::IndependentOpening,
                 from == TaskState::Presenting ? kOpeningAfterPresentingTicks : kOpeningTicks);
    view_.OpenAnswer(from);
}

double TrainingRules::elapsedTraining() const
{
    return Now() - scenario_.trainingStart - scenario_.pauseTotal;
}

double TrainingRules::trainingLimit() const { return SecondsToTime(scenario_.settings.trainingTime * 60); }

bool TrainingRules::trainingTimeOver() const { return Longer(elapsedTraining(), trainingLimit()); }

void TrainingRules::tickAnswering()
{
    CThisCwiczenie& t = scenario_.currentTask;
    const CThisProperties& s = scenario_.settings;
    if (!trainingTimeOver()) {
        double reaction = SecondsToTime(s.reactionTime);
        double answered = ElapsedTimeOfDay(t.taskStart, Time()) - t.pauseTime;
        if (!Longer(answered, reaction)) {
            float left = 1.0f - static_cast<float>(SecondsOfDay(answered)) / static_cast<float>(s.reactionTime);
            view_.ShowAnswerClock(left);
            if (!supervised() && --t.countdown < 0)
                view_.OfferNext();
        } else {
            t.timeExpired = 1;
            answerTimeRanOut();
        }
    }
    refreshStatusLines();
}

void TrainingRules::refreshStatusLines()
{
    // Both lines leave out the training's whole pause time, as the end test does, so that the
    // time left reaches zero when the training time is over.
    double worked = std::max(elapsedTraining(), 0.0);
    double total = std::min(trainingLimit(), kOneHour);
    view_.ShowStatusLines(worked, std::max(total - worked, 0.0));
}

void TrainingRules::answerTimeRanOut()
{
    view_.ShowTimeOut(supervised());
    if (!supervised())
        return;
    answerTimedOut_ = true;
    if (scenario_.settings.auditoryFeedback && timeoutSoundPending_) {
        view_.Play(kTimeOutSound, SND_SYNC);
        timeoutSoundPending_ = false;
    }
}

void TrainingRules::tickRevealed()
{
    CThisCwiczenie& t = scenario_.currentTask;
    --t.countdown;
    if (namePending_ && scenario_.settings.auditoryName) {
        view_.PlayName();
        namePending_ = false;
    }
    if (t.countdown < 0) {
        view_.RemoveVerdict();
        t.state = TaskState::Finished;
    }
}

void TrainingRules::tickTaskFinished()
{
    CThisCwiczenie& t = scenario_.currentTask;
    t.countdown = -1;
    t.state = TaskState::Answering;
    view_.ShowPicture(true);
    if (trainingTimeOver()) {
        // The task has run through: it counts, and the training ends after it.
        recordTask(TaskEnd::RanThrough);
        endTrainingTime();
        return;
    }
    if (scenario_.settings.levelChangeFeedback && scenario_.levelVerdict != LevelVerdict::None) {
        showLevelMessage();
        return;
    }
    recordTask(TaskEnd::RanThrough);
    StartTask();
}

void TrainingRules::tickTimeOutConfirmed()
{
    if (--scenario_.currentTask.countdown >= 0)
        return;
    view_.ShowTimeOutConfirmed();
    revealAnswer(kLongRevealTicks);
}

void TrainingRules::tickLevelMessage()
{
    CThisCwiczenie& t = scenario_.currentTask;
    // The message is no answer time.
    t.AddPauseTime(kOneSecond);
    view_.ShowPicture(false);
    if (--t.countdown >= 0)
        return;
    t.state = TaskState::Answering;
    view_.ShowPicture(true);
    recordTask(TaskEnd::RanThrough);
    StartTask();
}

// --- feedback and ends ---

void TrainingRules::showLevelMessage()
{
    setState(TaskState::LevelMessage, kLevelMessageTicks);
    view_.ShowLevelMessage(scenario_.levelVerdict);
    scenario_.levelVerdict = LevelVerdict::None;
}

void TrainingRules::showVerdict()
{
    setState(TaskState::VerdictShown, kVerdictTicks);
    const CThisProperties& s = scenario_.settings;
    bool correct = scenario_.currentTask.correct;
    if (s.auditoryFeedback)
        view_.Play(correct ? kCorrectSound : kWrongSound, SND_SYNC);
    if (s.visualFeedback)
        view_.ShowVerdict(correct);
}

void TrainingRules::endNoNextTask()
{
    view_.ShowEndMessage(EndMessage::NoNextTask);
    setState(TaskState::Ended, kEndMessageTicks);
    taskClosed_ = true;
}

void TrainingRules::endTrainingTime()
{
    setState(TaskState::TimeOver, kEndMessageTicks);
    view_.ShowEndMessage(EndMessage::TimeOver);
    taskClosed_ = true;
    trainingEnding_ = true;
}

} // namespace training
