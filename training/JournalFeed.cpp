/*
 * Follows one task at a time from its draw to its single report, telling the journal of each step
 * of the answer on the way. Three flags hold the state: whether the task is unreported, its answer
 * open, and that answer paused. A call that does not fit the state returns without effect, so
 * callers need not check first. The answer time is fixed at the verdict and waits there until Done
 * sends the report.
 */
#include "training/JournalFeed.h"

#include <algorithm>
#include <cmath>

#include "platform/sys/TimeUnits.h"

namespace training {

JournalVerdict RecordedVerdict(bool correct, bool timeExpired)
{
    if (correct)
        return timeExpired ? JournalVerdict::Late : JournalVerdict::Correct;
    return timeExpired ? JournalVerdict::TimedOut : JournalVerdict::Wrong;
}

void JournalFeed::Start(TaskJournal* journal)
{
    *this = JournalFeed();
    journal_ = journal;
    if (journal_)
        journal_->TrainingStarted();
}

void JournalFeed::TaskDrawn(const DrawnTask& task, double now)
{
    if (!journal_)
        return;
    // Must come before the number and the facts change, since the report is built from them.
    Done(JournalVerdict::Skipped, 0);
    ++number_;
    pending_ = true;
    open_ = paused_ = false;
    task_ = task;
    drawnAt_ = now;
    openedAt_ = pausedAt_ = pausedDays_ = 0;
    answerMs_ = -1;
}

void JournalFeed::AnswerOpened(double now)
{
    // A time of 0 or more means the answer was already judged, so it cannot open again. Without a
    // journal no task is ever pending, which keeps the calls below from a null pointer.
    if (!pending_ || open_ || answerMs_ >= 0)
        return;
    open_ = true;
    openedAt_ = now;
    journal_->AnswerOpened(number_);
}

void JournalFeed::AnswerPaused(double now)
{
    if (!open_ || paused_)
        return;
    paused_ = true;
    pausedAt_ = now;
    journal_->AnswerPaused(number_);
}

void JournalFeed::AnswerResumed(double now)
{
    if (!open_ || !paused_)
        return;
    paused_ = false;
    pausedDays_ += std::max(now - pausedAt_, 0.0);
    journal_->AnswerResumed(number_);
}

void JournalFeed::Judged(JournalVerdict verdict, double now)
{
    if (!open_)
        return;
    // Ends the running pause first, so that its length is in pausedDays_ for the subtraction
    // below.
    if (paused_)
        AnswerResumed(now);
    double days = std::max(now - openedAt_ - pausedDays_, 0.0);
    // Opened for 10 seconds with a 4-second pause gives 6000; the cap keeps the value within
    // int32_t.
    answerMs_ = static_cast<int32_t>(std::min(std::llround(days * kMillisecondsPerDay), 2000000000LL));
    open_ = false;
    journal_->AnswerClosed(number_, verdict);
}

void JournalFeed::AnswerBrokenOff()
{
    if (!open_)
        return;
    open_ = paused_ = false;
    journal_->AnswerClosed(number_, JournalVerdict::BrokenOff);
}

void JournalFeed::Done(JournalVerdict verdict, int32_t plays)
{
    if (!pending_)
        return;
    pending_ = false;
    if (open_) {
        open_ = paused_ = false;
        journal_->AnswerClosed(number_, verdict);
    }
    JournalTask t;
    t.number = number_;
    t.block = task_.block;
    t.level = task_.level;
    t.categorySet = task_.categorySet;
    t.setName = task_.setName.c_str();
    t.word = task_.word.c_str();
    t.photo = task_.photo.c_str();
    t.recordings = task_.recordings.c_str();
    t.kind = task_.kind;
    t.hint = task_.hint;
    t.plays = plays;
    t.verdict = verdict;
    t.answerMs = answerMs_;  // -1 unless the answer had its verdict
    t.drawnAt = drawnAt_;
    journal_->TaskRecorded(t);
}

} // namespace training
