// The task journal: every task of a training reported once, with its verdict, answer time and
// facts, the answer's course as events, and the rows agreeing with the results record.
#include "tests/training/TrainingFixture.h"

#include "tests/training/RecordingJournal.h"

using namespace trainingtest;

namespace {

// The callback is handed only the results record, so it reaches the current test's journal through
// this pointer. Prepare must set it before a training can end.
RecordingJournal* gJournal = nullptr;
void CaptureWithJournal(TRN_RESULTS* r)
{
    // The number of rows is noted at the moment the record arrives. If it equals the final number,
    // no row was reported afterwards.
    CaptureResults(r);
    gJournal->callbackSawRows = static_cast<int>(gJournal->rows.size());
}

class Journal : public TrainingTest {
protected:
    void Prepare(int reactionSeconds = 60)
    {
        WriteArchive(DefaultBlocks());
        MakeForm();
        CThisProperties& s = TimedNaming(true, reactionSeconds);
        s.auditoryFeedback = false;
        s.pointerInput = 1;
        form->journal = &journal;
        form->hostCallback = CaptureWithJournal;
        gJournal = &journal;
    }
    Step Open() { return TickUntil([this] { return State() == TaskState::Answering; }); }
    // Until the next task's answer opens after the current one was recorded or skipped.
    Step NextOpen(std::size_t rows)
    {
        // The state alone would not do, since it is the same for every open task; the row count
        // tells that the earlier ones are done with.
        return TickUntil([this, rows] { return State() == TaskState::Answering && journal.rows.size() == rows; });
    }
    // The rows count as the results record does, and were all reported before it came.
    void ExpectRowsAgreeWithRecord()
    {
        EXPECT_TRUE(journal.AgreesWith(gCaptured.record));
        EXPECT_EQ(journal.callbackSawRows, static_cast<int>(journal.rows.size()))
            << "every row is reported before the results";
    }
    RecordingJournal journal;
};

TEST_F(Journal, EveryTaskOnceWithItsVerdictTimeAndEvents)
{
    Prepare();
    std::deque<Step> script = {
        Open(), Ticks(3), Key('T'),                                        // 1: correct after 3 s
        NextOpen(1), Ticks(2), Key(vk::Pause), Ticks(5), Key(vk::Pause),   // 2: a pause of 5 s
        Ticks(1), Key('N'),                                                //    wrong after 3 s
        NextOpen(2), Ticks(1), Key(vk::Add),                               // 3: skipped
        Open(), Ticks(2),                                                  // 4: broken off
    };
    EndWithEscape(script);
    Run(script);

    // Each task is closed before its row is reported. The second number after "closed" is how it
    // ended: here 1 correct, 2 wrong, 5 skipped, 6 broken off.
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"started", "opened 1", "closed 1 1", "task 1", "opened 2", "paused 2",
                                        "resumed 2", "closed 2 2", "task 2", "opened 3", "closed 3 5", "task 3",
                                        "opened 4", "closed 4 6", "task 4"}));
    ASSERT_EQ(journal.rows.size(), 4u);
    struct Expected {
        JournalVerdict verdict;
        int answerMs;
    };
    // A tick is one second. The second task has 2 ticks before the pause and 1 after it, so 3000
    // ms; the 5 ticks of the pause do not count. Tasks without an answer have -1.
    const Expected expected[] = {{JournalVerdict::Correct, 3000},
                                 {JournalVerdict::Wrong, 3000},
                                 {JournalVerdict::Skipped, -1},
                                 {JournalVerdict::BrokenOff, -1}};
    for (std::size_t i = 0; i < 4; ++i) {
        const JournalTask& t = journal.rows[i].task;
        EXPECT_EQ(t.number, static_cast<int>(i + 1));
        EXPECT_EQ(t.verdict, expected[i].verdict) << i;
        EXPECT_EQ(t.answerMs, expected[i].answerMs) << i;
        EXPECT_EQ((std::vector<int>{t.block, t.level, t.categorySet}), (std::vector<int>{0, 1, 0}));
        EXPECT_EQ(t.kind, JournalTaskKind::Naming);
        EXPECT_EQ(t.hint, JournalHint::None);
        EXPECT_GE(t.drawnAt, VirtualClock::kDefaultStart);
    }
    // The facts of the item shown: its name, photograph and recordings.
    const auto& first = journal.rows[0];
    EXPECT_FALSE(first.word.empty());
    EXPECT_EQ(first.photo, "v:\\" + first.word + "0.jpg");
    // Only the start is compared: the word's own recording comes first, and others may follow
    // after the bar.
    EXPECT_EQ(first.recordings.rfind("w:\\" + first.word + ".wav|", 0), 0u) << first.recordings;
    EXPECT_LT(journal.rows[0].task.drawnAt, journal.rows[1].task.drawnAt);
    ExpectRowsAgreeWithRecord();
}

TEST_F(Journal, AfterTheAnswerTimeRanOut)
{
    // Inputs after the time-out: PDobrze and T count the answer as correct, M and PMinalCzas not.
    Prepare(2);
    std::deque<Step> script = {
        Open(), TickUntil([this] { return form->Rules().AnswerTimedOut(); }), ClickBar("PDobrze"),
        NextOpen(1), TickUntil([this] { return form->Rules().AnswerTimedOut(); }), Key('M'),
        NextOpen(2), TickUntil([this] { return form->Rules().AnswerTimedOut(); }), ClickBar("PMinalCzas"),
        NextOpen(3), TickUntil([this] { return form->Rules().AnswerTimedOut(); }), Key('T'),
        NextOpen(4),
    };
    EndWithEscape(script);
    Run(script);
    // The fifth task, open when Escape comes, may add a row of its own, so at least four are asked
    // for and the first four compared.
    ASSERT_GE(journal.rows.size(), 4u);
    const JournalVerdict expected[] = {JournalVerdict::Late, JournalVerdict::TimedOut, JournalVerdict::TimedOut,
                                       JournalVerdict::Late};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(journal.rows[i].task.verdict, expected[i]) << i;
        EXPECT_GE(journal.rows[i].task.answerMs, 1000) << i;
    }
    ExpectRowsAgreeWithRecord();
}

TEST_F(Journal, CategorySetWorkNamesTheSet)
{
    Prepare();
    // Set after Prepare, which makes the form that holds the scenario.
    form->scenario.setsMode = true;
    form->scenario.category = 2;
    std::deque<Step> script = {Open(), Key('T'), NextOpen(1)};
    EndWithEscape(script);
    Run(script);
    ASSERT_GE(journal.rows.size(), 1u);
    const auto& r = journal.rows[0];
    // In this work the row has level 0 and names the chosen set, 2, where ordinary naming has
    // level 1 and set 0.
    EXPECT_EQ((std::vector<int>{r.task.block, r.task.level, r.task.categorySet}), (std::vector<int>{18, 0, 2}));
    EXPECT_EQ(r.setName, "Owoce i warzywa");
}

TEST_F(Journal, NoJournalNoReports)
{
    Prepare();
    // Only the form lets go of the journal. gJournal still points to it, because the callback
    // counts its rows in this test too.
    form->journal = nullptr;
    // Nothing is reported, so the row list stays empty and the step for the second task waits for
    // 0 rows.
    std::deque<Step> script = {Open(), Key('T'), NextOpen(0)};
    EndWithEscape(script);
    Run(script);
    EXPECT_TRUE(journal.events.empty());
    // The training itself still counts the answered task; the second, open when Escape came, is
    // not in the total.
    EXPECT_EQ(gCaptured.record.Total, 1);
}

}  // namespace
