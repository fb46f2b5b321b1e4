// The host's task journal: the module's reports kept as task rows for the training that
// reported its start, and handed over once.
#include <gtest/gtest.h>

#include "host/HostJournal.h"
#include "host/TaskRowJson.h"

namespace {

TEST(HostJournal, ReportsBecomeRowsOfTheTrainingThatStarted)
{
    Trace trace;  // no file: nothing written
    HostJournal journal(trace);
    EXPECT_FALSE(journal.TrainingReported());

    JournalTask t;
    t.number = 1;
    t.block = 30;
    t.level = 20;
    t.setName = "";
    // The module's texts arrive as Windows-1250 bytes, and the rows must hold them as UTF-8.
    t.word = "\xBF\xF3\xB3w";  // "żółw" in Windows-1250
    t.photo = "v:\\\xBF\xF3\xB3w.jpg";
    t.recordings = "w:\\a.wav|w:\\b.wav";
    t.kind = JournalTaskKind::Declension;
    t.hint = JournalHint::FirstLetter;
    t.plays = 2;
    t.verdict = JournalVerdict::Late;
    t.answerMs = 4250;
    // The whole part counts days and the fraction is the time of day: 10.5 / 24 is half past ten.
    t.drawnAt = 46388.0 + 10.5 / 24.0;  // 2027-01-01 10:30:00
    journal.TaskRecorded(t);  // before the start: another training's
    journal.TrainingStarted();
    journal.TaskRecorded(t);
    t.number = 2;
    // Values out of range are mapped, not dropped: the unknown verdict becomes BrokenOff and the
    // negative time -1, so the task still has its row.
    t.verdict = static_cast<JournalVerdict>(99);  // a value no module sends
    t.answerMs = -7;
    journal.TaskRecorded(t);

    EXPECT_TRUE(journal.TrainingReported());
    std::vector<TaskRow> rows = journal.TakeRows();
    // Three reports were made but two rows come out, as the one before TrainingStarted is ignored.
    ASSERT_EQ(rows.size(), 2u);
    const TaskRow& r = rows[0];
    EXPECT_EQ(r.word, "żółw");
    EXPECT_EQ(r.photo, "v:\\żółw.jpg");
    EXPECT_EQ(r.recordings, "w:\\a.wav|w:\\b.wav");
    EXPECT_EQ((std::vector<int>{r.number, r.block, r.level, r.categorySet, r.plays, r.answerMs}),
              (std::vector<int>{1, 30, 20, 0, 2, 4250}));
    EXPECT_EQ(r.kind, TaskKind::Declension);
    EXPECT_EQ(r.hint, TaskHint::FirstLetter);
    EXPECT_EQ(r.verdict, TaskVerdict::Late);
    EXPECT_EQ(r.drawnAt, "2027-01-01 10:30:00");
    EXPECT_EQ(rows[1].verdict, TaskVerdict::BrokenOff);
    EXPECT_EQ(rows[1].answerMs, -1);

    // TakeRows also resets the started flag, so rows cannot pass to the next training.
    EXPECT_FALSE(journal.TrainingReported()) << "the next training reports its own start";
    EXPECT_TRUE(journal.TakeRows().empty());
}

TEST(TaskRowsAgree, CountsAsTheRecordDoes)
{
    auto rows = [](std::initializer_list<TaskVerdict> verdicts) {
        std::vector<TaskRow> out;
        for (TaskVerdict v : verdicts) {
            out.emplace_back();
            out.back().verdict = v;
        }
        return out;
    };
    using V = TaskVerdict;
    // Seven rows, of which the skipped and broken-off ones do not count. The other five are the
    // record's 5, which is also the sum of its first two numbers, 2 and 3.
    std::vector<TaskRow> mixed =
        rows({V::Correct, V::Late, V::Wrong, V::TimedOut, V::TimedOut, V::Skipped, V::BrokenOff});
    mixed[0].plays = 2;
    mixed[5].plays = 1;  // skipped: not in the record's presentations
    EXPECT_TRUE(TaskRowsAgree(mixed, {2, 3, 3, 5, 2}));
    // Each refused record differs from the matching one in one number, or in the next line by
    // swapping the first two, whose sum stays 5. The last has 3 plays, which would be right only
    // if the skipped task's play counted.
    EXPECT_FALSE(TaskRowsAgree(mixed, {2, 3, 3, 6, 2}));
    EXPECT_FALSE(TaskRowsAgree(mixed, {3, 2, 3, 5, 2}));
    EXPECT_FALSE(TaskRowsAgree(mixed, {2, 3, 2, 5, 2}));
    EXPECT_FALSE(TaskRowsAgree(mixed, {2, 3, 3, 5, 3}));
    EXPECT_TRUE(TaskRowsAgree({}, {}));
    EXPECT_TRUE(TaskRowsAgree(rows({V::Skipped, V::BrokenOff}), {}));
}

}  // namespace
