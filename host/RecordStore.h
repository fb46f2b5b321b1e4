#pragma once
// The patients' records as the host keeps them: patients, their trainings with the task rows,
// the therapist's note and the settings page each training ended with, the recordings of the
// answers, and the trainings still waiting to reach a clinic's server. One interface, two
// engines (SqliteStore: one database file on this computer; PostgresStore: a clinic's server,
// with a local SQLite database for what cannot be sent yet), the same tables and versioned
// migrations on both (StoreSchema). The report, the export and the history table read through
// it, so none of them knows the engine.
//
// A training is handed over and handed back as the JSON record a history line holds (the date,
// the module, the patient, every field of the results, "settings", and the members "tasks" and
// "note"); the store keeps the tasks and the note in tables of their own and puts them back into
// the record it returns, with the training's "uid", so that TrainingRows() reads all the same way.
//
// Texts are UTF-8. Every operation that can fail returns false with the reason in `error`, in
// the host's words; an error never holds a password.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/PageState.h"
#include "host/Patients.h"

// What one training stores, all at once or not at all.
struct TrainingToStore {
    std::optional<int64_t> patientId;  // none: a training under no patient
    std::string uid;                   // made by the host that ran it: the same training is never stored twice
    nlohmann::json record;             // the history record, "tasks" and "note" included
    std::string module;                // whose page state `page` is (empty: none stored)
    std::string saved;                 // when, "yyyy-mm-dd hh:nn:ss"
    PageState page;
    // The tasks' recorded answers (Ogg Opus files) by task number; each is kept with the task row
    // of that number, a number without a row is left out.
    std::map<int, std::string> recordings;
};

// A task's recorded answer as the store hands it back, with what names it.
struct StoredRecording {
    std::string trainingDate;  // the training's "date", "yyyy-mm-dd hh:nn:ss"
    std::string trainingUid;   // the training's own id
    int number = 0;            // the task's number in its training
    std::string word;          // the task's word (UTF-8)
    std::string drawnAt;       // when the task was drawn, "yyyy-mm-dd hh:nn:ss"
    std::string data;          // the Ogg Opus file
};

// Which recordings to read: one patient's (none: the trainings under no patient), of the
// trainings dated from `from` to `to` (days "yyyy-mm-dd", both included; empty: open).
struct RecordingQuery {
    std::optional<int64_t> patientId;
    std::string from, to;
    std::size_t newest = 0;  // only the newest this many (0: all)
};

// How a stored training went.
enum class StoredAs {
    Stored,   // in the database
    Waiting,  // the server could not be reached: kept on this computer, sent later
};

class RecordStore {
public:
    virtual ~RecordStore() = default;

    // Where the records are, for the window and the messages (never with a password).
    virtual std::string Location() const = 0;

    // Every patient, in Polish alphabetical order of names.
    virtual bool ListPatients(std::vector<Patient>& patients, std::string& error) = 0;
    // The patient whose name has the same key (Patients.h), if any.
    virtual bool FindPatient(const std::string& name, std::optional<Patient>& found, std::string& error) = 0;
    // A new patient of a checked name (CheckName); refused when the key is taken, by another
    // host at the same moment too.
    virtual bool CreatePatient(const std::string& name, Patient& created, std::string& error) = 0;
    virtual bool RenamePatient(int64_t id, const std::string& name, Patient& renamed, std::string& error) = 0;
    // Deletes the patient with every training, task row, note, page state and recording of
    // theirs; `trainings` is how many trainings went.
    virtual bool DeletePatient(int64_t id, int& trainings, std::string& error) = 0;
    // Whether the answers of the patient's trainings are recorded.
    virtual bool SetRecordAnswers(int64_t id, bool on, std::string& error) = 0;
    // How many trainings the patient has (none: the trainings under no patient).
    virtual bool CountTrainings(std::optional<int64_t> patientId, int& count, std::string& error) = 0;

    // Stores the training with its task rows, recordings, note and page state in one transaction.
    virtual bool StoreTraining(const TrainingToStore& training, StoredAs& how, std::string& error) = 0;
    // The therapist's note on a stored training (by its uid), in place of any before; an empty
    // note is none.
    virtual bool SaveNote(const std::string& uid, const std::string& note, std::string& error) = 0;
    // The trainings of the patient (none: under no patient), oldest first, as history records,
    // handed to `take` one by one (a long history is never held whole).
    using TrainingSink = std::function<void(nlohmann::json& record)>;
    virtual bool EachTraining(std::optional<int64_t> patientId, const TrainingSink& take, std::string& error) = 0;
    // The same, all at once.
    bool Trainings(std::optional<int64_t> patientId, std::vector<nlohmann::json>& records, std::string& error)
    {
        records.clear();
        return EachTraining(patientId, [&records](nlohmann::json& r) { records.push_back(std::move(r)); }, error);
    }
    // The recorded answers asked for, oldest first (by training, then task); `total` is how many
    // the query matches without its `newest` limit.
    virtual bool Recordings(const RecordingQuery& query, std::vector<StoredRecording>& recordings, std::size_t& total,
                            std::string& error) = 0;
    // The page state the patient's last training left for the module (`found` false: none).
    virtual bool LoadPageState(int64_t patientId, const std::string& module, bool& found, PageState& state,
                               std::string& error) = 0;

    // Whether the records are shared by several computers (a clinic's server).
    virtual bool IsShared() const { return false; }
    // Trainings kept on this computer until the server takes them (always 0 on one computer).
    virtual int Waiting() { return 0; }
    // Sends what is waiting; true when nothing is left waiting.
    virtual bool SendWaiting(std::string& error)
    {
        error.clear();
        return true;
    }
};
