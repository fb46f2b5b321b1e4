#pragma once
// A task journal for the training tests: what the training told it, in order ("opened 1",
// "paused 1", "closed 1 2", "task 1" ...), and the rows with their texts in UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "module/abi.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/TaskJournal.h"

namespace trainingtest {

struct RecordingJournal : TaskJournal {
    struct Row {
        JournalTask task;
        std::string word, photo, recordings, setName;
    };
    void TrainingStarted() override { events.push_back("started"); }
    void AnswerOpened(int32_t n) override { events.push_back("opened " + std::to_string(n)); }
    void AnswerPaused(int32_t n) override { events.push_back("paused " + std::to_string(n)); }
    void AnswerResumed(int32_t n) override { events.push_back("resumed " + std::to_string(n)); }
    void AnswerClosed(int32_t n, JournalVerdict v) override
    {
        events.push_back("closed " + std::to_string(n) + " " + std::to_string(static_cast<int>(v)));
    }
    void TaskRecorded(const JournalTask& t) override
    {
        events.push_back("task " + std::to_string(t.number));
        rows.push_back({t, AnsiToUtf8(std::string_view(t.word)), t.photo, t.recordings,
                        AnsiToUtf8(std::string_view(t.setName))});
        rows.back().task.word = rows.back().task.photo = rows.back().task.recordings = rows.back().task.setName = "";
    }
    // The rows count as the record does: correct and late its Correct, wrong and timed out its
    // Incorrect, late and timed out its TimeExp, the four its Total, their plays its
    // Presentations.
    bool AgreesWith(const TRN_RESULTS& r) const
    {
        int correct = 0, incorrect = 0, timeouts = 0, total = 0, plays = 0;
        for (const Row& row : rows) {
            JournalVerdict v = row.task.verdict;
            bool right = v == JournalVerdict::Correct || v == JournalVerdict::Late;
            bool notRight = v == JournalVerdict::Wrong || v == JournalVerdict::TimedOut;
            correct += right;
            incorrect += notRight;
            timeouts += v == JournalVerdict::Late || v == JournalVerdict::TimedOut;
            total += right || notRight;
            plays += right || notRight ? row.task.plays : 0;
        }
        return correct == r.Correct && incorrect == r.Incorrect && timeouts == r.TimeExp && total == r.Total &&
               plays == r.Presentations;
    }
    std::vector<std::string> events;
    std::vector<Row> rows;
    int callbackSawRows = -1;  // the rows there were when the results callback ran
};

} // namespace trainingtest
