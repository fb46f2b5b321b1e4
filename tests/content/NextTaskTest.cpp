#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "content/Scenario.h"
#include "tests/content/ScenarioEnv.h"

namespace {

constexpr int kBlocks = 44;

// Where an item came from, written into its picture as "b<block>i<item>".
struct Origin {
    int block = -1, item = -1;
};
Origin originOf(const CThisCwiczenie& task)
{
    Origin o;
    std::sscanf(task.item.picture.c_str(), "b%di%d", &o.block, &o.item);
    return o;
}

// The block the task selection must serve, worked out independently of it.
int expectedBlock(const CThisScenario& s)
{
    if (s.setsMode)
        return 16 + s.category;
    return s.settings.level <= 16 ? s.settings.level : s.settings.level + 11;
}

class NextTaskTest : public ScenarioEnv {
protected:
    void SetUp() override
    {
        ScenarioEnv::SetUp();
        s = std::make_unique<CThisScenario>();
    }
    void TearDown() override
    {
        s.reset();
        ScenarioEnv::TearDown();
    }

    // 44 blocks of sizeOf(b) items, each item with two parts (a text and a phrase).
    void fill(const std::function<int(int)>& sizeOf)
    {
        s->levels.clear();
        for (int b = 0; b < kBlocks; ++b) {
            CPoziom<CCwNomiga> level;
            for (int i = 0, n = sizeOf(b); i < n; ++i) {
                CCwNomiga item;
                item.picture = AnsiString(("b" + std::to_string(b) + "i" + std::to_string(i)).c_str());
                item.AddText("t");
                item.AddPhrase("p");
                level.Append(item);
            }
            s->levels.push_back(level);
        }
    }
    // One finished task, as the training form records it.
    void answer(bool correct)
    {
        CWyniki w;
        w.correct = correct;
        w.level = s->settings.level + 1;
        w.answerTime = 3.0 / 86400.0;
        s->AddTaskResult(w);
    }
    // n tasks drawn and answered; the items given, in order.
    std::vector<Origin> run(int n, bool correct)
    {
        std::vector<Origin> given;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(s->NextTask());
            given.push_back(originOf(s->currentTask));
            answer(correct);
        }
        return given;
    }

    std::unique_ptr<CThisScenario> s;
};

TEST_F(NextTaskTest, EachItemOfABlockOnceBeforeTheEvaluation)
{
    fill([](int) { return 5; });
    s->settings.level = 3;
    s->random.Seed(12345);
    for (int pass = 0; pass < 3; ++pass) {
        std::set<int> items;
        for (const Origin& o : run(5, true)) {
            EXPECT_EQ(o.block, 3 + pass);
            items.insert(o.item);
        }
        EXPECT_EQ(items, (std::set<int>{0, 1, 2, 3, 4})) << "pass " << pass;
        // No evaluation within the pass; the sixth call makes it before drawing.
        EXPECT_EQ(s->blockResults.size(), static_cast<size_t>(pass));
    }
    EXPECT_EQ(s->levelVerdict, LevelVerdict::Up);
    EXPECT_EQ(s->settings.level, 5);
}

TEST_F(NextTaskTest, TheUsedUpCallResetsTheIndicesAndMarks)
{
    fill([](int) { return 2; });
    s->lastItemIndex = 1;
    run(2, false);
    s->lastItemIndex = 1;
    ASSERT_TRUE(s->NextTask());  // level 0 fails: it stays, a new pass of block 0
    EXPECT_EQ(s->levelVerdict, LevelVerdict::Down);
    EXPECT_EQ(s->settings.level, 0);
    EXPECT_EQ(s->lastItemIndex, -1);
    int marked = 0;
    for (bool m : s->usedItems)
        marked += m;
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(s->usedItems[static_cast<size_t>(s->itemIndex)]);
}

struct BlockCase {
    bool setsMode;
    int level, category, block;
};

