/*
 * Moves patients, settings pages and trainings from the old folders into the database.
 * ImportOldFolders first reads the files with ReadOld, which leaves a file's `path` empty when
 * there is nothing to take; the later steps test that one field. It then stores the records inside
 * one transaction, and notes each file in imported_files and each new patient folder in
 * imported_patients as it goes. Only after the commit does SetAside rename the files, so a stop
 * between the two leaves files that the next run recognizes by path and hash.
 */
#include "host/FolderImport.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <filesystem>
#include <system_error>

#include "host/History.h"
#include "host/PageStateFile.h"
#include "host/Patients.h"
#include "host/PrivateFiles.h"
#include "host/SqlRecordStore.h"
#include "platform/sound/Wave.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kImported = ".imported";

// Sixteen hex digits, padded with zeros, so that equal bytes give equal text in imported_files and
// in a training's uid: a hash of 0xff becomes "00000000000000ff".
std::string HashOf(std::string_view bytes)
{
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx",
                  static_cast<unsigned long long>(Fnv1a64(std::span<const std::uint8_t>(
                      reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))));
    return buf;
}

// One "p" and then digits only: "p0003" and "p7" pass, "p" and "p12a" do not and are left alone
// without a report.
bool IsPatientFolderName(const std::string& s)
{
    return s.size() >= 2 && s[0] == 'p' &&
           std::all_of(s.begin() + 1, s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One file of the old store to take over.
struct OldFile {
    std::string path;      // UTF-8
    std::string relative;  // below the old store's folder, with "/": its name in imported_files
    std::string bytes;
    std::string hash;      // of the bytes
    bool read = false;     // there and read (`path` empty: taken over before)
};

struct OldPatient {
    std::string folder;  // "p0003"
    OldFile name, pageState, history;
};

// Reads the file when it is there and not taken over yet; a file that is there but cannot be
// read (a link, a FIFO, no permission) is reported.
bool ReadOld(SqlRecordStore& store, const fs::path& root, const std::string& relative, OldFile& file,
             ImportReport& report, std::string& error)
{
    fs::path at = root;
    // Joined part by part, so that the path gets the system's separators while `relative` keeps
    // "/". "patients/p0003/name.txt" is cut at 8 and 14; for the last part find gives npos, min
    // turns it into the length 23, and start = 24 ends the loop.
    for (std::size_t start = 0; start <= relative.size();) {
        std::size_t slash = std::min(relative.find('/', start), relative.size());
        at /= Utf8Path(relative.substr(start, slash - start));
        start = slash + 1;
    }
    std::string path = Utf8OfPath(at);
    file.relative = relative;
    std::error_code ec;
    // symlink_status does not follow a link, so a dangling one does not pass for a missing file
    // here but goes on to the read.
    if (fs::symlink_status(Utf8Path(path), ec).type() == fs::file_type::not_found)
        return true;
    bool missing = false;
    std::string why;
    if (!privatefiles::ReadWholeFile(path, file.bytes, missing, why)) {
        // One unreadable file does not stop the import: the problem is noted, `path` stays empty
        // and the caller goes on. False is kept for a database that fails.
        if (!missing)
            report.problems.push_back(why + "; not taken over");
        return true;
    }
    file.hash = HashOf(file.bytes);
    file.read = true;
    std::vector<SqlRow> rows;
    // Path and hash must both match: a file written under the same name with other bytes counts as
    // a new one.
    if (!store.Connection().Run("SELECT path FROM imported_files WHERE path = $1 AND hash = $2", {relative, file.hash},
                                &rows)) {
        error = "cannot read " + store.Location() + ": " + store.Connection().Message();
        return false;
    }
    // Taken over already (and not renamed yet): never twice.
    if (rows.empty())
        file.path = path;
    return true;
}

// Has to run in the transaction that stores the file's records; otherwise a failure between the
// two could lose the records or take them twice. A file with an empty `path` needs no row and
// counts as success.
bool Recorded(SqlRecordStore& store, const OldFile& file, std::string& error)
{
    if (file.path.empty())
        return true;
    if (store.Connection().Run("INSERT INTO imported_files (path, hash, imported) VALUES ($1, $2, $3)",
                               {file.relative, file.hash, AnsiToUtf8(FormatDateTime("yyyy-mm-dd hh:nn:ss", Now()))}))
        return true;
    error = "cannot record " + file.path + " as taken over: " + store.Connection().Message();
    return false;
}

// The history's records, each under a uid of its file and line; the unreadable lines reported.
bool ImportHistory(SqlRecordStore& store, const OldFile& file, std::optional<int64_t> patient, ImportReport& report,
                   std::string& error)
{
    if (file.path.empty())
        return true;
    std::string_view bytes = file.bytes;
    std::size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        // Blank lines are passed over in silence, yet `number` still counts them, so a reported
        // line number matches the file.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded() || !record.is_object()) {
            report.problems.push_back(file.path + ":" + std::to_string(number) +
                                      ": not a training record, not taken over (kept in " + file.path + kImported +
                                      ")");
            continue;
        }
        TrainingToStore t;
        t.patientId = patient;
        // By its place and bytes: a line taken over once is never stored twice, and a file
        // written there anew (by an older host) gives new trainings.
        t.uid = "imported:" + file.relative + ":" + std::to_string(number) + ":" + HashOf(line);
        t.record = std::move(record);
        bool already = false;
        if (!store.InsertTraining(t, already, error))
            return false;
        if (!already)
            ++report.trainings;
    }
    return true;
}

