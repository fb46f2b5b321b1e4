#pragma once
// The move from the host's old store (one folder a patient below the data folder, `patients/
// p0001/` with `name.txt`, `page-state.json` and `history.jsonl`, and the `history.jsonl` of the
// trainings under no patient) into the database. Run at every start; it finds nothing to do once
// done: every file taken over is recorded in the database in the same transaction as its
// records, then renamed with ".imported" appended, where it stays. Nothing is skipped silently:
// a line that cannot be read is reported with its file and line (and stays in the renamed file
// as it was), and a name the database refuses is taken over under another and reported.

#include <string>
#include <vector>

class SqlRecordStore;

struct ImportReport {
    int patients = 0;
    int trainings = 0;
    std::vector<std::string> problems;  // one a line, naming the file (and the line)
    bool Any() const { return patients > 0 || trainings > 0 || !problems.empty(); }
    // "took over 2 patients and 14 trainings ..." for standard error.
    std::string Summary() const;
};

// `orvanta` is the old store's folder (UserDataFolder()/orvanta). False when the database
// could not take the records (nothing is then taken over, nothing renamed).
bool ImportOldFolders(SqlRecordStore& store, const std::string& orvanta, ImportReport& report, std::string& error);
