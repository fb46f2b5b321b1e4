#pragma once
// What the host does with the kept trainings besides running new ones: the history table, the
// progress report and the CSV export, each for one patient or for the trainings under none; and
// the patients' renaming and deletion from the command line.

#include <optional>
#include <ostream>
#include <string>

#include "host/Options.h"
#include "host/RecordStore.h"

// Where a report goes when no file is given: reports/ in the host's data folder, one file a
// patient (and one for the trainings under none).
std::string DefaultReportPath(const std::optional<Patient>& patient);
// Writes the progress report of the patient's trainings in the period to `out` (empty: the
// default path), readable by the user alone; never onto the database or into the data folder.
// `written` is the file's path.
bool WriteProgressReport(RecordStore& store, const std::optional<Patient>& patient, const ReportPeriod& period,
                         const std::string& out, const HostOptions& options, std::string& written,
                         std::string& error);
// The period of the report that "Postępy" writes: the last three months up to today.
ReportPeriod RecentPeriod();
// --history, --report, --export-csv, --rename-patient or --delete-patient: runs it and returns
// the exit status (0 done, 1 a file that cannot be written, 2 a patient that is not there or a
// deletion not confirmed, 4 the records that cannot be read or changed).
int RunRecordsCommand(const HostOptions& options, std::ostream& out, std::ostream& err);
