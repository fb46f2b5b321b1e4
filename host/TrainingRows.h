#pragma once
// The trainings of a history as rows for the report and the export: the members of each record
// the therapist reads, with the derived values (share of correct answers, times in seconds).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/PageState.h"
#include "host/TaskRow.h"

struct TrainingRow {
    std::string date;     // "yyyy-mm-dd hh:nn:ss"
    std::string uid;      // the training's own id, as the store keeps it (empty in older records)
    std::string module;
    std::string patient;  // empty: none
    int levelStart = 0, levelStop = 0;
    int correct = 0, incorrect = 0, total = 0;
    int timeouts = 0, pauses = 0, presentations = 0;
    double workSeconds = 0, pauseSeconds = 0;
    double meanTime = 0, minTime = 0, maxTime = 0;  // seconds
    double score = 0;
    bool brokenOff = false;
    std::vector<SettingsGroup> settings;  // the page in words, when the line has it
    std::vector<TaskRow> tasks;           // the training's tasks in their order (none in older records)
    std::string note;                     // the therapist's note on the training, empty: none

    bool HasTasks() const { return total > 0; }
    // Correct answers of all, in per cent (0 without tasks).
    double CorrectShare() const { return total > 0 ? 100.0 * correct / total : 0.0; }
    // "yyyy-mm-dd hh:nn" of the date.
    std::string Minute() const { return date.substr(0, 16); }
};

std::vector<TrainingRow> TrainingRows(const std::vector<nlohmann::json>& records);
// The row of one record.
TrainingRow TrainingRowOf(const nlohmann::json& record);
// A number with a decimal comma and at most `decimals` places ("12,5", "3", "-0,25").
std::string DecimalComma(double value, int decimals);
