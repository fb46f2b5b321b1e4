#pragma once
// A connection to a SQLite database file on this computer: the file and its write-ahead log
// readable by the user alone, never opened through a symbolic link or onto anything but a
// regular file, foreign keys enforced, a write lock waited for at most kBusyWaitMs, every
// commit on the disc before it returns.

#include <memory>

#include "host/SqlConnection.h"

struct sqlite3;

class SqliteConnection : public SqlConnection {
public:
    static constexpr int kBusyWaitMs = 10000;

    // Opens (creating when missing) the database file; a write lock held by another program is
    // waited for `busyWaitMs` at most. Null with the reason when it cannot.
    static std::unique_ptr<SqliteConnection> Open(const std::string& path, std::string& error,
                                                  int busyWaitMs = kBusyWaitMs);
    ~SqliteConnection() override;

    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    bool Run(const std::string& sql, const SqlParams& params = {}, std::vector<SqlRow>* rows = nullptr) override;
    bool BeginWrite() override;

private:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    bool fail(int code);

    sqlite3* db_;
};
