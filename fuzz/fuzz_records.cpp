// The host's readers of its own files, which a disc fault or a hand edit may have damaged: the
// input as a history file (every line a record or skipped) and as a patient's saved pages. The
// records then make the progress report (whose one script must be its own) and the CSV exports
// (of the trainings and of their tasks); every line of an export must have the heading's number
// of fields, and a state read must be sorted by name.

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "host/CsvExport.h"
#include "host/History.h"
#include "host/PageStateFile.h"
#include "host/ProgressReport.h"
#include "host/ReportParts.h"

namespace {

// Fields of one CSV line, quotes taken into account.
int Fields(std::string_view line)
{
    int fields = 1;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            ++fields;
    }
    return fields;
}

// Every record of a CSV text (CR LF outside quotes ends one) has the heading's number of fields;
// the number of records, the heading included.
int CheckedCsvRecords(const std::string& csv)
{
    // Texts come from the records and may hold line ends inside their quotes: count records,
    // not lines, by the CR LF that ends each one outside quotes.
    int heading = -1, lines = 0;
    bool quoted = false;
    std::size_t start = 3;
    for (std::size_t i = 3; i < csv.size(); ++i) {
        if (csv[i] == '"')
            quoted = !quoted;
        if (!quoted && csv[i] == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            int fields = Fields(std::string_view(csv).substr(start, i - start));
            if (heading < 0)
                heading = fields;
            fuzz::Check(fields == heading, "a CSV line with another number of fields");
            ++lines;
            start = i + 2;
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<nlohmann::json> records;
    std::ostringstream warnings;
    ParseHistory(input, "history.jsonl", records, warnings);
    for (const nlohmann::json& r : records)
        fuzz::Check(r.is_object(), "a record that is no object");
    std::vector<TrainingRow> rows = TrainingRows(records);
    std::string html = ProgressReportHtml({"pacjent", "2026-12-31 09:00", {}}, rows);
    // The page's own script (sorting the word table) is its one script, whatever the records hold.
    std::size_t script = html.find("<script");
    fuzz::Check(script != std::string::npos && html.find("<script", script + 1) == std::string::npos &&
                    html.compare(script, 8 + std::strlen(kSortScript), std::string("<script>") + kSortScript) == 0,
                "a script in the report other than its own");
    fuzz::Check(CheckedCsvRecords(TrainingsCsv(rows)) == static_cast<int>(rows.size()) + 1,
                "a CSV line per training and a heading");
    std::size_t tasks = 0;
    for (const TrainingRow& r : rows)
        tasks += r.tasks.size();
    fuzz::Check(CheckedCsvRecords(TasksCsv(rows)) == static_cast<int>(tasks) + 1, "a CSV line per task and a heading");

    LoadedPageState state = ParsePageState(input, "Nomiga");
    fuzz::Check(!(state.found && state.damaged), "found and damaged at once");
    for (std::size_t i = 1; i < state.state.size(); ++i)
        fuzz::Check(state.state[i - 1].first.Compare(state.state[i].first) <= 0, "a state out of order");
    return 0;
}
