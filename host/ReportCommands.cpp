#include "host/ReportCommands.h"

#include <filesystem>

#include "host/CsvExport.h"
#include "host/DataFolders.h"
#include "host/History.h"
#include "host/PrivateFiles.h"
#include "host/ProgressReport.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"

namespace fs = std::filesystem;

std::string HistoryFileOf(const std::optional<Patient>& patient)
{
    return patient ? PatientHistoryPath(*patient) : HistoryPath();
}

bool WriteProgressReport(const std::optional<Patient>& patient, const ReportPeriod& period, const std::string& out,
                         std::string& written, std::string& error, std::ostream& warnings)
{
    // Record by record into rows: a long history is never held whole as JSON.
    std::vector<TrainingRow> rows;
    if (!ReadHistoryEach(HistoryFileOf(patient), [&rows](nlohmann::json& j) { rows.push_back(TrainingRowOf(j)); },
                         warnings)) {
        error = "cannot read " + HistoryFileOf(patient);
        return false;
    }
    written = out.empty() ? (fs::path(HistoryFileOf(patient)).parent_path() / "report.html").string() : out;
    if (out.empty() && !privatefiles::MakePrivateFolder(fs::path(written).parent_path().string(), error))
        return false;
    ReportInfo info{patient ? patient->name : std::string(), AnsiToUtf8(FormatDateTime("yyyy-mm-dd hh:nn", Now())),
                    period};
    return privatefiles::ReplacePrivateFile(written, ProgressReportHtml(info, rows), error);
}

ReportPeriod RecentPeriod()
{
    std::optional<int> today = DayOf(AnsiToUtf8(FormatDateTime("yyyy-mm-dd", Now())));
    if (!today)
        return {};
    return {DayText(MonthsBefore(*today, 3)), DayText(*today)};
}

int RunRecordsCommand(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    std::optional<Patient> patient;
    if (options.patientGiven) {
        patient = PatientStore(PatientsRoot()).Find(options.patient);
        if (!patient) {
            err << "orvanta: no patient \"" << options.patient << "\" (--new-patient NAME makes one)\n";
            return 2;
        }
    }
    if (options.history)
        return PrintHistory(HistoryFileOf(patient), out, err) ? 0 : 1;
    std::string error;
    if (options.report) {
        std::string written;
        if (!WriteProgressReport(patient, options.period, options.out, written, error, err)) {
            err << "orvanta: " << error << "\n";
            return 1;
        }
        out << written << "\n";
        return 0;
    }
    // A long history is read record by record, never held whole as JSON.
    std::vector<TrainingRow> rows;
    if (!ReadHistoryEach(HistoryFileOf(patient), [&rows](nlohmann::json& j) { rows.push_back(TrainingRowOf(j)); },
                         err))
        return 1;
    std::size_t tasks = 0;
    for (const TrainingRow& r : rows)
        tasks += r.tasks.size();
    if (!privatefiles::ReplacePrivateFile(options.exportCsv, options.tasks ? TasksCsv(rows) : TrainingsCsv(rows),
                                          error)) {
        err << "orvanta: " << error << "\n";
        return 1;
    }
    if (options.tasks)
        out << tasks << (tasks == 1 ? " task" : " tasks") << " of ";
    out << rows.size() << (rows.size() == 1 ? " training" : " trainings") << " written to " << options.exportCsv
        << "\n";
    return 0;
}