// The settings pages of an old patient folder, every module's.
bool ImportPageStates(SqlRecordStore& store, const OldPatient& old, int64_t patient, ImportReport& report,
                      std::string& error)
{
    if (!old.pageState.path.empty()) {
        nlohmann::json doc = nlohmann::json::parse(old.pageState.bytes, nullptr, false);
        // find is called only on an object. For text that does not parse, doc is a discarded
        // value, and the test below reports it through its first condition, before `modules` is
        // looked at.
        auto modules = doc.is_object() ? doc.find("modules") : doc.end();
        if (!doc.is_object() || modules == doc.end() || !modules->is_object()) {
            report.problems.push_back(old.pageState.path + ": not a settings file, not taken over");
        } else {
            for (const auto& [module, entry] : modules->items()) {
                // ParsePageState takes the whole file and picks out one module, so the file is
                // parsed again for each; `entry` serves only for the value under "saved".
                LoadedPageState loaded = ParsePageState(old.pageState.bytes, module);
                if (!loaded.found) {
                    report.problems.push_back(old.pageState.path + ": the settings of " + module +
                                              " cannot be read, not taken over");
                    continue;
                }
                if (!store.SavePageState(patient, module, HistoryValue(entry, "saved", std::string()), loaded.state,
                                         error))
                    return false;
            }
        }
    }
    return true;
}

// Finds or creates the patient of one old folder, then adds its settings and trainings. False
// means the database failed and the transaction has to be given up; a refused name is not such a
// failure.
bool ImportPatient(SqlRecordStore& store, const OldPatient& old, ImportReport& report, std::string& error)
{
    // A folder taken over before (and written again by an older host) is the same patient.
    std::vector<SqlRow> known;
    if (!store.Connection().Run("SELECT patient_id FROM imported_patients WHERE folder = $1", {old.folder}, &known)) {
        error = "cannot read " + store.Location() + ": " + store.Connection().Message();
        return false;
    }
    if (!known.empty())
        return ImportPageStates(store, old, SqlInteger(known[0][0]), report, error) &&
               ImportHistory(store, old.history, SqlInteger(known[0][0]), report, error);
    if (old.name.path.empty())
        return true;
    std::string name, why;
    Patient p;
    std::optional<Patient> same;
    bool refused = !CheckName(old.name.bytes, name, why);
    if (!refused) {
        // Looked up first: a refused statement would end the whole transaction on a server.
        if (!store.FindPatient(name, same, error))
            return false;
        if (same)
            why = "the same name as another patient";
    }
    // The order of the conditions matters: CreatePatient runs only for a name that passed
    // CheckName and was not found with another patient. When it fails even so, the branch below
    // treats that as a database error and not as a refusal.
    if (refused || same || !store.CreatePatient(name, p, why)) {
        if (!refused && !same) {
            error = why;
            return false;
        }
        // Refused by today's rules, or the same name as another: kept under the folder's name.
        std::string other = "Pacjent " + old.folder;
        if (!store.CreatePatient(other, p, error))
            return false;
        report.problems.push_back(old.name.path + ": the name \"" + old.name.bytes + "\" is refused (" + why +
                                  "); taken over as \"" + other + "\"");
    }
    ++report.patients;
    // Ties the folder to the new patient's id, so that files written there later go to the same
    // patient and not to a second one.
    if (!store.Connection().Run("INSERT INTO imported_patients (folder, patient_id) VALUES ($1, $2)",
                                {old.folder, std::to_string(p.id)})) {
        error = "cannot record " + old.folder + " as taken over: " + store.Connection().Message();
        return false;
    }
    return ImportPageStates(store, old, p.id, report, error) && ImportHistory(store, old.history, p.id, report, error);
}


