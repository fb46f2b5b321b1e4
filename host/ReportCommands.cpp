/*
 * Carries out one command on the kept trainings and gives back its exit status. RunRecordsCommand
 * opens the store, tests the options in a fixed order and hands the store to the chosen step;
 * results go to `out`, complaints to `err`. Apart from renaming and deleting, the commands work on
 * the patient found by PatientNamed, or on no patient at all. WriteProgressReport takes a store
 * that is open already and reports through `error`, so it does not depend on the command line's
 * streams.
 */
#include "host/ReportCommands.h"

#include <filesystem>

#include "host/CsvExport.h"
#include "host/History.h"
#include "host/PrivateFiles.h"
#include "host/ProgressReport.h"
#include "host/RecordingFiles.h"
#include "host/StoreOpen.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStoreFailed = 4;

// The patient named by the command line (none when `name` is not given); 0, or the exit status.
int PatientNamed(RecordStore& store, bool given, const std::string& name, std::optional<Patient>& patient,
                 std::ostream& err)
{
    // Status 0 with an empty `patient` means that none was asked for. When `given` is true, 0
    // comes back only with a patient found, which is why Rename and Delete use `patient->` without
    // a test of their own.
    patient.reset();
    if (!given)
        return 0;
    std::string error;
    if (!store.FindPatient(name, patient, error)) {
        err << "orvanta: " << error << "\n";
        return kStoreFailed;
    }
    if (!patient) {
        err << "orvanta: no patient \"" << name << "\" (--new-patient NAME makes one)\n";
        return 2;
    }
    return 0;
}

int Rename(RecordStore& store, const HostOptions& options, std::ostream& out, std::ostream& err)
{
    std::optional<Patient> patient;
    if (int status = PatientNamed(store, true, options.renamePatient, patient, err))
        return status;
    Patient renamed;
    std::string error;
    if (!store.RenamePatient(patient->id, options.renameTo, renamed, error)) {
        err << "orvanta: " << error << "\n";
        return 2;
    }
    // The new name printed is the one the store handed back, not the text of the option.
    out << "patient \"" << patient->name << "\" is now \"" << renamed.name << "\"\n";
    return 0;
}

int Delete(RecordStore& store, const HostOptions& options, std::ostream& out, std::ostream& err)
{
    std::optional<Patient> patient;
    if (int status = PatientNamed(store, true, options.deletePatient, patient, err))
        return status;
    std::string error;
    int count = 0;
    // Counted before the question of --yes, so that the refusal can say how much would be lost.
    if (!store.CountTrainings(patient->id, count, error)) {
        err << "orvanta: " << error << "\n";
        return kStoreFailed;
    }
    std::string what = "patient \"" + patient->name + "\" with " + std::to_string(count) +
                       (count == 1 ? " training" : " trainings") + " and every task, note and recording of them";
    if (!options.yes) {
        err << "orvanta: this would delete the " << what << "; add --yes to delete them\n";
        return 2;
    }
    if (!store.DeletePatient(patient->id, count, error)) {
        err << "orvanta: " << error << "\n";
        return kStoreFailed;
    }
    out << "deleted the patient \"" << patient->name << "\" with " << count << (count == 1 ? " training" : " trainings")
        << "\n";
    return 0;
}

// --export-recordings DIR: the patient's recorded answers in the period, one file a task.
int ExportAnswers(RecordStore& store, const std::optional<Patient>& patient, const HostOptions& options,
                  std::ostream& out, std::ostream& err)
{
    RecordingQuery query{patient ? std::optional<int64_t>(patient->id) : std::nullopt, options.period.from,
                         options.period.to, 0};
    std::vector<StoredRecording> stored;
    std::size_t total = 0;
    std::string error;
    if (!store.Recordings(query, stored, total, error)) {
        err << "orvanta: " << error << "\n";
        return kStoreFailed;
    }
    std::vector<RecordedAnswer> answers;
    // The sound is moved, not copied, so the recordings are not held in memory twice; `stored` is
    // of no use afterwards and is emptied.
    for (StoredRecording& r : stored)
        answers.push_back({r.drawnAt, r.number, r.word, std::move(r.data)});
    stored.clear();
    int written = 0;
    // The order matters: a folder that is refused stops the `||` before anything is written, and
    // either failure leaves its reason in `error`.
    if (!MayWriteOutside(options.exportRecordings, options, error) ||
        !ExportRecordings(options.exportRecordings, answers, written, error)) {
        err << "orvanta: " << error << "\n";
        return 1;
    }
    out << written << (written == 1 ? " recording" : " recordings") << " written to " << options.exportRecordings
        << "\n";
    return 0;
}

} // namespace

std::string DefaultReportPath(const std::optional<Patient>& patient)
{
    // Named by the id and not by the patient's name, so a renamed patient keeps the same file and
    // no name has to be made fit for a path; patient 7 gets patient-7.html.
    std::string name = patient ? "patient-" + std::to_string(patient->id) + ".html" : "no-patient.html";
    return Utf8OfPath(Utf8Path(DataFolder()) / "reports" / name);
}

