#pragma once
// The results of a training: one CWyniki per finished task, gathered into a TRN_RESULTS per
// block of tasks (between two level evaluations) and into the training's TRN_RESULTS, which is
// the record handed to the host. The scenario object carries these records and operations.

#include <cstdint>
#include <functional>
#include <vector>

#include "content/AktualneCw.h"
#include "module/abi.h"
#include "platform/text/AnsiString.h"

// The result of one task.
struct CWyniki {
    int32_t pauses = 0;          // times the training was paused during the task
    int32_t corrections = 0;     // the task's corrections, capped by the settings
    double pauseTime = 0.0;      // time spent paused during the task (days)
    double answerTime = 0.0;     // net time of the task (days), at least one second
    bool correct = false;        // the answer was judged correct
    int32_t timeExpired = 0;     // 1 when the answer time ran out
    int32_t level = 0;           // level (from 1) at which the task was given
    int32_t presentations = 0;   // auditory presentations played during the task
};

// A task's net answer time from the times of day at its start and now, less its pause time.
// Anything under one whole second counts as exactly one second. A task that runs over midnight
// (now earlier in the day than the start) is measured across it.
double NetAnswerTime(double startTimeOfDay, double nowTimeOfDay, double pauseTime);

// "LevelStart=..;LevelStop=..;Correct=..;Incorrect=..;Total=..;TimeExp=..;" of a record.
AnsiString ResultCountsText(const TRN_RESULTS& r);

class CScenarioResults {
public:
    std::vector<CWyniki> taskResults;       // the tasks of the current block
    std::vector<TRN_RESULTS> blockResults;  // the closed blocks of the training
    TRN_RESULTS trainingResults{};          // the training's record, handed to the host
    double trainingStart = 0.0;             // when the training started (date-time)
    double pauseTotal = 0.0;                // pause time of the training so far (days)

    // Starts a training: trainingStart is now, no pause time, no task or block results, and
    // trainingResults initialised (keeping the host's values, Percent and UsrBreak).
    void ResetResults();
    // StartTime now, counts, times and texts reset, LevelStart 100, MinTime 60; HostValue1,
    // HostValue2, Percent and UsrBreak are left as they are.
    void InitResults(TRN_RESULTS& r) const;
    void AddTaskResult(const CWyniki& result);
    // The summary of taskResults, without a score.
    TRN_RESULTS SummarizeBlock() const;
    // The training so far, as the pause summary shows it: every task recorded (the closed
    // blocks and the open one), the working time since the start less the pauses, the pause
    // time, StartTime now. Nothing of the training's records changes.
    TRN_RESULTS SummarizeTraining() const;
    // Turns taskResults (if any) into a scored block record and empties it.
    void CloseBlock();
    // Adds a block record into the training's record.
    void MergeResults(TRN_RESULTS& training, const TRN_RESULTS& block) const;
    // Folds blockResults into trainingResults: means of the blocks' scores and mean times, the
    // pause total, the length of the training, and `propsText()` as Props.
    void FinishTraining(const std::function<AnsiString()>& propsText);
    // One second of pause, for the training and for the task being paused.
    void AddPauseSecond(CBaseAktualneCw& task);
    // The tasks of the current block judged correct and not.
    void CountBlockAnswers(int& correct, int& incorrect) const;
};