// Renames a file taken over so that it is never taken again, without overwriting anything.
void SetAside(const OldFile& file, ImportReport& report)
{
    if (file.path.empty())
        return;
    std::error_code ec;
    // The first free name is taken: "name.txt.imported", then "name.txt.imported-2" and so on up
    // to "-99".
    for (int n = 1; n < 100; ++n) {
        std::string target = file.path + kImported + (n > 1 ? "-" + std::to_string(n) : std::string());
        if (fs::symlink_status(Utf8Path(target), ec).type() != fs::file_type::not_found)
            continue;
        fs::rename(Utf8Path(file.path), Utf8Path(target), ec);
        // Only a note: the row in imported_files already keeps these bytes from being taken again.
        if (ec)
            report.problems.push_back("cannot rename " + file.path + " (taken over already): " + ErrorText(ec));
        return;
    }
}

} // namespace

std::string ImportReport::Summary() const
{
    std::string s = "took over " + std::to_string(patients) + (patients == 1 ? " patient" : " patients") + " and " +
                    std::to_string(trainings) + (trainings == 1 ? " training" : " trainings") +
                    " from the old folders";
    if (!problems.empty())
        s += "; " + std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems") + ":";
    for (const std::string& p : problems)
        s += "\n  " + p;
    return s;
}

bool ImportOldFolders(SqlRecordStore& store, const std::string& orvanta, ImportReport& report, std::string& error)
{
    report = ImportReport();
    fs::path root = Utf8Path(orvanta);
    OldFile general;
    std::vector<OldPatient> patients;
    if (!ReadOld(store, root, "history.jsonl", general, report, error))
        return false;
    for (const std::string& id : privatefiles::ListFolders(Utf8OfPath(root / "patients"))) {
        if (!IsPatientFolderName(id))
            continue;
        OldPatient p;
        p.folder = id;
        std::string base = "patients/" + id + "/";
        if (!ReadOld(store, root, base + "name.txt", p.name, report, error) ||
            !ReadOld(store, root, base + "page-state.json", p.pageState, report, error) ||
            !ReadOld(store, root, base + "history.jsonl", p.history, report, error))
            return false;
        std::vector<SqlRow> known;  // a folder taken over before needs its name no more
        if (!store.Connection().Run("SELECT patient_id FROM imported_patients WHERE folder = $1", {id}, &known)) {
            error = "cannot read " + store.Location() + ": " + store.Connection().Message();
            return false;
        }
        // Nothing of such a folder is recorded or renamed, so it is tried and reported again at
        // each run until the name can be read.
        if (!p.name.read && known.empty() && (!p.pageState.path.empty() || !p.history.path.empty())) {
            report.problems.push_back("the patient folder " + Utf8OfPath(root / "patients" / id) +
                                      " has no readable name; not taken over");
            continue;
        }
        patients.push_back(std::move(p));
    }
    bool any = !general.path.empty() || std::any_of(patients.begin(), patients.end(), [](const OldPatient& p) {
                   return !p.name.path.empty() || !p.pageState.path.empty() || !p.history.path.empty();
               });
    if (!any)
        return true;
    // Kept from before the transaction: if it fails, the counts and messages made inside it speak
    // of records that were not stored, while the reading problems still hold.
    std::vector<std::string> problems = report.problems;
    bool ok = store.InTransaction(
        [&] {
            if (!ImportHistory(store, general, std::nullopt, report, error) || !Recorded(store, general, error))
                return false;
            // A file is recorded even when some of its lines were reported as unreadable, so those
            // lines are reported once and not at every start.
            for (const OldPatient& p : patients)
                if (!ImportPatient(store, p, report, error) || !Recorded(store, p.name, error) ||
                    !Recorded(store, p.pageState, error) || !Recorded(store, p.history, error))
                    return false;
            return true;
        },
        error);
    if (!ok) {
        report = ImportReport();
        report.problems = problems;
        return false;
    }
    SetAside(general, report);
    for (const OldPatient& p : patients)
        for (const OldFile* f : {&p.name, &p.pageState, &p.history})
            SetAside(*f, report);
    return true;
}