bool WriteProgressReport(RecordStore& store, const std::optional<Patient>& patient, const ReportPeriod& period,
                         const std::string& out, const HostOptions& options, std::string& written,
                         std::string& error)
{
    // Rows of the whole history are read, not just the period's: the period goes along in
    // ReportInfo, and a training's number in the report is its place among all of them.
    std::vector<TrainingRow> rows;
    if (!store.EachTraining(patient ? std::optional<int64_t>(patient->id) : std::nullopt,
                            [&rows](nlohmann::json& j) { rows.push_back(TrainingRowOf(j)); }, error))
        return false;
    written = out.empty() ? DefaultReportPath(patient) : out;
    // The default path lies inside the data folder, so it gets its folder made instead of the
    // check that a path given by the user must pass. Either way this comes before the recordings
    // are read.
    if (out.empty() ? !privatefiles::MakePrivateFolder(Utf8OfPath(Utf8Path(written).parent_path()), error)
                    : !MayWriteOutside(out, options, error))
        return false;
    // The period's newest recorded answers go into the page.
    ReportRecordings recordings;
    std::vector<StoredRecording> stored;
    RecordingQuery query{patient ? std::optional<int64_t>(patient->id) : std::nullopt, period.from, period.to,
                         kReportRecordings};
    if (!store.Recordings(query, stored, recordings.total, error))
        return false;
    // Keyed by training and task number together, since task numbers start again from 1 in each
    // training.
    for (StoredRecording& r : stored)
        recordings.files[{r.trainingUid, r.number}] = std::move(r.data);
    stored.clear();
    // Holds a pointer to the local `recordings`, which must therefore outlive the call that builds
    // the page.
    ReportInfo info{patient ? patient->name : std::string(), AnsiToUtf8(FormatDateTime("yyyy-mm-dd hh:nn", Now())),
                    period, &recordings};
    return privatefiles::ReplacePrivateFile(written, ProgressReportHtml(info, rows), error);
}

ReportPeriod RecentPeriod()
{
    std::optional<int> today = DayOf(AnsiToUtf8(FormatDateTime("yyyy-mm-dd", Now())));
    // Without a readable today the period stays open at both ends and takes in everything.
    if (!today)
        return {};
    return {DayText(MonthsBefore(*today, 3)), DayText(*today)};
}

int RunRecordsCommand(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    OpenedStore opened;
    std::string error;
    if (!OpenRecordStore(options, opened, error)) {
        err << "orvanta: " << error << "\n";
        return kStoreFailed;
    }
    // Goes to `err` so that `out` carries nothing but the command's own result, such as the
    // report's path.
    if (opened.imported.Any())
        err << "orvanta: " << opened.imported.Summary() << "\n";
    RecordStore& store = *opened.store;
    // Renaming and deleting look up the name in their own option, so they come before the lookup
    // of --patient, which could otherwise fail them for a name they do not use.
    if (options.renamePatientGiven)
        return Rename(store, options, out, err);
    if (options.deletePatientGiven)
        return Delete(store, options, out, err);
    std::optional<Patient> patient;
    if (int status = PatientNamed(store, options.patientGiven, options.patient, patient, err))
        return status;
    // From here the first option that is set decides and the later ones are not looked at:
    // recordings, report, history, and the CSV export when none of these is set.
    if (!options.exportRecordings.empty())
        return ExportAnswers(store, patient, options, out, err);
    if (options.report) {
        std::string written;
        if (!WriteProgressReport(store, patient, options.period, options.out, options, written, error)) {
            err << "orvanta: " << error << "\n";
            return 1;
        }
        out << written << "\n";
        return 0;
    }
    std::optional<int64_t> id = patient ? std::optional<int64_t>(patient->id) : std::nullopt;
    std::string where = store.Location() + (patient ? ", patient " + patient->name : ", no patient");
    if (options.history) {
        // The table shows the records' own numbers: the tasks and the page in words stay out.
        std::vector<nlohmann::json> records;
        // Drops the two parts before the record is kept, so a long history does not hold every
        // task in memory.
        auto slim = [&records](nlohmann::json& r) {
            r.erase("tasks");
            r.erase("settings");
            records.push_back(std::move(r));
        };
        if (!store.EachTraining(id, slim, error)) {
            err << "orvanta: " << error << "\n";
            return kStoreFailed;
        }
        PrintHistory(records, where, out);
        return 0;
    }
    // A long history is read record by record, never held whole as JSON.
    std::vector<TrainingRow> rows;
    if (!store.EachTraining(id, [&rows](nlohmann::json& j) { rows.push_back(TrainingRowOf(j)); }, error)) {
        err << "orvanta: " << error << "\n";
        return kStoreFailed;
    }
    std::size_t tasks = 0;
    for (const TrainingRow& r : rows)
        tasks += r.tasks.size();
    // The CSV text is built only once the path has passed the check, and an existing file stays
    // untouched when it is refused.
    if (!MayWriteOutside(options.exportCsv, options, error) ||
        !privatefiles::ReplacePrivateFile(options.exportCsv, options.tasks ? TasksCsv(rows) : TrainingsCsv(rows),
                                          error)) {
        err << "orvanta: " << error << "\n";
        return 1;
    }
    // Together with the next line this reads, for instance, "40 tasks of 3 trainings written to"
    // and the path.
    if (options.tasks)
        out << tasks << (tasks == 1 ? " task" : " tasks") << " of ";
    out << rows.size() << (rows.size() == 1 ? " training" : " trainings") << " written to " << options.exportCsv
        << "\n";
    return 0;
}
