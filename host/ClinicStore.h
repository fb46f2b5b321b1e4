#pragma once
// The records on a clinic's PostgreSQL server, shared by every computer of the clinic, with
// nothing lost while the server is away: a training that cannot reach it (or that it cannot
// take now: full, locked) is kept in this computer's SQLite database (its table `outbox`) and sent when the server answers again, at
// the next start and before the next training; each arrives once (the server keeps a training's
// uid unique). Patients can be listed, chosen, made, renamed and deleted only while the server
// answers. The connection is made again after the server went away.

#include <memory>

#include "host/SqlRecordStore.h"

class ClinicStore : public RecordStore {
public:
    ClinicStore(std::string url, std::unique_ptr<SqlRecordStore> local);

    // The server's store, connecting when there is none; null while the server is away.
    SqlRecordStore* Server();

    std::string Location() const override { return place_; }
    bool IsShared() const override { return true; }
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
    int Waiting() override;
    bool SendWaiting(std::string& error) override;

private:
    // Runs `op` on the server; a server that went away is let go (and connected to afresh next
    // time), its failure said as the server's absence.
    bool onServer(const std::function<bool(SqlRecordStore&)>& op, std::string& error);
    bool keep(const TrainingToStore& training, std::string& error);

    std::string url_;
    std::string place_;
    std::unique_ptr<SqlRecordStore> server_;
    std::unique_ptr<SqlRecordStore> local_;
};

// Opens the local database (`localPath`) and tries the server; a server away is no failure.
std::unique_ptr<ClinicStore> OpenClinicStore(const std::string& url, const std::string& localPath, std::string& error);