class ServingBlockTest : public NextTaskTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ServingBlockTest, TheBlockThatServesALevelOrACategory)
{
    const BlockCase& c = GetParam();
    fill([](int) { return 3; });
    s->setsMode = c.setsMode;
    s->settings.level = c.level;
    s->category = c.category;
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(originOf(s->currentTask).block, c.block);
    EXPECT_EQ(originOf(s->currentTask).item, s->itemIndex);
    EXPECT_GE(s->partIndex, 0);
    EXPECT_LT(s->partIndex, 2);
    EXPECT_EQ(s->currentTask.partsCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ServingBlockTest,
                         ::testing::Values(BlockCase{false, 0, 1, 0}, BlockCase{false, 16, 1, 16},
                                           BlockCase{false, 17, 1, 28}, BlockCase{false, 32, 1, 43},
                                           BlockCase{true, 0, 1, 17}, BlockCase{true, 0, 27, 43},
                                           BlockCase{true, 20, 0, 16}, BlockCase{true, 5, 12, 28}),
                         [](const ::testing::TestParamInfo<BlockCase>& p) {
                             const BlockCase& c = p.param;
                             return (c.setsMode ? "category" + std::to_string(c.category)
                                                : "level" + std::to_string(c.level)) +
                                    "_block" + std::to_string(c.block);
                         });

TEST_F(NextTaskTest, SetsModeMovesTheCategoryWithTheLevel)
{
    fill([](int) { return 3; });
    s->setsMode = true;
    s->category = 5;
    s->settings.level = 2;
    run(3, true);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->settings.level, 3);
    EXPECT_EQ(s->category, 6);
    EXPECT_EQ(originOf(s->currentTask).block, 22);

    answer(false);
    run(2, false);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->settings.level, 2);
    EXPECT_EQ(s->category, 5);
    EXPECT_EQ(originOf(s->currentTask).block, 21);

    // A kept level keeps the category.
    answer(true);
    run(1, true);
    run(1, false);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->levelVerdict, LevelVerdict::Stays);
    EXPECT_EQ(s->category, 5);
}

// Sets mode keeps the category within the sets 1 to 27 and the level within 1 to 33 (0 to 32
// here): a fall at the first set keeps the set, a rise at the top level keeps the level.
struct SetsBoundCase {
    const char* name;
    int category, level;
    bool correct;
    int wantCategory, wantLevel;
};

class SetsBoundTest : public NextTaskTest, public ::testing::WithParamInterface<SetsBoundCase> {};

TEST_P(SetsBoundTest, TheCategoryAndTheLevelStayInRange)
{
    const SetsBoundCase& c = GetParam();
    fill([](int) { return 3; });
    s->setsMode = true;
    s->category = c.category;
    s->settings.level = c.level;
    run(3, c.correct);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, c.wantCategory);
    EXPECT_EQ(s->settings.level, c.wantLevel);
    EXPECT_EQ(originOf(s->currentTask).block, 16 + c.wantCategory);
}

INSTANTIATE_TEST_SUITE_P(Bounds, SetsBoundTest,
                         ::testing::Values(SetsBoundCase{"fall_at_the_first_set", 1, 5, false, 1, 4},
                                           SetsBoundCase{"fall_at_the_first_set_and_level", 1, 0, false, 1, 0},
                                           SetsBoundCase{"fall_at_the_lowest_level", 6, 0, false, 6, 0},
                                           SetsBoundCase{"rise_at_the_top_level", 5, 32, true, 6, 32},
                                           SetsBoundCase{"rise_to_the_top_level", 5, 31, true, 6, 32},
                                           SetsBoundCase{"rise_to_the_last_set", 26, 32, true, 27, 32}),
                         [](const ::testing::TestParamInfo<SetsBoundCase>& i) { return std::string(i.param.name); });

TEST_F(NextTaskTest, TheEndsOfTheMaterial)
{
    fill([](int) { return 2; });

    // Level mode: rising from 32 to 33 ends the training in that call.
    s->settings.level = 32;
    run(2, true);
    EXPECT_FALSE(s->NextTask());
    EXPECT_EQ(s->settings.level, 33);
    EXPECT_EQ(s->levelVerdict, LevelVerdict::Up);

    // Sets mode: rising from category 27 ends it.
    s->TrainingReset();
    s->setsMode = true;
    s->category = 27;
    s->settings.level = 10;
    run(2, true);
    EXPECT_FALSE(s->NextTask());
    EXPECT_EQ(s->category, 28);

    // A level kept at the last block ends it too.
    s->TrainingReset();
    s->category = 3;
    s->settings.level = kBlocks - 1;
    run(2, true);
    EXPECT_FALSE(s->NextTask());
    EXPECT_EQ(s->levelVerdict, LevelVerdict::Up);
    EXPECT_EQ(s->settings.level, kBlocks - 1);
}

