#pragma once
// The tables of the patients' records and their versions, the same on both engines: a migration
// a version, each a list of statements written once, with the few words the two engines spell
// differently as placeholders ({ID}: a key column made by the database and never reused; {INT}:
// a 64-bit integer; {BLOB}: bytes). A database records the versions applied in
// `schema_migrations`; opening one applies those it lacks, in order, each in its own transaction.
//
//   patients        id, name (as shown), name_key (unique), created, record_answers (1: the
//                   answers of the patient's trainings are recorded; from version 2)
//   trainings       id, uid (unique: a training sent twice is stored once), patient_id (null:
//                   under no patient), date, module, record (the history record's JSON without
//                   "tasks" and "note")
//   task_rows       training_id, place (1, 2, ... in order) and a task row's fields
//   notes           training_id, text
//   page_states     patient_id, module, saved, state (JSON: control name to value)
//   recordings      training_id, place, format ("ogg-opus"), data: a task's recorded answer
//   outbox          id, uid, patient_key, payload (JSON): trainings waiting for a server
//   imported_files  path, hash, imported: the old store's files already taken over (by their
//                   content: the same file once, a file written there again anew)
//   imported_patients  folder, patient_id: which patient an old patient folder became
//
// Deleting a patient deletes everything of theirs (ON DELETE CASCADE down the tables).

#include <string>
#include <vector>

enum class SqlDialect { Sqlite, Postgres };

struct Migration {
    int version;
    const char* what;
    std::vector<std::string> statements;  // for the dialect asked
};

// Every migration, oldest first, spelled for `dialect`.
std::vector<Migration> SchemaMigrations(SqlDialect dialect);
// The newest version there is.
int SchemaVersion();

// A task row's member in a history record and its column in task_rows.
struct TaskColumn {
    const char* member;
    const char* column;
    bool text;  // a text, else an integer
};
inline constexpr TaskColumn kTaskColumns[] = {
    {"number", "number", false},       {"block", "block", false},      {"level", "level", false},
    {"categorySet", "category_set", false}, {"setName", "set_name", true}, {"word", "word", true},
    {"photo", "photo", true},          {"recordings", "recordings", true}, {"kind", "kind", true},
    {"hint", "hint", true},            {"plays", "plays", false},      {"verdict", "verdict", true},
    {"answerMs", "answer_ms", false},  {"drawnAt", "drawn_at", true},
};
