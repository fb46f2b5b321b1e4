/*
 * Record operations run on the server through one wrapper, which connects on demand and drops a
 * connection that has gone. Storing a training first sends the local outbox, then the new
 * training, and puts the latter in the outbox when the server does not take it. The outbox holds
 * each training as one JSON payload, which notes and patient deletions also have to reach. Whether
 * `server_` is still set after a failed call tells the callers if the server vanished or merely
 * refused.
 */
#include "host/ClinicStore.h"

#include <cstdio>
#include <cstdlib>

#include "host/Base64.h"
#include "host/PgConnection.h"
#include "host/SqliteConnection.h"

// `url_` is declared before `place_`, so it is already filled when Place reads it; the parameter
// has been moved from by then.
ClinicStore::ClinicStore(std::string url, std::unique_ptr<SqlRecordStore> local)
    : url_(std::move(url)), place_(PgConnection::Place(url_)), local_(std::move(local))
{
}

// A failed attempt is not remembered: each call without a connection tries again and prints the
// reason to stderr. The pointer is valid only until onServer drops the connection.
SqlRecordStore* ClinicStore::Server()
{
    if (server_)
        return server_.get();
    std::string error;
    auto connection = PgConnection::Connect(url_, error);
    if (connection)
        server_ = SqlRecordStore::Open(std::move(connection), place_, error);
    if (!server_)
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
    return server_.get();
}

// The callers' lambdas write their message into this same `error`, so a refusal by a living server
// reaches the caller unchanged.
bool ClinicStore::onServer(const std::function<bool(SqlRecordStore&)>& op, std::string& error)
{
    SqlRecordStore* server = Server();
    if (!server) {
        error = "the clinic's server does not answer (" + place_ + ")";
        return false;
    }
    if (op(*server))
        return true;
    // Only a lost connection is dropped. After other faults the store stays, so that StoreTraining
    // and SendWaiting can still ask it for LastFault.
    if (server->LastFault() == SqlFault::Gone) {
        server_.reset();
        error = "the clinic's server does not answer (" + place_ + "): " + error;
    }
    return false;
}

bool ClinicStore::ListPatients(std::vector<Patient>& patients, std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.ListPatients(patients, error); }, error);
}

bool ClinicStore::FindPatient(const std::string& name, std::optional<Patient>& found, std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.FindPatient(name, found, error); }, error);
}

bool ClinicStore::CreatePatient(const std::string& name, Patient& created, std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.CreatePatient(name, created, error); }, error);
}

bool ClinicStore::RenamePatient(int64_t id, const std::string& name, Patient& renamed, std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.RenamePatient(id, name, renamed, error); }, error);
}

bool ClinicStore::DeletePatient(int64_t id, int& trainings, std::string& error)
{
    if (!onServer([&](SqlRecordStore& s) { return s.DeletePatient(id, trainings, error); }, error))
        return false;
    // What of theirs still waits on this computer goes with them.
    std::vector<SqlRow> rows;
    // The patient is already deleted on the server here, so an unreadable outbox does not turn the
    // result into a failure.
    if (!local_->Connection().Run("SELECT id, payload FROM outbox", {}, &rows))
        return true;
    for (const SqlRow& r : rows) {
        // Parsing without exceptions gives a non-object for broken text, and such a row is left
        // alone. A payload without a patient reads as 0.
        nlohmann::json p = nlohmann::json::parse(r[1].value_or(""), nullptr, false);
        if (p.is_object() && p.value("patientId", int64_t(0)) == id)
            local_->Connection().Run("DELETE FROM outbox WHERE id = $1", {r[0]});
    }
    return true;
}

bool ClinicStore::SetRecordAnswers(int64_t id, bool on, std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.SetRecordAnswers(id, on, error); }, error);
}

bool ClinicStore::Recordings(const RecordingQuery& query, std::vector<StoredRecording>& recordings, std::size_t& total,
                             std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.Recordings(query, recordings, total, error); }, error);
}

bool ClinicStore::CountTrainings(std::optional<int64_t> patientId, int& count, std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.CountTrainings(patientId, count, error); }, error);
}

bool ClinicStore::SaveNote(const std::string& uid, const std::string& note, std::string& error)
{
    // A training still waiting here takes its note along.
    std::vector<SqlRow> rows;
    // A waiting training is looked for first, since the server may not know its uid yet. With no
    // such row, or when the local query fails, the note goes to the server.
    if (local_->Connection().Run("SELECT id, payload FROM outbox WHERE uid = $1", {uid}, &rows) && !rows.empty()) {
        nlohmann::json p = nlohmann::json::parse(rows[0][1].value_or(""), nullptr, false);
        if (p.is_object() && p["record"].is_object()) {
            p["record"]["note"] = note;
            if (local_->Connection().Run("UPDATE outbox SET payload = $1 WHERE id = $2", {p.dump(), rows[0][0]}))
                return true;
        }
        // The server is not tried after this, because the waiting payload would later arrive
        // without the note.
        error = "cannot keep the note with the waiting training in " + local_->Location();
        return false;
    }
    return onServer([&](SqlRecordStore& s) { return s.SaveNote(uid, note, error); }, error);
}

bool ClinicStore::EachTraining(std::optional<int64_t> patientId, const TrainingSink& take, std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.EachTraining(patientId, take, error); }, error);
}

bool ClinicStore::LoadPageState(int64_t patientId, const std::string& module, bool& found, PageState& state,
                                std::string& error)
{
    return onServer([&](SqlRecordStore& s) { return s.LoadPageState(patientId, module, found, state, error); }, error);
}

