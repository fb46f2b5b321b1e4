/*
 * Gathers task results in taskResults until CloseBlock turns them into one scored record in
 * blockResults; FinishTraining then folds those records into trainingResults. It reads closed
 * blocks only, so the last block has to be closed before it to be counted. SummarizeTraining
 * merges into a local record instead and includes the open block, which lets it run in the middle
 * of a training. Durations are fractions of a day, whereas MinTime, MaxTime and MeanTime are in
 * seconds.
 */
#include "content/Results.h"

#include "content/Mytime.h"
#include "platform/sys/Clock.h"
#include "platform/text/Numbers.h"
#include "platform/sys/TimeUnits.h"

namespace {
}

double NetAnswerTime(double startTimeOfDay, double nowTimeOfDay, double pauseTime)
{
    double elapsed = nowTimeOfDay - startTimeOfDay;
    // A start at 0.999 and an end at 0.001 differ by -0.998; the added day makes it 0.002, about
    // 173 s.
    if (elapsed < 0)
        elapsed += 1.0;  // the task started before midnight
    double net = elapsed - pauseTime;
    return SecondsOfDay(net) < 1 ? kOneSecond : net;
}

AnsiString ResultCountsText(const TRN_RESULTS& r)
{
    return "LevelStart=" + IntToStr(r.LevelStart) + ";LevelStop=" + IntToStr(r.LevelStop) + ";Correct=" +
           IntToStr(r.Correct) + ";Incorrect=" + IntToStr(r.Incorrect) + ";Total=" + IntToStr(r.Total) +
           ";TimeExp=" + IntToStr(r.TimeExp) + ";";
}

void CScenarioResults::ResetResults()
{
    trainingStart = Now();
    pauseTotal = 0.0;
    taskResults.clear();
    blockResults.clear();
    InitResults(trainingResults);
}

void CScenarioResults::InitResults(TRN_RESULTS& r) const
{
    r.StartTime = Now();
    r.CzasPracy = 0.0;
    r.PauseTime = 0.0;
    // Higher than the levels in use, so the first block merged replaces it with its own start
    // level.
    r.LevelStart = 100;
    r.LevelStop = 0;
    r.Correct = 0;
    r.Incorrect = 0;
    r.Total = 0;
    r.TimeExp = 0;
    r.Pauses = 0;
    r.Presentations = 0;
    r.Corrections = 0;
    r.Score = 0.0f;
    r.MinTime = 60.0f;
    r.MaxTime = 0.0f;
    r.MeanTime = 0.0f;
    r.Script = AnsiString();
    r.Props = AnsiString();
}

void CScenarioResults::AddTaskResult(const CWyniki& result) { taskResults.push_back(result); }

TRN_RESULTS CScenarioResults::SummarizeBlock() const
{
    TRN_RESULTS r{};
    InitResults(r);
    if (taskResults.empty())
        return r;
    r.LevelStart = taskResults.front().level;
    for (const CWyniki& w : taskResults) {
        r.CzasPracy += w.answerTime;
        r.PauseTime += w.pauseTime;
        if (w.correct) {
            r.Correct += 1;
            if (!w.timeExpired)
                r.MeanTime += static_cast<float>(SecondsOfDay(w.answerTime));
        } else {
            r.Incorrect += 1;
        }
        if (!w.timeExpired) {
            // SecondsOfDay drops the milliseconds, so an answer of 2.9 s enters the minimum and
            // maximum as 2.
            float s = static_cast<float>(SecondsOfDay(w.answerTime));
            if (s < r.MinTime)
                r.MinTime = s;
            if (s > r.MaxTime)
                r.MaxTime = s;
        }
        r.Total += 1;
        r.Pauses += w.pauses;
        r.Corrections += w.corrections;
        r.Presentations += w.presentations;
        r.TimeExp += w.timeExpired;
        // Overwritten by each task, so the level of the last one remains.
        r.LevelStop = w.level;
    }
    // Correct answers are summed but every answer in time is counted: wrong ones lower the mean.
    if (r.Total - r.TimeExp != 0)
        r.MeanTime = r.MeanTime / static_cast<float>(r.Total - r.TimeExp);
    return r;
}