TEST_F(NextTaskTest, AuditoryPresentationsFollowTheBlock)
{
    fill([](int) { return 4; });
    struct {
        int level;
        bool association, auditoryAssociation, auditoryName;
        bool wantAssociation, wantName;
    } cases[] = {
        {5, true, true, false, true, false},    // block 5: as the settings say
        {12, true, true, false, false, true},   // block 12: the name only
        {12, false, false, false, false, true},
        {20, false, false, false, true, true},  // block 31: both
    };
    for (const auto& c : cases) {
        s->TrainingReset();
        s->settings.level = c.level;
        s->settings.association = c.association;
        s->settings.auditoryAssociation = c.auditoryAssociation;
        s->settings.auditoryName = c.auditoryName;
        ASSERT_TRUE(s->NextTask());
        EXPECT_EQ(s->settings.auditoryAssociation, c.wantAssociation) << "level " << c.level;
        EXPECT_EQ(s->settings.auditoryName, c.wantName) << "level " << c.level;
    }
    // Category 4 is block 20.
    s->TrainingReset();
    s->setsMode = true;
    s->category = 4;
    s->settings.auditoryAssociation = s->settings.auditoryName = false;
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(originOf(s->currentTask).block, 20);
    EXPECT_TRUE(s->settings.auditoryAssociation);
    EXPECT_TRUE(s->settings.auditoryName);
}

TEST_F(NextTaskTest, ABlockThatCannotBeDrawnFromIsGivenUp)
{
    // A block of 300 items never counts as used up; with all of them marked no draw finds one.
    fill([](int b) { return b == 4 ? kUsedItemMarks : 3; });
    s->settings.level = 4;
    s->usedItems.fill(true);
    s->lastItemIndex = 17;
    run(4, true);  // the block's results so far: the evaluation after giving up raises the level
    s->usedItems.fill(true);
    s->lastItemIndex = 17;
    CRandom before = s->random;
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->levelVerdict, LevelVerdict::Up);
    EXPECT_EQ(s->settings.level, 5);
    EXPECT_EQ(s->lastItemIndex, -1);
    EXPECT_EQ(originOf(s->currentTask).block, 5);
    // One draw, 1002 redraws, the draw in the new block and the part: 1005 in all.
    for (int i = 0; i < 1005; ++i)
        before.Draw();
    EXPECT_EQ(s->random.state, before.state);
    int marked = 0;
    for (bool m : s->usedItems)
        marked += m;
    EXPECT_EQ(marked, 1);

    // Giving up at level 0 with a failing block ends the training.
    fill([](int b) { return b == 0 ? kUsedItemMarks : 3; });
    s->TrainingReset();
    s->settings.level = 0;
    s->usedItems.fill(true);
    answer(false);
    EXPECT_FALSE(s->NextTask());
    EXPECT_EQ(s->levelVerdict, LevelVerdict::Down);
}

TEST_F(NextTaskTest, GivingUpInSetsModeMovesTheCategory)
{
    fill([](int b) { return b == 20 ? kUsedItemMarks : 3; });
    s->setsMode = true;
    s->category = 4;
    s->settings.level = 7;
    s->usedItems.fill(true);
    answer(false);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->settings.level, 6);
    EXPECT_EQ(s->category, 3);
    EXPECT_EQ(originOf(s->currentTask).block, 19);
}

TEST_F(NextTaskTest, GivingUpAtTheFirstSetKeepsIt)
{
    fill([](int b) { return b == 17 ? kUsedItemMarks : 3; });
    s->setsMode = true;
    s->category = 1;
    s->settings.level = 7;
    s->usedItems.fill(true);
    answer(false);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->settings.level, 6);
    EXPECT_EQ(s->category, 1);
    EXPECT_EQ(originOf(s->currentTask).block, 17);
}

TEST_F(NextTaskTest, EmptyBlocksAndItemsWithoutPartsDoNotDivideByZero)
{
    // An item with neither texts nor phrases: part position 0.
    fill([](int) { return 1; });
    s->levels[0].ItemAt(0) = CCwNomiga();
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->currentTask.partsCount, 0);
    EXPECT_EQ(s->partIndex, 0);

    // An empty block ends the training, with or without an evaluation first.
    fill([](int b) { return b == 7 ? 0 : 2; });
    s->TrainingReset();
    s->settings.thresholdDown = 0;  // an evaluation without answers keeps the level
    s->settings.level = 7;
    EXPECT_FALSE(s->NextTask());
    EXPECT_EQ(s->settings.level, 7);

    // A scenario with fewer blocks than the level needs: nothing to draw either.
    s->levels.resize(10);
    s->TrainingReset();
    s->settings.level = 20;
    EXPECT_FALSE(s->NextTask());
}

