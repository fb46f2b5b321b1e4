#pragma once
// The trace of a run: one JSON object a line, each with "time" (seconds since the host started,
// on the clock in use: virtual when headless) and "event", then the event's own members:
//
//   init     result, title                 InitializeScriptForms returned
//   start    first, second                 a training starts
//   sound    bytes, hash, seconds, synchronous
//   dialog   caption, text                 a message dialog was shown
//   results  every field of the record     the module's callback
//   end      result                        ShowExerForm returned
//   shot     file                          a screenshot was written
//   dump     file                          a control-tree dump was written
//   answer   task, step, verdict            the module's journal: a task's answer "opened",
//                                          "paused", "resumed" or "closed" (with its verdict)
//   note     file                          the therapist's note went into that history
//
// Without a file nothing is written.

#include <cstdio>
#include <functional>
#include <string>

#include "platform/backend/JsonWriter.h"

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Opens (truncates) the file; the time counts from now on the clock in use. False when it
    // cannot.
    bool Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    // Seconds since the start, to the microsecond.
    double Seconds() const;
    // One line: time, event, then whatever `members` writes into the object.
    void Write(const char* event, const std::function<void(JsonWriter&)>& members = {});

private:
    std::FILE* file_ = nullptr;
    double start_ = 0;
};
