#pragma once
// What the host does with the kept trainings besides running new ones: the history table, the
// progress report and the CSV export, each for one patient or for the trainings under none.

#include <optional>
#include <ostream>
#include <string>

#include "host/Options.h"
#include "host/Patients.h"

// The history file of the patient, or of the trainings under no patient.
std::string HistoryFileOf(const std::optional<Patient>& patient);
// Writes the progress report of the patient's trainings in the period to `out` (empty: report.html
// in the patient's folder, or beside the history of no patient), readable by the user alone.
// `written` is the file's path. Warnings about unreadable history lines go to `warnings`.
bool WriteProgressReport(const std::optional<Patient>& patient, const ReportPeriod& period, const std::string& out,
                         std::string& written, std::string& error, std::ostream& warnings);
// The period of the report that "Postępy" writes: the last three months up to today.
ReportPeriod RecentPeriod();
// --history, --report or --export-csv: runs it and returns the exit status (0 done, 1 a file
// that cannot be read or written, 2 a patient that is not there).
int RunRecordsCommand(const HostOptions& options, std::ostream& out, std::ostream& err);