// SendWaiting reads these same keys back, so both must change together. The recordings are binary
// and go in as base64, because JSON strings must be valid UTF-8.
bool ClinicStore::keep(const TrainingToStore& t, std::string& error)
{
    nlohmann::json payload = {{"uid", t.uid}, {"record", t.record}, {"module", t.module}, {"saved", t.saved},
                              {"page", PageStateText(t.page)}};
    if (t.patientId)
        payload["patientId"] = *t.patientId;
    for (const auto& [number, file] : t.recordings)
        payload["recordings"][std::to_string(number)] = Base64(file);
    // A uid already in the outbox keeps its first payload, and the call still counts as success.
    if (local_->Connection().Run("INSERT INTO outbox (uid, patient_key, payload) VALUES ($1, $2, $3)"
                                 " ON CONFLICT (uid) DO NOTHING",
                                 {t.uid, std::nullopt, payload.dump()}))
        return true;
    // Appended, so that the server's reason set by the caller stays in front.
    error += "; nor can it be kept on this computer (" + local_->Location() + "): " + local_->Connection().Message();
    return false;
}

bool ClinicStore::StoreTraining(const TrainingToStore& training, StoredAs& how, std::string& error)
{
    how = StoredAs::Stored;
    // A separate string keeps trouble with older trainings out of the caller's `error`; their
    // failure does not stop this one from being tried.
    std::string waiting;
    SendWaiting(waiting);  // the older ones first, when the server is back
    if (onServer([&](SqlRecordStore& s) { return s.StoreTraining(training, how, error); }, error))
        return true;
    // A patient deleted meanwhile refuses it for good; anything else the server could not take
    // now (away, full, locked) waits here for it.
    if (server_ && server_->LastFault() == SqlFault::ForeignKey)
        return false;
    std::fprintf(stderr, "orvanta: the training waits on this computer: %s\n", error.c_str());
    if (!keep(training, error))
        return false;
    // Being kept locally is a success for the caller, who learns of it from `how` and not from an
    // error text.
    how = StoredAs::Waiting;
    error.clear();
    return true;
}

// An outbox that cannot be read also counts as 0.
int ClinicStore::Waiting()
{
    std::vector<SqlRow> rows;
    if (!local_->Connection().Run("SELECT COUNT(*) FROM outbox", {}, &rows) || rows.empty())
        return 0;
    return static_cast<int>(SqlInteger(rows[0][0]));
}

// True means that nothing is left waiting. A row is deleted only after the server took it or
// refused it for a deleted patient, so an interruption in between leads to a repeated sending, not
// a loss.
bool ClinicStore::SendWaiting(std::string& error)
{
    std::vector<SqlRow> rows;
    if (!local_->Connection().Run("SELECT id, payload FROM outbox ORDER BY id", {}, &rows)) {
        error = "cannot read what waits in " + local_->Location() + ": " + local_->Connection().Message();
        return false;
    }
    if (rows.empty())
        return true;
    for (const SqlRow& r : rows) {
        nlohmann::json p = nlohmann::json::parse(r[1].value_or(""), nullptr, false);
        TrainingToStore t;
        if (p.is_object()) {
            t.uid = p.value("uid", std::string());
            t.record = p.value("record", nlohmann::json::object());
            t.module = p.value("module", std::string());
            t.saved = p.value("saved", std::string());
            PageStateOfText(p.value("page", std::string("{}")), t.page);
            if (p.contains("patientId") && p["patientId"].is_number_integer())
                t.patientId = p["patientId"].get<int64_t>();
            if (p.contains("recordings") && p["recordings"].is_object())
                for (const auto& [number, file] : p["recordings"].items()) {
                    // A recording that is no string or no valid base64 is left out, and the
                    // training goes without it.
                    std::string bytes;
                    if (file.is_string() && OfBase64(file.get<std::string>(), bytes))
                        t.recordings[std::atoi(number.c_str())] = std::move(bytes);
                }
        }
        StoredAs how;
        // An unparsable payload ends here too, since `t.uid` is then still empty. The row stays
        // and the next ones get their turn.
        if (t.uid.empty()) {
            error = "a waiting training in " + local_->Location() + " cannot be read; left there";
            continue;
        }
        // Three ways to fail: with the connection gone the loop stops, as the other rows would
        // fare no better; a foreign key fault falls through to the deletion below; after another
        // fault the row stays and the next is tried.
        if (!onServer([&](SqlRecordStore& s) { return s.StoreTraining(t, how, error); }, error)) {
            if (!server_)
                return false;
            if (server_->LastFault() != SqlFault::ForeignKey)
                continue;
            // The patient was deleted on the server meanwhile: their data goes, as they asked.
            std::fprintf(stderr, "orvanta: a waiting training of a deleted patient was dropped\n");
        }
        local_->Connection().Run("DELETE FROM outbox WHERE id = $1", {r[0]});
    }
    return Waiting() == 0;
}

// Null comes back only when the local database cannot be opened, for without it there is no place
// to keep a training.
std::unique_ptr<ClinicStore> OpenClinicStore(const std::string& url, const std::string& localPath, std::string& error)
{
    auto connection = SqliteConnection::Open(localPath, error);
    if (!connection)
        return nullptr;
    auto local = SqlRecordStore::Open(std::move(connection), localPath, error);
    if (!local)
        return nullptr;
    auto store = std::make_unique<ClinicStore>(url, std::move(local));
    std::string waiting;
    // The check spares a pointless pass over the outbox while the server is away. The result is
    // ignored, as what remains is tried again before the next training.
    if (store->Server())
        store->SendWaiting(waiting);
    return store;
}
