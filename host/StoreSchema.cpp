/*
 * Holds the SQL that builds the record tables and hands it out as numbered migrations for the
 * engine asked. Each statement is written once with placeholders, which Spelled replaces when
 * SchemaMigrations assembles the list. Statements run in array order, so a table has to stand
 * before those that reference it, as task_rows does before recordings. A database that already has
 * a version does not run it again, so a change to the tables belongs in a new version, not in an
 * existing array.
 */
#include "host/StoreSchema.h"

namespace {

// Version 1: every table of the records.
const char* const kVersion1[] = {
    "CREATE TABLE patients ("
    " id {ID},"
    " name TEXT NOT NULL,"
    " name_key TEXT NOT NULL UNIQUE,"
    " created TEXT NOT NULL)",

    "CREATE TABLE trainings ("
    " id {ID},"
    " uid TEXT NOT NULL UNIQUE,"
    " patient_id {INT} REFERENCES patients(id) ON DELETE CASCADE,"
    " date TEXT NOT NULL,"
    " module TEXT NOT NULL,"
    " record TEXT NOT NULL)",
    "CREATE INDEX trainings_by_patient ON trainings(patient_id, id)",

    "CREATE TABLE task_rows ("
    " training_id {INT} NOT NULL REFERENCES trainings(id) ON DELETE CASCADE,"
    " place INTEGER NOT NULL,"
    " number {INT}, block {INT}, level {INT}, category_set {INT}, set_name TEXT, word TEXT, photo TEXT,"
    " recordings TEXT, kind TEXT, hint TEXT, plays {INT}, verdict TEXT, answer_ms {INT}, drawn_at TEXT,"
    " PRIMARY KEY (training_id, place))",

    "CREATE TABLE notes ("
    " training_id {INT} PRIMARY KEY REFERENCES trainings(id) ON DELETE CASCADE,"
    " text TEXT NOT NULL)",

    "CREATE TABLE page_states ("
    " patient_id {INT} NOT NULL REFERENCES patients(id) ON DELETE CASCADE,"
    " module TEXT NOT NULL,"
    " saved TEXT NOT NULL,"
    " state TEXT NOT NULL,"
    " PRIMARY KEY (patient_id, module))",

    "CREATE TABLE recordings ("
    " training_id {INT} NOT NULL,"
    " place INTEGER NOT NULL,"
    " format TEXT NOT NULL,"
    " data {BLOB} NOT NULL,"
    " PRIMARY KEY (training_id, place),"
    " FOREIGN KEY (training_id, place) REFERENCES task_rows(training_id, place) ON DELETE CASCADE)",

    "CREATE TABLE outbox ("
    " id {ID},"
    " uid TEXT NOT NULL UNIQUE,"
    " patient_key TEXT,"
    " payload TEXT NOT NULL)",

    "CREATE TABLE imported_files ("
    " path TEXT NOT NULL,"
    " hash TEXT NOT NULL,"
    " imported TEXT NOT NULL,"
    " PRIMARY KEY (path, hash))",

    "CREATE TABLE imported_patients ("
    " folder TEXT PRIMARY KEY,"
    " patient_id {INT} NOT NULL REFERENCES patients(id) ON DELETE CASCADE)",
};

// Version 2: whether a patient's answers are recorded (off for every patient there was).
const char* const kVersion2[] = {
    "ALTER TABLE patients ADD COLUMN record_answers {INT} NOT NULL DEFAULT 0",
};

// Works on its own copy of the statement. For Postgres "record_answers {INT} NOT NULL DEFAULT 0"
// becomes "record_answers BIGINT NOT NULL DEFAULT 0"; a type written out, such as "place INTEGER",
// passes unchanged.
std::string Spelled(std::string sql, SqlDialect dialect)
{
    // {ID} has its own entry because SQLite accepts AUTOINCREMENT only on a column declared
    // exactly INTEGER PRIMARY KEY.
    const std::pair<const char*, const char*> words[] = {
        {"{ID}", dialect == SqlDialect::Sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                               : "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"},
        {"{INT}", dialect == SqlDialect::Sqlite ? "INTEGER" : "BIGINT"},
        {"{BLOB}", dialect == SqlDialect::Sqlite ? "BLOB" : "BYTEA"},
    };
    for (const auto& [word, spelled] : words)
        for (std::size_t at; (at = sql.find(word)) != std::string::npos;)
            sql.replace(at, std::char_traits<char>::length(word), spelled);
    return sql;
}

} // namespace

std::vector<Migration> SchemaMigrations(SqlDialect dialect)
{
    Migration first{1, "the patients' records", {}};
    for (const char* sql : kVersion1)
        first.statements.push_back(Spelled(sql, dialect));
    Migration second{2, "the patients' recorded answers switched on or off", {}};
    for (const char* sql : kVersion2)
        second.statements.push_back(Spelled(sql, dialect));
    // Oldest first: the second migration alters the patients table that the first creates.
    return {first, second};
}

// Kept by hand: it must equal the highest version in SchemaMigrations, so a new migration changes
// both.
int SchemaVersion()
{
    return 2;
}
