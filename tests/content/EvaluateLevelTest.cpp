/*
 * Runs a block of answers through EvaluateLevel and checks the verdict, the new level and the
 * record the block leaves behind. Each row of the table is one case: the test feeds in that many
 * right and wrong results, then compares what comes back. The separate test at the end steps the
 * level directly, without any answers, to show both ends of the range.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Properties.h"
#include "content/ScenarioBase.h"
#include "platform/sys/Clock.h"
#include "tests/support/InstalledUi.h"

namespace {

// Levels count from 0, so with 44 blocks the last one is 43.
constexpr int kBlocks = 44;

// The verdict and the result are separate: at either end of the range the verdict still says Up or
// Down, while the level stays and the result is false.
struct Case {
    const char* what;
    int up, down;
    int correct, total;
    int level;
    LevelVerdict verdict;
    int levelAfter;
    bool result;
};

// The share is rounded to a whole percent before it is compared: 159 of 200 is 79.5, becomes 80
// and rises, while 158 of 200 is 79 and stays. Reaching the upper threshold is enough to rise;
// only a share below the lower one falls, so exactly 60 stays.
const Case kCases[] = {
    {"80 % of 5 rises", 80, 60, 4, 5, 5, LevelVerdict::Up, 6, true},
    {"60 % of 5 stays", 80, 60, 3, 5, 5, LevelVerdict::Stays, 5, true},
    {"40 % of 5 falls", 80, 60, 2, 5, 5, LevelVerdict::Down, 4, true},
    {"8 of 10 rises", 80, 60, 8, 10, 5, LevelVerdict::Up, 6, true},
    {"7 of 10 stays", 80, 60, 7, 10, 5, LevelVerdict::Stays, 5, true},
    {"6 of 10 stays", 80, 60, 6, 10, 5, LevelVerdict::Stays, 5, true},
    {"5 of 10 falls", 80, 60, 5, 10, 5, LevelVerdict::Down, 4, true},
    {"159 of 200 (79.5 %) rises", 80, 60, 159, 200, 5, LevelVerdict::Up, 6, true},
    {"158 of 200 (79 %) stays", 80, 60, 158, 200, 5, LevelVerdict::Stays, 5, true},
    {"99.5 % against 100 rises", 100, 85, 199, 200, 5, LevelVerdict::Up, 6, true},
    {"85 % against 100/85 stays", 100, 85, 17, 20, 5, LevelVerdict::Stays, 5, true},
    {"84 % against 100/85 falls", 100, 85, 21, 25, 5, LevelVerdict::Down, 4, true},
    {"no answers count as 0 % and fall", 80, 60, 0, 0, 5, LevelVerdict::Down, 4, true},
    {"no answers stay with a lower threshold of 0", 80, 0, 0, 0, 5, LevelVerdict::Stays, 5, true},
    {"a failing block at level 0 stays and refuses", 80, 60, 1, 5, 0, LevelVerdict::Down, 0, false},
    {"a passing block at the last block stays and refuses", 80, 60, 5, 5, kBlocks - 1, LevelVerdict::Up, kBlocks - 1, false},
    {"a passing block below the last block rises to it", 80, 60, 5, 5, kBlocks - 2, LevelVerdict::Up, kBlocks - 1, true},
};

class EvaluateLevelTest : public ::testing::TestWithParam<Case> {
protected:
    VirtualClock clock_;
    InstalledUi time_{&clock_};
};

TEST_P(EvaluateLevelTest, VerdictLevelAndResult)
{
    const Case& c = GetParam();
    CBaseScenario s;
    CBaseProperties settings;
    settings.thresholdUp = c.up;
    settings.thresholdDown = c.down;
    settings.level = c.level;
    for (int i = 0; i < c.total; ++i) {
        CWyniki w;
        // The first c.correct answers are right and the rest wrong. With a total of 0 the loop
        // adds nothing, which gives the empty block.
        w.correct = i < c.correct;
        // Results carry the level counted from 1, the settings from 0: level 5 is recorded as 6,
        // and the block record below must show the same number.
        w.level = c.level + 1;
        w.answerTime = 2.0 / 86400.0;
        s.AddTaskResult(w);
    }

    EXPECT_EQ(s.EvaluateLevel(kBlocks, settings), c.result);
    EXPECT_EQ(s.levelVerdict, c.verdict);
    EXPECT_EQ(settings.level, c.levelAfter);
    // The block's results are closed into one block record (none for an empty block).
    EXPECT_TRUE(s.taskResults.empty());
    // An assertion that ends the test, because the lines below read the first record and must not
    // do so when there is none.
    ASSERT_EQ(s.blockResults.size(), c.total > 0 ? 1u : 0u);
    if (c.total > 0) {
        EXPECT_EQ(s.blockResults[0].Total, c.total);
        EXPECT_EQ(s.blockResults[0].Correct, c.correct);
        EXPECT_EQ(s.blockResults[0].LevelStart, c.level + 1);
    }
}

// Test names may hold only letters, digits and underscores, so the description with its spaces and
// percent signs cannot serve; the row's index does, starting with case0.
INSTANTIATE_TEST_SUITE_P(Thresholds, EvaluateLevelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return "case" + std::to_string(p.index); });

TEST(LevelSteps, UpToTheLastBlockAndDownToZero)
{
    CBaseProperties p;
    p.level = 42;
    EXPECT_TRUE(p.LevelUp(44));
    EXPECT_EQ(p.level, 43);
    // 43 is already the last of 44 blocks, so the step is refused and the level stays as it was;
    // LevelDown does the same at 0.
    EXPECT_FALSE(p.LevelUp(44));
    EXPECT_EQ(p.level, 43);
    p.level = 1;
    EXPECT_TRUE(p.LevelDown());
    EXPECT_EQ(p.level, 0);
    EXPECT_FALSE(p.LevelDown());
    EXPECT_EQ(p.level, 0);
}

} // namespace
