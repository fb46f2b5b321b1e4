/*
 * Checks how CScenarioResults folds single task results into block rows and those rows into one
 * training result. Tasks go in with AddTaskResult, CloseBlock turns them into a row of
 * blockResults, and FinishTraining folds the rows into trainingResults; SummarizeBlock and
 * SummarizeTraining give such figures without changing what is stored. The fixture runs on a
 * virtual clock, so time moves just when a test advances it. The last test covers NetAnswerTime,
 * which needs no fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/Mytime.h"
#include "content/Results.h"
#include "platform/sys/Clock.h"
#include "platform/text/Numbers.h"
#include "tests/support/InstalledUi.h"

namespace {

double Seconds(int s) { return SecondsToTime(s); }

CWyniki Task(int level, bool correct, int seconds, bool timedOut = false)
{
    CWyniki w;
    w.level = level;
    w.correct = correct;
    w.answerTime = Seconds(seconds);
    w.timeExpired = timedOut ? 1 : 0;
    return w;
}

class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override { results_.ResetResults(); }

    void Block(std::initializer_list<CWyniki> tasks)
    {
        for (const CWyniki& w : tasks)
            results_.AddTaskResult(w);
        results_.CloseBlock();
    }
    // Reads the score from the row just added at the back, then drops the rows so that several
    // calls in one test stay independent.
    float BlockScore(std::initializer_list<CWyniki> tasks)
    {
        Block(tasks);
        float s = results_.blockResults.back().Score;
        results_.blockResults.clear();
        return s;
    }

    // Members are built in this order and destroyed in reverse: time_ takes the address of clock_,
    // and results_ comes last so that the clock outlives it.
    VirtualClock clock_;
    InstalledUi time_{&clock_};
    CScenarioResults results_;
};

} // namespace

TEST_F(ResultsTest, BlockSummary)
{
    CWyniki paused = Task(3, false, 10);
    paused.pauses = 2;
    paused.pauseTime = Seconds(7);
    paused.presentations = 3;
    paused.corrections = 1;
    for (const CWyniki& w : {Task(3, true, 5), Task(3, true, 75), paused, Task(4, false, 30, true)})
        results_.AddTaskResult(w);

    int correct = -1, incorrect = -1;
    results_.CountBlockAnswers(correct, incorrect);
    EXPECT_EQ(correct, 2);
    EXPECT_EQ(incorrect, 2);

    TRN_RESULTS r = results_.SummarizeBlock();
    EXPECT_EQ(r.StartTime, clock_.Now());
    EXPECT_EQ(SecondsOfDay(r.CzasPracy), 120);
    EXPECT_EQ(SecondsOfDay(r.PauseTime), 7);
    EXPECT_EQ(r.LevelStart, 3);
    EXPECT_EQ(r.LevelStop, 4);
    EXPECT_EQ(r.Correct, 2);
    EXPECT_EQ(r.Incorrect, 2);
    EXPECT_EQ(r.Total, 4);
    EXPECT_EQ(r.TimeExp, 1);
    EXPECT_EQ(r.Pauses, 2);
    EXPECT_EQ(r.Presentations, 3);
    EXPECT_EQ(r.Corrections, 1);
    EXPECT_EQ(r.MinTime, 5.0f);
    EXPECT_EQ(r.MaxTime, 75.0f);
    // Correct answers summed, every answer in time counted: (5 + 75) / 3.
    EXPECT_EQ(r.MeanTime, 80.0f / 3.0f);
    EXPECT_EQ(r.Score, 0.0f);  // the summary has no score
    EXPECT_EQ(results_.taskResults.size(), 4u);
}

TEST_F(ResultsTest, EmptyBlockHasTheInitialValuesAndIsNeverClosed)
{
    TRN_RESULTS r = results_.SummarizeBlock();
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.LevelStop, 0);
    EXPECT_EQ(r.MinTime, 60.0f);
    EXPECT_EQ(r.MaxTime, 0.0f);
    EXPECT_EQ(r.Total, 0);
    results_.CloseBlock();
    EXPECT_TRUE(results_.blockResults.empty());
}

TEST_F(ResultsTest, LongAnswersAndAllTimedOutBlocks)
{
    Block({Task(1, true, 75)});
    EXPECT_EQ(results_.blockResults[0].MinTime, 60.0f);  // 75 s never lowers the start value
    EXPECT_EQ(results_.blockResults[0].MaxTime, 75.0f);

    results_.blockResults.clear();
    Block({Task(1, false, 30, true), Task(1, false, 30, true)});
    // The reference points into blockResults, so each use of it has to come before FinishTraining,
    // which empties that vector.
    const TRN_RESULTS& b = results_.blockResults[0];
    EXPECT_EQ(b.MinTime, 60.0f);
    EXPECT_EQ(b.MaxTime, 0.0f);
    EXPECT_EQ(b.MeanTime, 0.0f);
    EXPECT_EQ(b.TimeExp, 2);
    // With no correct answer and a time-out share of 1 the divisor is 1 + 0.8 = 1.8, giving about
    // -55.56; wrong answers given in time score -100.
    EXPECT_FLOAT_EQ(b.Score, (0.0 - 0.5) / 1.8 * 200);
    results_.FinishTraining({});
    EXPECT_EQ(results_.trainingResults.MinTime, 1.0f);  // 60 is above the maximum of 0
    EXPECT_EQ(results_.trainingResults.MaxTime, 0.0f);
}

// The blocks' shortest answers are 60 (the untouched start value), 5 and 7, so the training takes
// 5. The change to 1 s seen for a training of time-outs alone must not be made block by block, or
// 1 would win here.
TEST_F(ResultsTest, ATimedOutBlockDoesNotHideTheNextBlocksShortestAnswer)
{
    Block({Task(1, false, 30, true)});
    Block({Task(1, true, 5), Task(1, true, 9)});
    Block({Task(1, true, 7)});
    results_.FinishTraining({});
    EXPECT_EQ(results_.trainingResults.MinTime, 5.0f);
    EXPECT_EQ(results_.trainingResults.MaxTime, 9.0f);
}

TEST_F(ResultsTest, ScoreFromSinglePrecisionShares)
{
    EXPECT_EQ(BlockScore({Task(1, true, 3), Task(1, true, 4)}), 100.0f);
    EXPECT_EQ(BlockScore({Task(1, false, 3), Task(1, false, 4)}), -100.0f);
    // 5 of 7 correct, one time-out, one correction: the shares 5/7, 1/7 x 0.2 and 1/7 x 0.8 are
    // each rounded to single precision first, which gives 37.500004 rather than 37.5.
    CWyniki corrected = Task(1, true, 3);
    corrected.corrections = 1;
    // In exact numbers: (5/7 - 0.5) / (1 + 0.2/7 + 0.8/7) x 200 = 0.2142857 / 1.1428571 x 200 =
    // 37.5. The 0.2 belongs to the correction and the 0.8 to the time-out.
    float s = BlockScore({corrected, Task(1, true, 3), Task(1, true, 3), Task(1, true, 3), Task(1, true, 3),
                          Task(1, false, 3), Task(1, false, 9, true)});
    EXPECT_EQ(s, 37.500003814697266f);
    EXPECT_NE(s, 37.5f);
}

TEST_F(ResultsTest, TrainingMeansOverBlocksAndTheLowestStartLevel)
{
    // Scores 100, 0 and -50 from blocks of 1, 2 and 4 tasks; the level falls 5, 4, 3, then rises.
    Block({Task(5, true, 10)});
    Block({Task(4, true, 20), Task(4, false, 20)});
    Block({Task(3, true, 6), Task(3, false, 6), Task(3, false, 6), Task(3, false, 6)});
    Block({Task(4, true, 30)});  // score 100
    ASSERT_EQ(results_.blockResults.size(), 4u);
    EXPECT_EQ(results_.blockResults[2].Score, -50.0f);

    clock_.AdvanceSeconds(600);
    CThisCwiczenie task;
    // AddPauseSecond adds to the task's own pause and to the training's total alike, which is why
    // 3 s turn up in both places.
    for (int i = 0; i < 3; ++i)
        results_.AddPauseSecond(task);
    EXPECT_EQ(SecondsOfDay(task.pauseTime), 3);

    results_.FinishTraining([] { return AnsiString("Poziom=4"); });
    const TRN_RESULTS& t = results_.trainingResults;
    // The start level is the lowest over the blocks, 3, though the first ran at 5; the stop level
    // is that of the last block, 4, not the highest.
    EXPECT_EQ(t.LevelStart, 3);
    EXPECT_EQ(t.LevelStop, 4);
    EXPECT_EQ(t.Total, 8);
    EXPECT_EQ(t.Correct, 4);
    EXPECT_EQ(t.Incorrect, 4);
    EXPECT_FLOAT_EQ(t.Score, 150.0f / 4);  // plain mean over blocks
    // Block means are the correct answers' time over the number of answers in time: 10/1, 20/2,
    // 6/4 and 30/1, averaged without weighting by block size to 12.875.
    EXPECT_FLOAT_EQ(t.MeanTime, (10.0f + 10.0f + 1.5f + 30.0f) / 4);
    EXPECT_EQ(t.MinTime, 6.0f);
    EXPECT_EQ(t.MaxTime, 30.0f);
    // 600 s is the whole time since the start; the 3 s of pauses are not taken off here, while
    // SummarizeTraining does subtract them.
    EXPECT_EQ(SecondsOfDay(t.CzasPracy), 600);
    EXPECT_EQ(SecondsOfDay(t.PauseTime), 3);
    EXPECT_EQ(t.Props, "Poziom=4");
    EXPECT_TRUE(results_.blockResults.empty());
    EXPECT_EQ(ResultCountsText(t), "LevelStart=3;LevelStop=4;Correct=4;Incorrect=4;Total=8;TimeExp=0;");

    // A second run changes no count; only the times and the settings text are renewed.
    clock_.AdvanceSeconds(5);
    results_.AddPauseSecond(task);
    // The blocks are gone by now, so the counts have to come through from the first run. t refers
    // to the stored result and shows the renewed fields.
    results_.FinishTraining([] { return AnsiString("Poziom=5"); });
    EXPECT_EQ(t.Total, 8);
    EXPECT_FLOAT_EQ(t.Score, 150.0f / 4);
    EXPECT_EQ(SecondsOfDay(t.CzasPracy), 605);
    EXPECT_EQ(SecondsOfDay(t.PauseTime), 4);
    EXPECT_EQ(t.Props, "Poziom=5");
}

TEST_F(ResultsTest, TrainingSummaryOfTheClosedBlocksAndTheOpenOneChangesNothing)
{
    Block({Task(3, true, 4), Task(3, false, 6, true), Task(3, true, 5)});
    Block({Task(4, false, 7)});
    clock_.AdvanceSeconds(50);
    results_.pauseTotal = Seconds(8);
    // At the start of a block the training's figures stand all the same.
    TRN_RESULTS r = results_.SummarizeTraining();
    EXPECT_EQ(r.StartTime, clock_.Now());
    EXPECT_EQ(SecondsOfDay(r.CzasPracy), 42) << "the time since the start less the pauses";
    EXPECT_EQ(SecondsOfDay(r.PauseTime), 8);
    EXPECT_EQ((std::vector<int>{r.Correct, r.Incorrect, r.Total, r.TimeExp, r.LevelStart, r.LevelStop}),
              (std::vector<int>{2, 2, 4, 1, 3, 4}));

    results_.AddTaskResult(Task(5, true, 3));
    r = results_.SummarizeTraining();
    EXPECT_EQ((std::vector<int>{r.Correct, r.Total, r.LevelStop}), (std::vector<int>{3, 5, 5}));
    EXPECT_EQ(results_.blockResults.size(), 2u);
    EXPECT_EQ(results_.taskResults.size(), 1u);
    EXPECT_EQ(results_.trainingResults.Total, 0);
}

TEST_F(ResultsTest, MeanScoreOfThreeBlocksIs16_67)
{
    Block({Task(1, true, 2)});                                                         // 100
    Block({Task(1, true, 2), Task(1, false, 2)});                                      // 0
    Block({Task(1, true, 2), Task(1, false, 2), Task(1, false, 2), Task(1, false, 2)});  // -50
    results_.FinishTraining({});
    EXPECT_EQ(FormatFloat("0.00", results_.trainingResults.Score), "16,67");
}

TEST_F(ResultsTest, TrainingWithoutTasksAndTheHostsValues)
{
    TRN_RESULTS& t = results_.trainingResults;
    t.HostValue1 = 7;
    t.HostValue2 = -3;
    t.Percent = 99.0;
    t.UsrBreak = 1;
    clock_.AdvanceSeconds(42);
    results_.ResetResults();  // a second training: the host's values survive
    EXPECT_EQ(t.StartTime, clock_.Now());
    results_.CloseBlock();
    results_.FinishTraining({});
    EXPECT_EQ(t.HostValue1, 7);
    EXPECT_EQ(t.HostValue2, -3);
    EXPECT_EQ(t.Percent, 99.0);
    EXPECT_EQ(t.UsrBreak, 1);
    EXPECT_EQ(t.Total, 0);
    EXPECT_EQ(t.LevelStart, 100);
    EXPECT_EQ(t.LevelStop, 0);
    // With no block at all the start values stay; the change from 60 to 1 seen after a block of
    // time-outs does not happen.
    EXPECT_EQ(t.MinTime, 60.0f);
    EXPECT_EQ(t.MaxTime, 0.0f);
    EXPECT_EQ(t.MeanTime, 0.0f);
    EXPECT_EQ(t.Score, 0.0f);
    EXPECT_TRUE(t.Props.IsEmpty());
    EXPECT_TRUE(t.Script.IsEmpty());
}

TEST(NetAnswerTime, AtLeastOneSecondAndAcrossMidnight)
{
    double start = 10.0 / 24;
    // Compared exactly, as the one-second minimum is returned as such; the differences below go
    // through SecondsOfDay, since fractions of a day are seldom exact.
    EXPECT_EQ(NetAnswerTime(start, start + Seconds(0), 0), Seconds(1));
    EXPECT_EQ(NetAnswerTime(start, start + 0.9 / 86400, 0), Seconds(1));  // judged within the first second
    EXPECT_EQ(SecondsOfDay(NetAnswerTime(start, start + Seconds(12), Seconds(5))), 7);
    EXPECT_EQ(NetAnswerTime(start, start + Seconds(5), Seconds(5)), Seconds(1));
    // The start is 23:59:58 and the end 00:00:03, so the end is the smaller number; a day has to
    // be added, giving 2 + 3 = 5 s.
    EXPECT_EQ(SecondsOfDay(NetAnswerTime(1.0 - Seconds(2), Seconds(3), 0)), 5);
}
