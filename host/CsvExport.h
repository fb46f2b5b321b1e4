#pragma once
// The trainings as CSV for a spreadsheet set to Polish: UTF-8 with a byte-order mark (so that a
// double click opens it with the right letters), ";" between fields, decimal commas, dates as
// "YYYY-MM-DD HH:MM", CR LF line ends, a heading row. Texts that hold ";", quotes or line ends
// are quoted; a text that a spreadsheet would take for a formula gets a leading apostrophe.

#include <string>
#include <vector>

#include "host/TrainingRows.h"

std::string TrainingsCsv(const std::vector<TrainingRow>& rows);
