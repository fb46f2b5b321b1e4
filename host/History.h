#pragma once
// The history of trainings: one JSON object a line in HistoryPath(), appended after every
// training: "date" (the training's start as "yyyy-mm-dd hh:nn:ss"), "module" (the module's
// identifier), "title", then every field of the results record.

#include <ostream>
#include <string>

#include "module/abi.h"

// The history line of one record (without the line end).
std::string HistoryLine(const TRN_RESULTS& results, const std::string& moduleId, const std::string& title);
// Appends the line to the file, creating it and its folder. False with the reason when it fails.
bool AppendHistory(const std::string& path, const std::string& line, std::string& error);
// A training time (in days, as the results record keeps it) as h:mm:ss.
std::string FormatDuration(double days);
// Prints the history as a table, oldest first; lines that cannot be read are counted and
// reported at the end. Returns false when the file cannot be read at all (none yet is fine).
bool PrintHistory(const std::string& path, std::ostream& out, std::ostream& err);