TEST_F(NextTaskTest, DrawsBeyondTheLastMarkEndTheTraining)
{
    // Positions from 300 on cannot be marked; a draw landing there ends the training.
    fill([](int b) { return b == 0 ? 1000 : 2; });
    int given = 0;
    while (s->NextTask()) {
        ASSERT_LT(s->itemIndex, kUsedItemMarks);
        ++given;
        ASSERT_LT(given, 1000);
    }
    EXPECT_GE(s->itemIndex, kUsedItemMarks);
}

// A training as the training form runs it: a task is drawn, must not repeat the one shown
// last, and gets a random judgement. Within one pass over a block no item comes twice, a pass
// that ends by being used up has given each item of its block once, and the next pass serves
// the block of the new level or category.
class Simulation {
public:
    Simulation(CThisScenario& s, unsigned judgeSeed) : s_(s), judge_(judgeSeed) {}

    int tasks = 0;        // tasks given
    int passes = 0;       // evaluations made
    bool ended = false;   // NextTask reported the end

    // Up to n more tasks, each judged correct with probability pCorrect.
    void Run(int n, double pCorrect)
    {
        std::bernoulli_distribution correct(pCorrect);
        for (int k = 0; k < n; ++k) {
            size_t closed = s_.blockResults.size();
            int blockBefore = expectedBlock(s_);
            if (!s_.NextTask()) {
                ended = true;
                return;
            }
            Origin o = originOf(s_.currentTask);
            if (s_.blockResults.size() != closed) {
                ++passes;
                EXPECT_EQ(static_cast<int>(pass_.size()), s_.levels[static_cast<size_t>(blockBefore)].Size())
                    << "the pass of block " << blockBefore << " ended early";
                pass_.clear();
            }
            EXPECT_EQ(o.block, expectedBlock(s_));
            EXPECT_TRUE(pass_.insert(o.item).second) << "item " << o.item << " of block " << o.block << " twice";
            EXPECT_NE(s_.itemIndex, s_.lastItemIndex);
            s_.lastItemIndex = s_.itemIndex;
            CWyniki w;
            w.correct = correct(judge_);
            w.level = s_.settings.level + 1;
            w.answerTime = 4.0 / 86400.0;
            s_.AddTaskResult(w);
            ++tasks;
        }
    }

private:
    CThisScenario& s_;
    std::mt19937 judge_;
    std::set<int> pass_;
};

TEST_F(NextTaskTest, SimulatedTrainingInLevelMode)
{
    std::mt19937 sizes(7);
    fill([&](int) { return static_cast<int>(sizes() % 12) + 1; });
    s->random.SeedFromClock();
    s->TrainingReset();
    Simulation sim(*s, 11);

    // 2,000 tasks of mixed answers wander over the levels without leaving them ...
    sim.Run(2000, 0.7);
    EXPECT_FALSE(sim.ended);
    EXPECT_EQ(sim.tasks, 2000);
    EXPECT_GT(sim.passes, 150);
    EXPECT_LT(s->settings.level, 33);

    // ... and correct answers from then on end the training exactly when level 33 is reached.
    sim.Run(2000, 1.0);
    EXPECT_TRUE(sim.ended);
    EXPECT_EQ(s->settings.level, 33);
    EXPECT_EQ(s->levelVerdict, LevelVerdict::Up);
}

TEST_F(NextTaskTest, SimulatedTrainingInSetsMode)
{
    std::mt19937 sizes(3);
    fill([&](int) { return static_cast<int>(sizes() % 12) + 1; });
    s->random.SeedFromClock();
    s->TrainingReset();
    s->setsMode = true;
    s->category = 1;
    s->settings.level = 0;
    Simulation sim(*s, 5);

    sim.Run(2000, 0.7);
    EXPECT_FALSE(sim.ended);
    EXPECT_EQ(sim.tasks, 2000);
    EXPECT_GE(s->category, 1);
    EXPECT_LE(s->category, 27);
    EXPECT_EQ(s->category - s->settings.level, 1);  // the category moves with the level

    sim.Run(2000, 1.0);
    EXPECT_TRUE(sim.ended);
    EXPECT_EQ(s->category, 28);
}

} // namespace
