/*
 * Keeps the tasks a module reports during a training as rows, and passes the course of each answer
 * to the recorder and the trace. TrainingStarted empties the rows, TaskRecorded adds one per task,
 * and TakeRows hands them over and ends the training's journal. Recorder, trace and row calls go
 * through Guarded, which turns a std::exception into a line on stderr instead of passing it to the
 * module.
 */
#include "host/HostJournal.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "host/TaskRowJson.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"

namespace {
// A null text counts as empty; it must not reach std::string_view, which would read through the
// pointer.
std::string Text(const char* ansi) { return AnsiToUtf8(std::string_view(ansi ? ansi : "")); }

// A value the module sent that is none of the names falls back to the given one.
template <class To, class From>
To Known(From value, From first, From last, To fallback)
{
    int v = static_cast<int>(value);
    // The number itself is carried over, so both enums must give the same number to the same
    // meaning; a value outside first to last becomes the fallback.
    return v >= static_cast<int>(first) && v <= static_cast<int>(last) ? static_cast<To>(v) : fallback;
}

// Nothing may escape into the module's training loop.
template <class F>
void Guarded(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanta: the task journal could not keep a task: %s\n", e.what());
    }
}
} // namespace

TaskRow TaskRowOf(const JournalTask& t)
{
    TaskRow r;
    r.number = t.number;
    r.block = t.block;
    r.level = t.level;
    r.categorySet = t.categorySet;
    r.setName = Text(t.setName);
    r.word = Text(t.word);
    r.photo = Text(t.photo);
    r.recordings = Text(t.recordings);
    r.kind = Known(t.kind, JournalTaskKind::Naming, JournalTaskKind::Declension, TaskKind::Naming);
    r.hint = Known(t.hint, JournalHint::None, JournalHint::Caption, TaskHint::None);
    r.plays = t.plays;
    r.verdict = Known(t.verdict, JournalVerdict::Correct, JournalVerdict::BrokenOff, TaskVerdict::BrokenOff);
    // Every negative time becomes -1: -5 and -1 are stored alike.
    r.answerMs = t.answerMs < 0 ? -1 : t.answerMs;
    r.drawnAt = AnsiToUtf8(FormatDateTime("yyyy-mm-dd hh:nn:ss", t.drawnAt));
    return r;
}

void HostJournal::TrainingStarted()
{
    rows_.clear();
    started_ = true;
}

void HostJournal::answer(int32_t number, const char* step, const JournalVerdict* verdict)
{
    Guarded([&] {
        trace_.Write("answer", [&](JsonWriter& json) {
            json.Member("task", number).Key("step").Utf8(step);
            if (verdict)
                json.Key("verdict").Utf8(TaskVerdictName(
                    Known(*verdict, JournalVerdict::Correct, JournalVerdict::BrokenOff, TaskVerdict::BrokenOff)));
        });
    });
}

// The microphone's take follows the answer: started at its opening, paused with it, ended at the
// verdict.
void HostJournal::AnswerOpened(int32_t number)
{
    // The recorder has a Guarded of its own, here and in the three methods below: if it throws a
    // std::exception, the trace still gets its line.
    if (recorder_)
        Guarded([&] { recorder_->AnswerOpened(number); });
    answer(number, "opened");
}

void HostJournal::AnswerPaused(int32_t number)
{
    if (recorder_)
        Guarded([&] { recorder_->AnswerPaused(); });
    answer(number, "paused");
}

void HostJournal::AnswerResumed(int32_t number)
{
    if (recorder_)
        Guarded([&] { recorder_->AnswerResumed(); });
    answer(number, "resumed");
}

void HostJournal::AnswerClosed(int32_t number, JournalVerdict verdict)
{
    if (recorder_)
        Guarded([&] { recorder_->AnswerClosed(); });
    answer(number, "closed", &verdict);
}

void HostJournal::TaskRecorded(const JournalTask& task)
{
    Guarded([&] { rows_.push_back(TaskRowOf(task)); });
}

std::vector<TaskRow> HostJournal::TakeRows()
{
    started_ = false;
    return std::exchange(rows_, {});
}
