#pragma once
// The sections of the progress report, each made in a file of its own: the charts
// (ProgressCharts.cpp), the trainings' tables (ReportTrainings.cpp) and the words
// (ReportWords.cpp). ProgressReport.cpp puts them together.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/TrainingRows.h"

// A training of the report's period.
struct ReportTraining {
    const TrainingRow* row = nullptr;
    int number = 0;             // its place in the whole history, from 1
    std::optional<double> at;   // its day and time of day (none: a date that cannot be read)
};

// What the therapist changed before a training, numbered as the report lists the changes.
struct SettingsChange {
    const ReportTraining* training = nullptr;  // the training after the change
    int number = 0;
    std::vector<std::string> what;
};

// The four charts: share correct (with the thresholds), levels, the correct answers' times and
// the time-outs; a point a training with tasks, or with `byWeek` a week, marks at the changes.
std::string ChartsHtml(const std::vector<ReportTraining>& trainings, const std::vector<SettingsChange>& changes,
                       bool byWeek);

// The numbered list of the changes of settings.
std::string ChangesListHtml(const std::vector<SettingsChange>& changes);
// More changes than this are listed at the end of the report rather than under the charts.
inline constexpr std::size_t kChangesUnderCharts = 12;

// The table of trainings, a row each, with the therapist's notes.
std::string TrainingsTableHtml(const std::vector<ReportTraining>& trainings);
// The trainings summed up week by week (a long period).
std::string WeeksTableHtml(const std::vector<ReportTraining>& trainings);
// The first and the last ten trainings with tasks (fewer when there are fewer than twenty) side
// by side; empty below two.
std::string FirstAndLastHtml(const std::vector<ReportTraining>& trainings);

// Słowa, Do powtórki, Opanowane and the attempts by set and by kind, or a note that the
// trainings have no task rows (older records).
// With `recordings`, each attempt that has one gets it in the word table.
struct ReportRecordings;
std::string WordSectionsHtml(const std::vector<const TrainingRow*>& trainings, const ReportRecordings* recordings);
// The page's one script: sorts a `table.sortable` by the clicked column (its cells' `data-v`).
extern const char* const kSortScript;
// Its SHA-256 as the page's Content-Security-Policy names it: no other script can run.
extern const char* const kSortScriptHash;
