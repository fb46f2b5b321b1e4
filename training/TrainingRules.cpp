// The rules of a training: the one-second tick, dispatched on the state of the current task;
// the keys and the bar's judging clicks; the feedback, time-outs and ends of a training; and
// the result of each finished task.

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
#include "platform/ui/Backend.h"
#include "training/Texts.h"

namespace training {

namespace {
// Virtual-key codes of the letters the therapist judges with.
constexpr int kKeyD = 'D';
constexpr int kKeyM = 'M';
constexpr int kKeyN = 'N';
constexpr int kKeyT = 'T';
constexpr int kKeyZ = 'Z';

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
