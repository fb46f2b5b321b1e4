#include "host/SqliteConnection.h"

#include <filesystem>
#include <sqlite3.h>
#include <system_error>

#include "platform/sys/Files.h"

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// A file the database consists of is a regular file or not there yet: never a symbolic link
// (which would put the records elsewhere), a FIFO (which would hang the host) or a device.
bool PlainOrMissing(const std::string& path, std::string& error)
{
    std::error_code ec;
    fs::file_status st = fs::symlink_status(Utf8Path(path), ec);
    if (ec || st.type() == fs::file_type::not_found)
        return true;
    if (st.type() == fs::file_type::regular)
        return true;
    error = "the database file " + path + " is not a regular file (a link, a folder, a FIFO or a device)";
    return false;
}

#ifndef _WIN32
// Creates the file for the user alone when it is missing, and makes an existing one private,
// before SQLite opens it (its log and shared-memory files take the database file's mode).
bool MakePrivateFile(const std::string& path, std::string& error)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open the database file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!ok)
        error = "cannot make the database file " + path + " private";
    return ok;
}
#endif

SqlFault FaultOf(int extended)
{
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return SqlFault::Unique;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return SqlFault::ForeignKey;
    default:
        break;
    }
    switch (extended & 0xFF) {
    case SQLITE_FULL:
        return SqlFault::Full;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SqlFault::Busy;
    default:
        return SqlFault::Other;
    }
}

} // namespace

long long SqlInteger(const std::optional<std::string>& value)
{
    if (!value)
        return 0;
    try {
        return std::stoll(*value);
    } catch (const std::exception&) {
        return 0;
    }
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path, std::string& error, int busyWaitMs)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (!PlainOrMissing(path + suffix, error))
            return nullptr;
#ifndef _WIN32
    if (!MakePrivateFile(path, error))
        return nullptr;
#endif
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open the database " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyWaitMs);
    std::unique_ptr<SqliteConnection> c(new SqliteConnection(db));
    // The write-ahead log lets hosts read while one writes; FULL puts every commit on the disc.
    // A new database's switch to the write-ahead log needs it alone for a moment, and SQLite does
    // not wait for that: hosts starting together take turns, a bounded number of times.
    std::vector<SqlRow> mode;
    bool logged = c->Run("PRAGMA journal_mode = WAL", {}, &mode);
    for (int attempt = 0; !logged && c->Fault() == SqlFault::Busy && attempt < busyWaitMs / 20; ++attempt) {
        sqlite3_sleep(20);
        logged = c->Run("PRAGMA journal_mode = WAL", {}, &mode);
    }
    if (!c->Run("PRAGMA foreign_keys = ON") || !logged || !c->Run("PRAGMA synchronous = FULL")) {
        error = "cannot open the database " + path + ": " + c->Message();
        return nullptr;
    }
    return c;
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_close(db_);
}

bool SqliteConnection::fail(int code)
{
    return Failed(FaultOf(code), sqlite3_errmsg(db_));
}

bool SqliteConnection::Run(const std::string& sql, const SqlParams& params, std::vector<SqlRow>* rows)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(sqlite3_extended_errcode(db_));
    struct Finalize {
        sqlite3_stmt* s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    for (std::size_t i = 0; i < params.size(); ++i) {
        int at = static_cast<int>(i) + 1;
        rc = params[i] ? sqlite3_bind_text(stmt, at, params[i]->data(), static_cast<int>(params[i]->size()),
                                           SQLITE_TRANSIENT)
                       : sqlite3_bind_null(stmt, at);
        if (rc != SQLITE_OK)
            return fail(sqlite3_extended_errcode(db_));
    }
    if (rows)
        rows->clear();
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!rows)
            continue;
        SqlRow row;
        int n = sqlite3_column_count(stmt);
        for (int k = 0; k < n; ++k) {
            if (sqlite3_column_type(stmt, k) == SQLITE_NULL) {
                row.emplace_back();
                continue;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, k));
            row.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, k))));
        }
        rows->push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        return fail(sqlite3_extended_errcode(db_));
    return Succeeded();
}

bool SqliteConnection::BeginWrite()
{
    return Run("BEGIN IMMEDIATE");
}
