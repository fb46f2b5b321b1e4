#pragma once
// The history of trainings: one JSON object a line, appended after every training: "date" (the
// training's start as "yyyy-mm-dd hh:nn:ss"), "module" (the module's identifier), "title", for a
// patient's training "patient" (the name) and "patientId", then every field of the results record,
// and "settings", the page the training ended with in words; "tasks" and "note" are added by
// whoever has them. The record store keeps such records and hands them back; the history files
// of the old store (one line a record) are read when they are taken over.

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/PageState.h"
#include "host/TaskRow.h"
#include "module/abi.h"

struct Patient;

// The history line of one record (without the line end). `patient`, `settings` and `tasks` may
// be null; with `tasks` the line has the member "tasks" (host/TaskRowJson.h), an empty array
// for a training without any.
std::string HistoryLine(const TRN_RESULTS& results, const std::string& moduleId, const std::string& title,
                        const Patient* patient = nullptr, const std::vector<SettingsGroup>* settings = nullptr,
                        const std::vector<TaskRow>* tasks = nullptr);
// The therapist's note (UTF-8) as it is kept: control characters become blanks, blanks at the
// ends go; an empty result is no note.
std::string CleanNote(const std::string& note);
// A training time (in days, as the results record keeps it) as h:mm:ss.
std::string FormatDuration(double days);

// Every record of a history file, oldest first. A line that is no JSON object is skipped with a
// warning on `err` naming the file and the line. False when the file exists but cannot be read
// (a missing file is an empty history).
bool ReadHistory(const std::string& path, std::vector<nlohmann::json>& records, std::ostream& err);
// The same for the bytes of a history file named `path` in the warnings.
void ParseHistory(std::string_view bytes, const std::string& path, std::vector<nlohmann::json>& records,
                  std::ostream& err);
// The same, each record handed to `take` as it is read (to keep or to move from) and let go
// after it, so that a long history need not be held whole as JSON.
using HistoryRecordSink = std::function<void(nlohmann::json& record)>;
bool ReadHistoryEach(const std::string& path, const HistoryRecordSink& take, std::ostream& err);
void ParseHistoryEach(std::string_view bytes, const std::string& path, const HistoryRecordSink& take,
                      std::ostream& err);
// A member of a record, or `fallback` when it is missing, of another type or (for a number) out
// of the type's range: a damaged line gives no value rather than a wrong one.
template <class T>
T HistoryValue(const nlohmann::json& record, const char* key, T fallback)
{
    auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return fallback;
    if constexpr (std::is_arithmetic_v<T>) {
        if (!it->is_number())
            return fallback;
        double v = it->get<double>();
        if (!std::isfinite(v))
            return fallback;
        if constexpr (std::is_integral_v<T>) {
            if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
                v > static_cast<double>(std::numeric_limits<T>::max()))
                return fallback;
            if (it->is_number_float())
                return static_cast<T>(v);
        }
    }
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

// Prints the records as a table, oldest first; `where` names where they are kept.
void PrintHistory(const std::vector<nlohmann::json>& records, const std::string& where, std::ostream& out);
