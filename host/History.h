#pragma once
// The history of trainings: one JSON object a line, appended after every training: "date" (the
// training's start as "yyyy-mm-dd hh:nn:ss"), "module" (the module's identifier), "title", for a
// patient's training "patient" (the name) and "patientId", then every field of the results record,
// and "settings", the page the training ended with in words. Trainings under no patient go to
// HistoryPath(), a patient's to the history file in the patient's folder. A training of a module
// that reports its tasks has them in "tasks", and the therapist's note on it is "note".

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
// Appends the line to the file with one write, creating the file and its folder (both readable by
// the user alone). False with the reason when it fails.
bool AppendHistory(const std::string& path, const std::string& line, std::string& error);
// The history line `line` (as HistoryLine made it) with the therapist's note (UTF-8) as its
// member "note": control characters become blanks, blanks at the ends go; an empty note is none.
std::string HistoryLineWithNote(const std::string& line, const std::string& note);
// Replaces the last line of the history file that is exactly `line` with `replacement`, the
// file replaced at once. False with the reason when the file cannot be read or written or the
// line is not in it.
bool ReplaceHistoryLine(const std::string& path, const std::string& line, const std::string& replacement,
                        std::string& error);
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

// Prints the history as a table, oldest first. Returns false when the file cannot be read at
// all (none yet is fine).
bool PrintHistory(const std::string& path, std::ostream& out, std::ostream& err);
