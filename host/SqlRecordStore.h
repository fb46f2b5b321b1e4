#pragma once
// The record store over one SQL connection, the same statements on both engines: SqliteStore
// on a local file, and the clinic's server (PgConnection) beneath the store with the outbox.

#include <functional>
#include <memory>

#include "host/RecordStore.h"
#include "host/SqlConnection.h"

class SqlRecordStore : public RecordStore {
public:
    // Brings the connection's tables to the newest version (in one transaction, one host at a
    // time); null with the reason when it cannot, or when the database is of a newer version.
    static std::unique_ptr<SqlRecordStore> Open(std::unique_ptr<SqlConnection> connection, std::string location,
                                                std::string& error);

    std::string Location() const override { return location_; }
    bool ListPatients(std::vector<Patient>& patients, std::string& error) override;
    bool FindPatient(const std::string& name, std::optional<Patient>& found, std::string& error) override;
    bool CreatePatient(const std::string& name, Patient& created, std::string& error) override;
    bool RenamePatient(int64_t id, const std::string& name, Patient& renamed, std::string& error) override;
    bool DeletePatient(int64_t id, int& trainings, std::string& error) override;
    bool SetRecordAnswers(int64_t id, bool on, std::string& error) override;
    bool CountTrainings(std::optional<int64_t> patientId, int& count, std::string& error) override;
    bool StoreTraining(const TrainingToStore& training, StoredAs& how, std::string& error) override;
    bool SaveNote(const std::string& uid, const std::string& note, std::string& error) override;
    bool EachTraining(std::optional<int64_t> patientId, const TrainingSink& take, std::string& error) override;
    bool Recordings(const RecordingQuery& query, std::vector<StoredRecording>& recordings, std::size_t& total,
                    std::string& error) override;
    bool LoadPageState(int64_t patientId, const std::string& module, bool& found, PageState& state,
                       std::string& error) override;

    // Inside InTransaction: the training's rows (`already`: a training of that uid is stored),
    // and a patient's page state.
    bool InsertTraining(const TrainingToStore& training, bool& already, std::string& error);
    bool SavePageState(int64_t patientId, const std::string& module, const std::string& saved, const PageState& state,
                       std::string& error);

    // What made the last failed operation fail.
    SqlFault LastFault() const { return fault_; }
    SqlConnection& Connection() { return *db_; }

    // Runs `body` in a write transaction: committed when it returns true, rolled back otherwise
    // (the failure's kind and message kept for the caller).
    bool InTransaction(const std::function<bool()>& body, std::string& error);

private:
    SqlRecordStore(std::unique_ptr<SqlConnection> connection, std::string location)
        : db_(std::move(connection)), location_(std::move(location))
    {
    }
    bool migrate(std::string& error);
    // Records the connection's failure as the operation's; always false.
    bool failed(std::string& error, const std::string& what);

    std::unique_ptr<SqlConnection> db_;
    std::string location_;
    SqlFault fault_ = SqlFault::None;
};

// The page state as the JSON text the store keeps, and back (false for a damaged text).
std::string PageStateText(const PageState& state);
bool PageStateOfText(const std::string& text, PageState& state);
