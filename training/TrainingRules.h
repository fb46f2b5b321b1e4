#pragma once
// TrainingRules: the rules of a training, apart from the form that shows it. It keeps what the
// rules decide between ticks (the pace, whether the answer time ran out, whether the task is
// answered or closed, whether the training is ending or was broken off), runs the state machine
// of the current task (TaskState, content/AktualneCw.h) on the one-second tick, takes the
// patient's and the therapist's input (keys, the bar's judging clicks), judges, records each
// task's result, tells the task journal, and hands the training's results over at its end. What
// it decides is shown through a TrainingView (training/TrainingView.h).
//
// A state that waits sets its countdown to its wait (the k...Ticks of training/TaskRules.h) at
// the current pace; each tick first decrements the countdown and acts when it has become
// negative, so a countdown of c lasts c + 1 ticks.

#include "content/Scenario.h"
#include "module/abi.h"
#include "training/JournalFeed.h"
#include "training/TaskRules.h"
#include "training/TrainingView.h"

class TaskJournal;

namespace training {

// How a recorded task ended: it ran through its verdict and its reveal, or the training ended
// while they were still on the screen.
enum class TaskEnd {
    RanThrough,
    CutShort,
};

class TrainingRules {
public:
    TrainingRules(CThisScenario& scenario, TrainingView& view) : scenario_(scenario), view_(view) {}

    // --- the start and the end of a training ---
    // The training is shown: every training is the journal's (null: nobody's), also one that
    // closes at once without a task.
    void Open(TaskJournal* journal);
    // A training that cannot run (its scenario did not load) closes without a task.
    void CloseUnloaded();
    // The training starts at the settings' pace and level; the first task waits for the spoken
    // instruction.
    void Start();
    // The instruction, spoken when the feedback is, and the first task.
    bool StartFirstTask();
    // Draws and presents the next task; false when there is none and the training ends instead.
    bool StartTask();
    // The form closes: a training closed from outside while a task is open was broken off; what
    // was answered counts. The results then go to `callback` (may be null).
    void Closing(KWZ_RESULTS_CALLBACK callback);

    // --- input ---
    // The one-second tick.
    void Tick();
    // A key goes down (the therapist's control panel sends the same keys).
    void KeyDown(int key);
    // The bar's buttons: "PDobrze" and "PDalej", "PZle", "PMinalCzas".
    void ClickCorrect();
    void ClickWrong();
    void ClickTimeUp();
    // A tick of Presenting and PictureShown: opens the answer time when the countdown has run out.
    void TickPresenting();

    // --- what the rules hold ---
    int Pace() const { return pace_; }
    int LevelAtStart() const { return levelAtStart_; }
    bool FirstTask() const { return firstTask_; }
    bool AnswerTimedOut() const { return answerTimedOut_; }
    bool TimeoutSoundPending() const { return timeoutSoundPending_; }
    bool TaskClosed() const { return taskClosed_; }
    bool TrainingEnding() const { return trainingEnding_; }
    bool UserBreak() const { return userBreak_; }

private:
    // --- the tick ---
    void tickAnswering();
    void tickRevealed();
    void tickTaskFinished();
    void tickTimeOutConfirmed();
    void tickLevelMessage();
    // Elapsed training time (now less the start and the pause total), and the limit.
    double elapsedTraining() const;
    double trainingLimit() const;
    bool trainingTimeOver() const;
    void refreshStatusLines();
    // The state, waiting `ticks` at the current pace.
    void setState(TaskState state, int ticks);

    // --- keys ---
    void escapePressed();
    void pausePressed();
    void replayPressed();
    void paceKey();

    // --- feedback and ends ---
    void showVerdict();
    void answerTimeRanOut();
    void showLevelMessage();
    void endNoNextTask();
    void endTrainingTime();

    // --- judging ---
    // Sets the judgement and waits `ticks` in Judged for the verdict.
    void judged(bool correct, int ticks);
    // Hides the judging buttons and reveals the answer without a verdict.
    void revealed(int ticks);
    // Revealed, with the whole answer on the screen, for `ticks` at the current pace.
    void revealAnswer(int ticks);
    // The one place where a task's result is made and kept: the task has left its last state
    // (RanThrough), or the training ended during its verdict or reveal (CutShort).
    void recordTask(TaskEnd end);
    // At the end of a training: records the current task when it has its answer, cut short when
    // its verdict or reveal is still running. A task still open for its answer is not recorded.
    void recordAnsweredTask();
    void handOverResults(KWZ_RESULTS_CALLBACK callback);

    bool supervised() const { return scenario_.settings.supervised; }
    // The facts of the task just drawn, as the journal keeps them.
    DrawnTask drawnTask() const;
    // The verdict the task carries now, as the results will count it.
    JournalVerdict verdictNow() const;

    CThisScenario& scenario_;
    TrainingView& view_;
    JournalFeed journalFeed_;

    int pace_ = 1;                      // 1 slow, 2 normal, 3 fast
    int levelAtStart_ = 1;              // the level (from 1) the training started at
    bool firstTask_ = false;            // the first task waits for the spoken instruction
    bool answerTimedOut_ = false;       // the answer time ran out in supervised work
    bool timeoutSoundPending_ = false;  // the time-out sound may still play in this task
    bool namePending_ = false;          // the name is still to be played in the reveal
    bool taskClosed_ = false;           // no task is open for answers
    bool trainingEnding_ = false;       // the training time is over
    bool userBreak_ = false;            // Escape (or a close from outside) broke the training off
    // The current task has its answer (judged, or moved on by the patient) and is not recorded
    // yet: however the training ends from now on, the task counts.
    bool taskAnswered_ = false;
};

} // namespace training
