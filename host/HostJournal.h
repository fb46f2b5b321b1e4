#pragma once
// The host's task journal: what the module reports of each task of a training (platform/ui/
// TaskJournal.h) kept as task rows (host/TaskRow.h) until the training's results come, so that
// the training and its tasks are stored in one go. The answer's course goes into the trace
// ("answer" lines: task, step "opened" | "paused" | "resumed" | "closed", and the verdict at
// "closed"), where what must follow the answer as it happens finds it; and the answer recorder,
// when one is set, takes the microphone's take of each answer along the same course.

#include <vector>

#include "host/AnswerRecorder.h"
#include "host/TaskRow.h"
#include "host/Trace.h"
#include "platform/ui/TaskJournal.h"

// The row of a reported task: texts made UTF-8, the moment it was drawn as "yyyy-mm-dd hh:nn:ss".
TaskRow TaskRowOf(const JournalTask& task);

class HostJournal : public TaskJournal {
public:
    explicit HostJournal(Trace& trace) : trace_(trace) {}

    void TrainingStarted() override;
    void AnswerOpened(int32_t number) override;
    void AnswerPaused(int32_t number) override;
    void AnswerResumed(int32_t number) override;
    void AnswerClosed(int32_t number, JournalVerdict verdict) override;
    void TaskRecorded(const JournalTask& task) override;

    // Whether the module reported the start of the training whose rows are kept (a module that
    // keeps no journal never does: its trainings have no task rows, rather than none).
    bool TrainingReported() const { return started_; }
    // The rows of the training reported since it started, handed over: none are left, and the
    // next training must report its start again.
    std::vector<TaskRow> TakeRows();

    // Where the answers are recorded while a training runs (not owned; null: nowhere).
    void SetRecorder(AnswerRecorder* recorder) { recorder_ = recorder; }

private:
    void answer(int32_t number, const char* step, const JournalVerdict* verdict = nullptr);

    Trace& trace_;
    std::vector<TaskRow> rows_;
    bool started_ = false;
    AnswerRecorder* recorder_ = nullptr;
};
