#pragma once
// JournalFeed: the training form's side of the task journal (platform/ui/TaskJournal.h). It
// keeps what the journal is told of the task being shown (its facts from the draw, the
// answer's opening, pauses and verdict) and reports each task once: when it is recorded, skipped
// or broken off. Without a journal it keeps nothing and reports nothing.
//
// The answer time is counted on the date-time values the form hands in (the clock in use), from
// the answer's opening to the verdict, with the pauses in between left out.

#include <cstdint>

#include "platform/text/AnsiString.h"
#include "platform/ui/TaskJournal.h"

namespace training {

// A task's facts as they are known when it is drawn; the texts Windows-1250.
struct DrawnTask {
    int32_t block = 0;
    int32_t level = 0;        // from 1; 0 in category-set work
    int32_t categorySet = 0;  // from 1; 0 outside category-set work
    AnsiString setName, word, photo, recordings;
    JournalTaskKind kind = JournalTaskKind::Naming;
    JournalHint hint = JournalHint::None;
};

// The verdict a recorded task carries in the results: correct or not, and whether its answer
// time ran out.
JournalVerdict RecordedVerdict(bool correct, bool timeExpired);

class JournalFeed {
public:
    // A training starts, reporting to `journal` (may be null): the tasks are numbered from 1.
    void Start(TaskJournal* journal);
    // The next task is drawn at `now`. A task still unreported is reported as skipped first.
    void TaskDrawn(const DrawnTask& task, double now);
    // The task's answer opens, pauses, resumes, is judged (the first verdict of an open answer
    // counts; later ones change nothing).
    void AnswerOpened(double now);
    void AnswerPaused(double now);
    void AnswerResumed(double now);
    void Judged(JournalVerdict verdict, double now);
    // The training ends while the answer is open: the answer closes now, without an answer time
    // (the task is reported when the training hands over its results).
    void AnswerBrokenOff();
    // The task is done with `verdict` after `plays` presentations: reported, once. An answer
    // still open closes with the same verdict. Nothing happens without a task unreported.
    void Done(JournalVerdict verdict, int32_t plays);
    bool TaskPending() const { return pending_; }

private:
    TaskJournal* journal_ = nullptr;
    int32_t number_ = 0;      // of the task drawn last
    bool pending_ = false;    // the task drawn last is still to be reported
    bool open_ = false;       // its answer is open (opened, no verdict yet)
    bool paused_ = false;
    DrawnTask task_;
    double drawnAt_ = 0;
    double openedAt_ = 0, pausedAt_ = 0, pausedDays_ = 0;
    int32_t answerMs_ = -1;   // at the verdict
};

} // namespace training