TRN_RESULTS CScenarioResults::SummarizeTraining() const
{
    TRN_RESULTS r{};
    InitResults(r);
    for (const TRN_RESULTS& block : blockResults)
        MergeResults(r, block);
    if (!taskResults.empty())
        MergeResults(r, SummarizeBlock());
    // The merged sums cover the recorded tasks only; the training-wide figures replace them, so
    // that time outside those tasks counts too.
    r.PauseTime = pauseTotal;
    r.CzasPracy = Now() - trainingStart - pauseTotal;
    // A clock set back during the training could make the difference negative.
    if (r.CzasPracy < 0)
        r.CzasPracy = 0;
    return r;
}

void CScenarioResults::CloseBlock()
{
    // An empty block would divide by a Total of 0 below and would also count in the averages of
    // FinishTraining.
    if (taskResults.empty())
        return;
    TRN_RESULTS r = SummarizeBlock();
    // Each share is rounded to single precision before the score is formed from them.
    double total = r.Total;
    float e = static_cast<float>(r.Correct / total);
    float g = static_cast<float>(r.Corrections / total * 0.2);
    float l = static_cast<float>(r.TimeExp / total * 0.8);
    // Ranges from -100 (all wrong, no deductions) to 100 (all correct, no deductions). Ten tasks
    // with 9 correct, 2 corrections and 1 expired give 0.4 / (1 + 0.04 + 0.08) * 200, about 71.4.
    r.Score = static_cast<float>((e - 0.5) / (1.0 + g + l) * 200);
    blockResults.push_back(r);
    taskResults.clear();
}

void CScenarioResults::MergeResults(TRN_RESULTS& training, const TRN_RESULTS& block) const
{
    // Whether either record holds an answer given in time, i.e. real minimum and maximum times.
    bool trainingTimed = training.Total - training.TimeExp > 0;
    // Both flags have to be taken before the counts are added below, as training.Total would then
    // include the block already.
    bool blockTimed = block.Total - block.TimeExp > 0;

    training.CzasPracy += block.CzasPracy;
    training.PauseTime += block.PauseTime;
    // Keeps the lowest start level of the blocks, while LevelStop is that of the block merged
    // last, so blocks must be merged in order.
    if (block.LevelStart < training.LevelStart)
        training.LevelStart = block.LevelStart;
    training.LevelStop = block.LevelStop;
    training.Correct += block.Correct;
    training.Incorrect += block.Incorrect;
    training.Total += block.Total;
    training.TimeExp += block.TimeExp;
    training.Pauses += block.Pauses;
    training.Presentations += block.Presentations;
    training.Corrections += block.Corrections;
    training.Score += block.Score;        // averaged over the blocks by FinishTraining
    training.MeanTime += block.MeanTime;

    if (blockTimed && !trainingTimed) {
        // The training so far has no answer in time, so its minimum is only a placeholder
        // (60, or 1 after the rule below); the first block with real times sets both.
        training.MinTime = block.MinTime;
        training.MaxTime = block.MaxTime;
    } else {
        if (training.MinTime > block.MinTime)
            training.MinTime = block.MinTime;
        if (training.MaxTime < block.MaxTime)
            training.MaxTime = block.MaxTime;
    }
    // With expired tasks only, the minimum is still 60 and the maximum 0, so the minimum becomes
    // 1.
    if (training.MinTime > training.MaxTime)
        training.MinTime = 1.0f;
}

void CScenarioResults::FinishTraining(const std::function<AnsiString()>& propsText)
{
    for (const TRN_RESULTS& block : blockResults)
        MergeResults(trainingResults, block);
    // Blocks weigh the same whatever their number of tasks: mean times of 4 and 6 give 5.
    if (!blockResults.empty()) {
        float n = static_cast<float>(blockResults.size());
        trainingResults.MeanTime = trainingResults.MeanTime / n;
        trainingResults.Score = trainingResults.Score / n;
    }
    trainingResults.PauseTime = pauseTotal;
    // Pauses are included here, unlike in SummarizeTraining.
    trainingResults.CzasPracy = Now() - trainingStart;
    trainingResults.Props = propsText ? propsText() : AnsiString();
    // Keeps a second call from adding the same blocks again.
    blockResults.clear();
}

void CScenarioResults::AddPauseSecond(CBaseAktualneCw& task)
{
    pauseTotal += kOneSecond;
    task.pauseTime += kOneSecond;
}

void CScenarioResults::CountBlockAnswers(int& correct, int& incorrect) const
{
    // The arguments are overwritten, not added to; right after CloseBlock both come out as 0.
    correct = 0;
    incorrect = 0;
    for (const CWyniki& w : taskResults)
        (w.correct ? correct : incorrect) += 1;
}
