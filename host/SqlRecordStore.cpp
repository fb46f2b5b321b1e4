/*
 * Keeps patients, trainings and each patient's page settings in SQL tables, with one set of
 * statements for SQLite and PostgreSQL; just the bytes of recordings and the migration lock depend
 * on the dialect. Open hands out a store once its tables are up to date. A training's JSON is
 * split on the way in: its tasks, recordings and note go to tables of their own and the rest stays
 * as JSON text, which EachTraining joins together again. Writes of several statements run through
 * InTransaction, which commits or undoes them as a whole. Failures leave their text in the
 * caller's error and, where SQL was the cause, their kind in fault_.
 */
#include "host/SqlRecordStore.h"

#include <algorithm>
#include <limits>
#include <map>

#include "host/History.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"

namespace {

// Passed to HistoryValue as the fallback for a missing number, so that a real 0 can be told from
// no number.
constexpr long long kNoNumber = std::numeric_limits<long long>::min();

std::string NowText()
{
    return AnsiToUtf8(FormatDateTime("yyyy-mm-dd hh:nn:ss", Now()));
}

// No id becomes SQL NULL, which is right for an inserted column. A WHERE clause can't use it,
// because "= NULL" holds for no row; the queries below switch to IS NULL instead.
std::optional<std::string> Id(std::optional<int64_t> id)
{
    if (!id)
        return std::nullopt;
    return std::to_string(*id);
}

std::string TakenMessage(const std::string& name)
{
    return "Pacjent „" + name + "” już jest na liście.";
}

// The statement that stores one task row, its columns in the order of kTaskColumns.
std::string TaskInsert()
{
    std::string columns = "training_id, place", values = "$1, $2";
    // $1 and $2 are taken by the training and the place, so the first task column gets $3.
    // InsertTraining must push its values in this same order.
    int n = 2;
    for (const TaskColumn& c : kTaskColumns) {
        columns += std::string(", ") + c.column;
        values += ", $" + std::to_string(++n);
    }
    return "INSERT INTO task_rows (" + columns + ") VALUES (" + values + ")";
}

// Each name is preceded by a comma, so the list can follow r.training_id directly in a SELECT.
// Column k of kTaskColumns then arrives at index k + 1 of the row.
std::string TaskColumnList()
{
    std::string columns;
    for (const TaskColumn& c : kTaskColumns)
        columns += std::string(", r.") + c.column;
    return columns;
}

// A member of a task object as the value of its column: a text, a whole number, or null for
// what is missing or of another kind.
std::optional<std::string> TaskValue(const nlohmann::json& task, const TaskColumn& c)
{
    auto it = task.find(c.member);
    if (it == task.end())
        return std::nullopt;
    if (c.text)
        return it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
    // A member that HistoryValue can't read as a number comes back as kNoNumber and is stored as
    // null, while 0 is stored as "0".
    long long v = HistoryValue(task, c.member, kNoNumber);
    return v == kNoNumber ? std::nullopt : std::optional<std::string>(std::to_string(v));
}

// Bytes as the text of a parameter: SQLite takes them as they are (made a BLOB by the statement's
// CAST), libpq's text parameters end at a NUL byte, so PostgreSQL gets them in hex (decode()).
std::string BytesParam(SqlDialect dialect, const std::string& bytes)
{
    if (dialect == SqlDialect::Sqlite)
        return bytes;
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // The bytes are read unsigned: as a signed char, a byte from 0x80 up would give a negative
    // index into digits. The byte 0xAF becomes "af".
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}
// The SQL expression that turns the text of BytesParam into bytes. It names $3, so the data must
// stay the third parameter of the statement it is put in.
const char* BytesValue(SqlDialect dialect)
{
    return dialect == SqlDialect::Sqlite ? "CAST($3 AS BLOB)" : "decode($3, 'hex')";
}
// A bytes column as read: SQLite's as they are, PostgreSQL's in hex (encode()); false when the
// hex is damaged.
const char* BytesColumn(SqlDialect dialect)
{
    // The alias g is the recordings table in the query of Recordings.
    return dialect == SqlDialect::Sqlite ? "g.data" : "encode(g.data, 'hex')";
}
// The reverse of BytesParam: "4f" gives 4 * 16 + 15 = 79, one byte. When it returns false, bytes
// may hold the part decoded so far and must not be used.
bool BytesOfColumn(SqlDialect dialect, const std::string& value, std::string& bytes)
{
    if (dialect == SqlDialect::Sqlite) {
        bytes = value;
        return true;
    }
    auto nibble = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    // Two digits make one byte, so an odd length means a damaged text; the check also keeps
    // value[i + 1] within the string.
    if (value.size() % 2)
        return false;
    bytes.clear();
    bytes.reserve(value.size() / 2);
    for (std::size_t i = 0; i < value.size(); i += 2) {
        int hi = nibble(value[i]), lo = nibble(value[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// Expects the columns id, name, record_answers in this order; a query whose rows come here must
// select or return them so. A null flag reads as off.
Patient PatientOfRow(const SqlRow& r)
{
    return Patient{SqlInteger(r[0]), r[1].value_or(""), SqlInteger(r[2]) != 0};
}

} // namespace

std::string PageStateText(const PageState& state)
{
    // Names and values are converted to UTF-8 first, because dump() throws on text that isn't
    // valid UTF-8. The names become keys of an object, so of two entries with the same name the
    // later value stays.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [name, value] : state)
        values[AnsiToUtf8(name)] = AnsiToUtf8(value);
    return values.dump();
}

bool PageStateOfText(const std::string& text, PageState& state)
{
    state.clear();
    // With false as its last argument, parse reports a broken text as a discarded value instead of
    // throwing.
    nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (values.is_discarded() || !values.is_object())
        return false;
    for (const auto& [name, value] : values.items()) {
        // One value that isn't a text makes the whole state count as damaged. The pairs read
        // before it are still in state, so callers must go by the result.
        if (!value.is_string())
            return false;
        state.push_back({Utf8ToAnsi(name), Utf8ToAnsi(value.get<std::string>())});
    }
    // The object gives its names in its own key order, by their UTF-8 form; the page state is put
    // in the order of Compare on the converted names.
    std::stable_sort(state.begin(), state.end(), [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
    return true;
}

std::unique_ptr<SqlRecordStore> SqlRecordStore::Open(std::unique_ptr<SqlConnection> connection, std::string location,
                                                     std::string& error)
{
    // The constructor is private, so make_unique can't reach it. The store owns the connection
    // from here on: when migrate fails, both are destroyed together.
    std::unique_ptr<SqlRecordStore> store(new SqlRecordStore(std::move(connection), std::move(location)));
    if (!store->migrate(error))
        return nullptr;
    return store;
}

bool SqlRecordStore::failed(std::string& error, const std::string& what)
{
    // Must run before the next statement, which overwrites the connection's fault and message. A
    // fault_ set here also tells InTransaction that the kind is already recorded.
    fault_ = db_->Fault();
    error = what + ": " + db_->Message();
    return false;
}

bool SqlRecordStore::InTransaction(const std::function<bool()>& body, std::string& error)
{
    // Cleared so that a kind left by an earlier operation isn't taken for this one's. The body
    // must not call an operation that opens its own transaction, such as DeletePatient or
    // SaveNote: SQLite refuses a BEGIN inside a transaction.
    fault_ = SqlFault::None;
    if (!db_->BeginWrite())
        return failed(error, "cannot start a transaction in " + location_);
    if (body()) {
        if (db_->Run("COMMIT"))
            return true;
        // A failed commit goes on to the rollback below, so the connection isn't left inside an
        // open transaction.
        failed(error, "cannot commit to " + location_);
    } else if (fault_ == SqlFault::None) {
        // The body gave up without recording a kind. The connection's last statement tells it; it
        // is None when that statement succeeded, as when a patient to delete wasn't found.
        fault_ = db_->Fault();
    }
    SqlFault fault = fault_;
    // The result is ignored, as error and fault_ already tell why the work failed. The
    // connection's own Fault() and Message() now speak of the ROLLBACK, so the cause has to be
    // read from LastFault().
    db_->Run("ROLLBACK");
    fault_ = fault;
    return false;
}

bool SqlRecordStore::migrate(std::string& error)
{
    SqlDialect dialect = db_->Dialect();
    return InTransaction(
        [&] {
            // One host at a time brings the tables up to date (SQLite's write lock does the same).
            if (dialect == SqlDialect::Postgres && !db_->Run("SELECT pg_advisory_xact_lock(7270250)"))
                return failed(error, "cannot lock " + location_);
            // Comes before the version is read, so that the query below also works on a new, empty
            // database.
            if (!db_->Run("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY,"
                          " what TEXT NOT NULL, applied TEXT NOT NULL)"))
                return failed(error, "cannot prepare " + location_);
            std::vector<SqlRow> rows;
            if (!db_->Run("SELECT MAX(version) FROM schema_migrations", {}, &rows))
                return failed(error, "cannot read the version of " + location_);
            // MAX over an empty table gives one row holding null, which SqlInteger reads as 0, so
            // a new database gets each migration numbered from 1 up.
            long long version = rows.empty() ? 0 : SqlInteger(rows[0][0]);
            // Tables of a newer version are refused before anything is changed, since these
            // statements may not fit them.
            if (version > SchemaVersion()) {
                error = location_ + " holds records of a newer version of orvanta (tables version " +
                        std::to_string(version) + "); this one knows up to " + std::to_string(SchemaVersion());
                return false;
            }
            // Run in the order listed. With tables at version 2 and migrations 1 to 3, just 3
            // runs. All of them share one transaction, so a failure in a later one also undoes the
            // earlier ones of this call.
            for (const Migration& m : SchemaMigrations(dialect)) {
                if (m.version <= version)
                    continue;
                for (const std::string& sql : m.statements)
                    if (!db_->Run(sql))
                        return failed(error, "cannot bring " + location_ + " to version " + std::to_string(m.version));
                // Recorded in the same transaction as the migration's statements, so the version
                // can't be ahead of the tables or behind them.
                if (!db_->Run("INSERT INTO schema_migrations (version, what, applied) VALUES ($1, $2, $3)",
                              {std::to_string(m.version), m.what, NowText()}))
                    return failed(error, "cannot record the version of " + location_);
            }
            return true;
        },
        error);
}

bool SqlRecordStore::ListPatients(std::vector<Patient>& patients, std::string& error)
{
    patients.clear();
    std::vector<SqlRow> rows;
    if (!db_->Run("SELECT id, name, record_answers FROM patients", {}, &rows))
        return failed(error, "cannot read the patients from " + location_);
    for (const SqlRow& r : rows)
        patients.push_back(PatientOfRow(r));
    // Sorted here and not by ORDER BY, so the order follows Polish rules whatever collation the
    // database uses.
    std::stable_sort(patients.begin(), patients.end(),
                     [](const Patient& a, const Patient& b) { return PolishLess(a.name, b.name); });
    return true;
}

bool SqlRecordStore::FindPatient(const std::string& name, std::optional<Patient>& found, std::string& error)
{
    found.reset();
    std::string shown, why;
    // CreatePatient and RenamePatient refuse such a name too, so nobody can be found under it: the
    // answer is true with found empty, and the reason is dropped. False is kept for a failed
    // query.
    if (!CheckName(name, shown, why))
        return true;
    std::vector<SqlRow> rows;
    if (!db_->Run("SELECT id, name, record_answers FROM patients WHERE name_key = $1", {NameKey(shown)}, &rows))
        return failed(error, "cannot read the patients from " + location_);
    if (!rows.empty())
        found = PatientOfRow(rows[0]);
    return true;
}

bool SqlRecordStore::CreatePatient(const std::string& name, Patient& created, std::string& error)
{
    // CheckName puts its reason straight into error. What is stored is the form it gives back in
    // shown, and the key is made from that form, just as FindPatient makes the key it looks for.
    std::string shown;
    if (!CheckName(name, shown, error))
        return false;
    std::vector<SqlRow> rows;
    // The unique key decides, whichever host comes first.
    if (!db_->Run("INSERT INTO patients (name, name_key, created) VALUES ($1, $2, $3) RETURNING id",
                  {shown, NameKey(shown), NowText()}, &rows)) {
        if (db_->Fault() == SqlFault::Unique) {
            fault_ = SqlFault::Unique;
            error = TakenMessage(shown);
            return false;
        }
        return failed(error, "cannot store the patient in " + location_);
    }
    created = Patient{rows.empty() ? 0 : SqlInteger(rows[0][0]), shown};
    return true;
}

bool SqlRecordStore::RenamePatient(int64_t id, const std::string& name, Patient& renamed, std::string& error)
{
    std::string shown;
    if (!CheckName(name, shown, error))
        return false;
    std::vector<SqlRow> rows;
    // The name and its key change together; otherwise FindPatient would still go by the old name.
    if (!db_->Run("UPDATE patients SET name = $1, name_key = $2 WHERE id = $3 RETURNING id, name, record_answers",
                  {shown, NameKey(shown), std::to_string(id)}, &rows)) {
        if (db_->Fault() == SqlFault::Unique) {
            fault_ = SqlFault::Unique;
            error = TakenMessage(shown);
            return false;
        }
        return failed(error, "cannot rename the patient in " + location_);
    }
    // An UPDATE that matches no row is no SQL failure. The empty RETURNING is what shows that the
    // patient is gone.
    if (rows.empty()) {
        error = "Tego pacjenta już nie ma na liście.";
        return false;
    }
    renamed = PatientOfRow(rows[0]);
    return true;
}

bool SqlRecordStore::SetRecordAnswers(int64_t id, bool on, std::string& error)
{
    std::vector<SqlRow> rows;
    if (!db_->Run("UPDATE patients SET record_answers = $1 WHERE id = $2 RETURNING id", {on ? "1" : "0", std::to_string(id)},
                  &rows))
        return failed(error, "cannot change the patient in " + location_);
    if (rows.empty()) {
        error = "Tego pacjenta już nie ma na liście.";
        return false;
    }
    return true;
}

bool SqlRecordStore::DeletePatient(int64_t id, int& trainings, std::string& error)
{
    trainings = 0;
    return InTransaction(
        [&] {
            // Counted before the delete and in the same transaction, so the number is that of the
            // patient being deleted. It may be set even when the delete then fails, so it means
            // something only after true.
            if (!CountTrainings(id, trainings, error))
                return false;
            std::vector<SqlRow> rows;
            if (!db_->Run("DELETE FROM patients WHERE id = $1 RETURNING id", {std::to_string(id)}, &rows))
                return failed(error, "cannot delete the patient from " + location_);
            if (rows.empty()) {
                error = "Tego pacjenta już nie ma na liście.";
                return false;
            }
            return true;
        },
        error);
}

bool SqlRecordStore::CountTrainings(std::optional<int64_t> patientId, int& count, std::string& error)
{
    std::vector<SqlRow> rows;
    // Without a patient, it counts the trainings that belong to nobody, not those of all patients.
    bool ok = patientId ? db_->Run("SELECT COUNT(*) FROM trainings WHERE patient_id = $1", {Id(patientId)}, &rows)
                        : db_->Run("SELECT COUNT(*) FROM trainings WHERE patient_id IS NULL", {}, &rows);
    if (!ok)
        return failed(error, "cannot count the trainings in " + location_);
    count = rows.empty() ? 0 : static_cast<int>(SqlInteger(rows[0][0]));
    return true;
}

bool SqlRecordStore::InsertTraining(const TrainingToStore& t, bool& already, std::string& error)
{
    already = false;
    nlohmann::json record = t.record.is_object() ? t.record : nlohmann::json::object();
    // Tasks and note are taken out before the record is dumped, so that each is kept in one place;
    // SaveNote can then change a note without touching the JSON.
    nlohmann::json tasks = record.contains("tasks") ? record["tasks"] : nlohmann::json();
    std::string note = HistoryValue(record, "note", std::string());
    record.erase("tasks");
    record.erase("note");
    std::vector<SqlRow> rows;
    // A uid stored before gives no row instead of an error. In PostgreSQL an error would abort the
    // whole transaction, and nothing more could be done in it.
    if (!db_->Run("INSERT INTO trainings (uid, patient_id, date, module, record) VALUES ($1, $2, $3, $4, $5)"
                  " ON CONFLICT (uid) DO NOTHING RETURNING id",
                  {t.uid, Id(t.patientId), HistoryValue(record, "date", std::string()),
                   HistoryValue(record, "module", std::string()), record.dump()},
                  &rows)) {
        if (db_->Fault() == SqlFault::ForeignKey) {
            fault_ = SqlFault::ForeignKey;
            error = "the patient of the training is no longer in " + location_ + " (deleted meanwhile?)";
            return false;
        }
        return failed(error, "cannot store the training in " + location_);
    }
    if (rows.empty()) {  // sent before, and stored then
        // Leaves before the page state is saved, so a training sent again doesn't put its old
        // settings over newer ones.
        already = true;
        return true;
    }
    std::string training = rows[0][0].value_or("0");
    std::map<long long, int> placeOf;  // task number to its row's place
    if (tasks.is_array()) {
        static const std::string insert = TaskInsert();
        int place = 0;
        for (const nlohmann::json& task : tasks) {
            if (!task.is_object())
                continue;
            // Places count from 1 and only for objects: in a list of task, 5, task, the two tasks
            // get places 1 and 2.
            SqlParams values{training, std::to_string(++place)};
            for (const TaskColumn& c : kTaskColumns)
                values.push_back(TaskValue(task, c));
            if (!db_->Run(insert, values))
                return failed(error, "cannot store the training's tasks in " + location_);
            // emplace keeps the first entry: if the tasks at places 2 and 5 both have number 3,
            // the recording for 3 goes to place 2.
            placeOf.emplace(HistoryValue(task, "number", kNoNumber), place);
        }
    }
    const std::string insertRecording =
        std::string("INSERT INTO recordings (training_id, place, format, data) VALUES ($1, $2, 'ogg-opus', ") +
        BytesValue(db_->Dialect()) + ")";
    for (const auto& [number, file] : t.recordings) {
        auto it = placeOf.find(number);
        // A recording whose number matches no stored task, or whose file is empty, is left out
        // without failing the training.
        if (it == placeOf.end() || file.empty())
            continue;
        if (!db_->Run(insertRecording, {training, std::to_string(it->second), BytesParam(db_->Dialect(), file)}))
            return failed(error, "cannot store the training's recordings in " + location_);
    }
    if (!note.empty() && !db_->Run("INSERT INTO notes (training_id, text) VALUES ($1, $2)", {training, note}))
        return failed(error, "cannot store the training's note in " + location_);
    // A training without a patient or a module has no settings to keep and counts as done;
    // otherwise a failure to save them undoes the whole training.
    return !t.patientId || t.module.empty() || SavePageState(*t.patientId, t.module, t.saved, t.page, error);
}

bool SqlRecordStore::SavePageState(int64_t patientId, const std::string& module, const std::string& saved,
                                   const PageState& state, std::string& error)
{
    // One row per patient and module: a later call replaces the state whatever time its saved
    // holds.
    if (!db_->Run("INSERT INTO page_states (patient_id, module, saved, state) VALUES ($1, $2, $3, $4)"
                  " ON CONFLICT (patient_id, module) DO UPDATE SET saved = excluded.saved, state = excluded.state",
                  {std::to_string(patientId), module, saved, PageStateText(state)}))
        return failed(error, "cannot store the patient's settings in " + location_);
    return true;
}

bool SqlRecordStore::StoreTraining(const TrainingToStore& training, StoredAs& how, std::string& error)
{
    how = StoredAs::Stored;
    bool already = false;
    // A uid that is already there also ends in true with Stored, so sending a training again after
    // a lost answer does no harm.
    return InTransaction([&] { return InsertTraining(training, already, error); }, error);
}

bool SqlRecordStore::SaveNote(const std::string& uid, const std::string& note, std::string& error)
{
    return InTransaction(
        [&] {
            std::vector<SqlRow> rows;
            if (!db_->Run("SELECT id FROM trainings WHERE uid = $1", {uid}, &rows))
                return failed(error, "cannot read the training from " + location_);
            if (rows.empty()) {
                error = "the training is no longer in " + location_;
                return false;
            }
            // The old note is deleted first and a new one inserted only when there is text, so an
            // empty note removes it. If the insert fails, the rollback brings the old note back.
            if (!db_->Run("DELETE FROM notes WHERE training_id = $1", {rows[0][0]}) ||
                (!note.empty() && !db_->Run("INSERT INTO notes (training_id, text) VALUES ($1, $2)", {rows[0][0], note})))
                return failed(error, "cannot store the note in " + location_);
            return true;
        },
        error);
}

bool SqlRecordStore::EachTraining(std::optional<int64_t> patientId, const TrainingSink& take, std::string& error)
{
    // In batches of trainings, each with its task rows and notes: memory stays that of a batch.
    constexpr int kBatch = 200;
    // Parameters are numbered by what is present: with a patient $1 is the patient, $2 the last id
    // read and $3 the end of the batch; without one, $1 and $2 are those two ids.
    std::string which = patientId ? "t.patient_id = $1" : "t.patient_id IS NULL";
    std::string after = patientId ? "$2" : "$1";
    std::string range = " AND t.id > " + after + " AND t.id <= " + (patientId ? "$3" : "$2");
    // Each round starts after the last id read. With 450 trainings the rounds bring 200, 200 and
    // 50, and a fourth finds nothing and ends the loop.
    for (long long last = 0;;) {
        SqlParams params;
        if (patientId)
            params.push_back(Id(patientId));
        params.push_back(std::to_string(last));
        std::vector<SqlRow> trainings, tasks, notes;
        if (!db_->Run("SELECT t.id, t.record, p.id, p.name, t.uid FROM trainings t LEFT JOIN patients p ON p.id = t.patient_id"
                      " WHERE " + which + " AND t.id > " + after + " ORDER BY t.id LIMIT " + std::to_string(kBatch),
                      params, &trainings))
            return failed(error, "cannot read the trainings from " + location_);
        if (trainings.empty())
            return true;
        // Added only now because the first query has no placeholder for it, and SQLite fails a
        // bind beyond a statement's parameters. It limits the task and note queries to this batch.
        params.push_back(trainings.back()[0].value_or("0"));
        if (!db_->Run("SELECT r.training_id" + TaskColumnList() +
                          " FROM task_rows r JOIN trainings t ON t.id = r.training_id WHERE " + which + range +
                          " ORDER BY r.training_id, r.place",
                      params, &tasks) ||
            !db_->Run("SELECT n.training_id, n.text FROM notes n JOIN trainings t ON t.id = n.training_id WHERE " +
                          which + range,
                      params, &notes))
            return failed(error, "cannot read the trainings from " + location_);
        // Keyed by training id, so task rows and notes find their record and the records are
        // handed over in id order.
        std::map<long long, nlohmann::json> batch;
        for (const SqlRow& r : trainings) {
            nlohmann::json record = nlohmann::json::parse(r[1].value_or(""), nullptr, false);
            // A record that can't be read still goes out, as an object with its uid, patient,
            // tasks and note.
            if (!record.is_object())
                record = nlohmann::json::object();
            // The patient as named now, also after a rename.
            if (r[2]) {
                record["patient"] = r[3].value_or("");
                record["patientId"] = SqlInteger(r[2]);
            }
            record["uid"] = r[4].value_or("");
            batch[SqlInteger(r[0])] = std::move(record);
        }
        for (const SqlRow& r : tasks) {
            auto it = batch.find(SqlInteger(r[0]));
            // No transaction is opened around the three queries, so another host may have changed
            // the tables between them; a row whose training isn't in the batch is skipped.
            if (it == batch.end())
                continue;
            nlohmann::json task = nlohmann::json::object();
            for (std::size_t k = 0; k < std::size(kTaskColumns); ++k) {
                const std::optional<std::string>& v = r[k + 1];
                // A null column leaves the member out, matching TaskValue, which stores a missing
                // member as null.
                if (!v)
                    continue;
                if (kTaskColumns[k].text)
                    task[kTaskColumns[k].member] = *v;
                else
                    task[kTaskColumns[k].member] = SqlInteger(v);
            }
            // The first push turns the absent member into an array, so a training without task
            // rows gets no "tasks" at all.
            it->second["tasks"].push_back(std::move(task));
        }
        for (const SqlRow& r : notes) {
            auto it = batch.find(SqlInteger(r[0]));
            if (it != batch.end())
                it->second["note"] = r[1].value_or("");
        }
        // Handed over once all three queries of the batch have succeeded. If a later batch fails,
        // the earlier ones have already reached the sink, so false can follow a partial delivery.
        for (auto& [id, record] : batch)
            take(record);
        last = SqlInteger(trainings.back()[0]);
    }
}

bool SqlRecordStore::Recordings(const RecordingQuery& q, std::vector<StoredRecording>& recordings, std::size_t& total,
                                std::string& error)
{
    recordings.clear();
    total = 0;
    SqlParams params;
    std::string where = q.patientId ? "t.patient_id = $1" : "t.patient_id IS NULL";
    if (q.patientId)
        params.push_back(Id(q.patientId));
    if (!q.from.empty()) {
        // Pushed first, so that the size of params is the number of its placeholder: $2 after a
        // patient, $1 without one. Dates are compared as text by their first ten characters, with
        // both end days included.
        params.push_back(q.from);
        where += " AND substr(t.date, 1, 10) >= $" + std::to_string(params.size());
    }
    if (!q.to.empty()) {
        params.push_back(q.to);
        where += " AND substr(t.date, 1, 10) <= $" + std::to_string(params.size());
    }
    // Shared by the count and the query, so that total and rows go by the same conditions.
    const std::string from = " FROM recordings g JOIN trainings t ON t.id = g.training_id"
                             " JOIN task_rows r ON r.training_id = g.training_id AND r.place = g.place WHERE " + where;
    std::vector<SqlRow> rows;
    if (!db_->Run("SELECT COUNT(*)" + from, params, &rows))
        return failed(error, "cannot read the recordings from " + location_);
    // Counts what matches before the limit, so it may be larger than the list returned.
    total = rows.empty() ? 0 : static_cast<std::size_t>(SqlInteger(rows[0][0]));
    // A newest of 0 means no limit.
    std::string limit = q.newest ? " LIMIT " + std::to_string(q.newest) : std::string();
    if (!db_->Run(std::string("SELECT t.date, t.uid, r.number, r.word, r.drawn_at, ") + BytesColumn(db_->Dialect()) + from +
                      " ORDER BY t.id DESC, g.place DESC" + limit,
                  params, &rows))
        return failed(error, "cannot read the recordings from " + location_);
    // The query sorts newest first so that LIMIT keeps the latest ones; walking backwards returns
    // them oldest first. Of trainings 1 to 5 with one recording each and newest 2, the rows are 5,
    // 4 and the result is 4, 5.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        StoredRecording s{(*r)[0].value_or(""), (*r)[1].value_or(""), static_cast<int>(SqlInteger((*r)[2])),
                          (*r)[3].value_or(""), (*r)[4].value_or(""), {}};
        // A recording with damaged data is dropped and the others are still returned; total goes
        // on counting it.
        if (!BytesOfColumn(db_->Dialect(), (*r)[5].value_or(""), s.data))
            continue;
        recordings.push_back(std::move(s));
    }
    return true;
}

bool SqlRecordStore::LoadPageState(int64_t patientId, const std::string& module, bool& found, PageState& state,
                                   std::string& error)
{
    found = false;
    state.clear();
    std::vector<SqlRow> rows;
    if (!db_->Run("SELECT state FROM page_states WHERE patient_id = $1 AND module = $2",
                  {std::to_string(patientId), module}, &rows))
        return failed(error, "cannot read the patient's settings from " + location_);
    if (rows.empty())
        return true;
    // Settings never saved and settings that can't be read both return true with found false; only
    // the second sets error. After a damaged text state may be partly filled, so found decides
    // whether to use it.
    found = PageStateOfText(rows[0][0].value_or(""), state);
    if (!found)
        error = "the saved settings in " + location_ + " cannot be read";
    return true;
}
