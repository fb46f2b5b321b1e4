// A training ended in the middle of a task, by Escape, by the window's close or by the program
// being asked to end: a task that has its answer counts, whether its verdict or its reveal is
// still on the screen; a task still open for its answer does not; the record says the training
// was broken off. A training that had ended by itself is not broken off by the close after it.
#include "tests/training/TrainingFixture.h"

#include "tests/training/RecordingJournal.h"

using namespace trainingtest;

namespace {

// Where the first task (or, for the level message, the fourth) is when the training ends.
struct Moment {
    const char* what;
    int key;              // the answer given, 0 for none
    TaskState state;      // ticked until the task is in this state
    int total, correct, timeExpired;  // what the record counts
};

// How the training ends.
struct End {
    const char* what;
    int kind;  // 0 Escape, 1 the window's close, 2 the program asked to end
};

void PrintTo(const Moment& m, std::ostream* os) { *os << m.what; }
void PrintTo(const End& e, std::ostream* os) { *os << e.what; }

class BrokenOff : public QuietTrainingTest, public ::testing::WithParamInterface<std::tuple<Moment, End>> {};

TEST_P(BrokenOff, WhatWasAnsweredCountsAndTheRecordSaysBrokenOff)
{
    const Moment m = std::get<0>(GetParam());
    const End e = std::get<1>(GetParam());
    Prepare(DefaultBlocks());
    Settings().levelChangeFeedback = true;
    Settings().reactionTime = 10;
    RecordingJournal journal;
    form->journal = &journal;
    std::deque<Step> script;
    if (m.state == TaskState::LevelMessage) {
        // A block of three answered; the level message comes after the first task of the next.
        for (int i = 0; i < 3; ++i) {
            script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
            script.push_back(Key('T'));
            script.push_back(TickUntil([this] { return State() != TaskState::Answering; }));
        }
    }
    script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
    if (m.timeExpired)
        script.push_back(TickUntil([this] { return BarShows("PMinalCzas"); }, 20));
    if (m.key)
        script.push_back(Key(m.key));
    script.push_back(TickUntil([this, &m] { return State() == m.state; }));
    if (e.kind == 0) {
        EndWithEscape(script);
    } else {
        script.push_back(e.kind == 1 ? CloseWindow() : Quit());
        script.push_back(Check([] { ADD_FAILURE() << "the training did not close"; }));
    }
    Run(script);

    const TRN_RESULTS& r = gCaptured.record;
    EXPECT_EQ(gCaptured.calls, 1);
    EXPECT_EQ(r.Total, m.total);
    EXPECT_EQ(r.Correct, m.correct);
    EXPECT_EQ(r.TimeExp, m.timeExpired);
    EXPECT_EQ(r.UsrBreak, 1);
    std::vector<std::string> closing = LogLinesStarting("Zamknięcie: ");
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_NE(closing[0].find(";UsrBreak=1;"), std::string::npos) << closing[0];
    std::vector<std::string> counts = LogLinesStarting("Ustawienia: ");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_NE(counts[0].find(";Total=" + std::to_string(m.total) + ";"), std::string::npos) << counts[0];
    // The task journal agrees: the task cut short has the verdict it counts with, or, without an
    // answer, is broken off.
    EXPECT_TRUE(journal.AgreesWith(r));
    ASSERT_FALSE(journal.rows.empty());
    bool answered = m.key != 0 && m.key != vk::Pause;
    EXPECT_EQ(journal.rows.back().task.verdict == JournalVerdict::BrokenOff, !answered);
    EXPECT_EQ(journal.events.back(), "task " + std::to_string(journal.rows.size()));
}

const Moment kMoments[] = {
    {"OpenForTheAnswer", 0, TaskState::Answering, 0, 0, 0},
    {"Paused", vk::Pause, TaskState::Paused, 0, 0, 0},
    {"JudgedVerdictPending", 'N', TaskState::Judged, 1, 0, 0},
    {"VerdictShown", 'N', TaskState::VerdictShown, 1, 0, 0},
    {"Revealed", 'T', TaskState::Revealed, 1, 1, 0},
    {"RevealedAfterTheTimeOut", 'M', TaskState::Revealed, 1, 0, 1},
    {"LevelMessage", 'T', TaskState::LevelMessage, 4, 4, 0},
};

const End kEnds[] = {{"Escape", 0}, {"WindowClosed", 1}, {"ProgramAskedToEnd", 2}};

INSTANTIATE_TEST_SUITE_P(MomentsAndEnds, BrokenOff,
                         ::testing::Combine(::testing::ValuesIn(kMoments), ::testing::ValuesIn(kEnds)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).what) + "_" + std::get<1>(test.param).what;
                         });

// The window closed while the end message of a training that ended by itself is on the screen.
class ClosedAfterItsEnd : public QuietTrainingTest {};

TEST_F(ClosedAfterItsEnd, MaterialUsedUpIsNotBrokenOff)
{
    Blocks blocks = DefaultBlocks();
    blocks[43] = {"1 Widzę kota (kot43)"};
    Prepare(blocks, 32);
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('T'),
        TickUntil([this] { return State() == TaskState::Ended; }),
        CloseWindow(),
    };
    Run(script);
    EXPECT_EQ(gCaptured.record.Total, 1);
    EXPECT_EQ(gCaptured.record.UsrBreak, 0);
}

TEST_F(ClosedAfterItsEnd, TrainingTimeOverIsNotBrokenOffAndItsLastTaskCounts)
{
    Prepare(DefaultBlocks());
    Settings().trainingTime = 1;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Ticks(60),
        Key('N'),
        TickUntil([this] { return State() == TaskState::TimeOver; }),
        Quit(),
    };
    Run(script);
    EXPECT_EQ(gCaptured.record.Total, 1);
    EXPECT_EQ(gCaptured.record.Incorrect, 1);
    EXPECT_EQ(gCaptured.record.UsrBreak, 0);
}

} // namespace
