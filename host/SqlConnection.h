#pragma once
// One connection to a database, as the record store uses it: a statement with its parameters
// run, its rows read, a failure told by its kind. Parameters and values travel as texts (null:
// SQL NULL), which both engines convert by the column's type; statements number their
// parameters $1, $2 ... in the order they first appear, which both engines read the same way.
// SqliteConnection and PgConnection implement it.

#include <optional>
#include <string>
#include <vector>

#include "host/StoreSchema.h"

// What made a statement fail.
enum class SqlFault {
    None,
    Unique,      // a unique key already taken
    ForeignKey,  // a row referred to is not there (a deleted patient)
    Full,        // no room left: the disk, or the database's own limit
    Busy,        // locked by another program beyond the wait
    Gone,        // the server cannot be reached
    Other,
};

using SqlParams = std::vector<std::optional<std::string>>;
using SqlRow = std::vector<std::optional<std::string>>;

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual SqlDialect Dialect() const = 0;
    // Runs one statement; a query's rows go to `rows` (when given). False on failure, whose kind
    // and message Fault() and Message() then tell.
    virtual bool Run(const std::string& sql, const SqlParams& params = {}, std::vector<SqlRow>* rows = nullptr) = 0;
    // Starts a transaction that writes (taking the write lock at once where the engine has one).
    virtual bool BeginWrite() = 0;
    SqlFault Fault() const { return fault_; }
    const std::string& Message() const { return message_; }

protected:
    bool Failed(SqlFault fault, std::string message)
    {
        fault_ = fault;
        message_ = std::move(message);
        return false;
    }
    bool Succeeded()
    {
        fault_ = SqlFault::None;
        message_.clear();
        return true;
    }

private:
    SqlFault fault_ = SqlFault::None;
    std::string message_;
};

// A value of a row as an integer (0 for null or not a number).
long long SqlInteger(const std::optional<std::string>& value);
