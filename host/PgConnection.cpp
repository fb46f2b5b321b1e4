#include "host/PgConnection.h"

#include <libpq-fe.h>

namespace {

// libpq's messages end in a line end.
std::string Trimmed(const char* message)
{
    std::string s = message ? message : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

SqlFault FaultOf(const char* state)
{
    std::string s = state ? state : "";
    if (s == "23505")
        return SqlFault::Unique;
    if (s == "23503")
        return SqlFault::ForeignKey;
    if (s.starts_with("53"))
        return SqlFault::Full;
    if (s == "40001" || s == "40P01" || s == "55P03")
        return SqlFault::Busy;
    if (s.starts_with("08") || s.starts_with("57P"))
        return SqlFault::Gone;
    return SqlFault::Other;
}

} // namespace

std::string PgConnection::Place(const std::string& url)
{
    char* why = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &why);
    PQfreemem(why);
    std::string host, port, db, user;
    for (PQconninfoOption* o = options; o && o->keyword; ++o) {
        std::string key = o->keyword, value = o->val ? o->val : "";
        if (key == "host" || (key == "hostaddr" && host.empty()))
            host = value;
        else if (key == "port")
            port = value;
        else if (key == "dbname")
            db = value;
        else if (key == "user")
            user = value;
    }
    PQconninfoFree(options);
    std::string place = "PostgreSQL " + (db.empty() ? std::string("(default database)") : db);
    place += " on " + (host.empty() ? std::string("the local server") : host);
    if (!port.empty())
        place += ":" + port;
    if (!user.empty())
        place += " as " + user;
    return place;
}

std::unique_ptr<PgConnection> PgConnection::Connect(const std::string& url, std::string& error)
{
    std::string timeout = std::to_string(kConnectTimeout);
    // The URL's own settings come after the default time-out and so win over it.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {timeout.c_str(), url.c_str(), nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 1);
    if (!conn) {
        error = "cannot reach " + Place(url) + ": out of memory";
        return nullptr;
    }
    if (PQstatus(conn) != CONNECTION_OK) {
        error = "cannot reach " + Place(url) + ": " + Trimmed(PQerrorMessage(conn));
        PQfinish(conn);
        return nullptr;
    }
    PGresult* r = PQexec(conn, "SET client_min_messages = warning");
    PQclear(r);
    return std::unique_ptr<PgConnection>(new PgConnection(conn));
}

PgConnection::~PgConnection()
{
    PQfinish(conn_);
}

bool PgConnection::Run(const std::string& sql, const SqlParams& params, std::vector<SqlRow>* rows)
{
    std::vector<const char*> values;
    for (const auto& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    PGresult* r = PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0);
    struct Clear {
        PGresult* r;
        ~Clear() { PQclear(r); }
    } clear{r};
    ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        SqlFault fault = r ? FaultOf(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : SqlFault::Gone;
        if (PQstatus(conn_) != CONNECTION_OK)
            fault = SqlFault::Gone;
        return Failed(fault, Trimmed(r ? PQresultErrorMessage(r) : PQerrorMessage(conn_)));
    }
    if (rows) {
        rows->clear();
        int n = PQntuples(r), m = PQnfields(r);
        for (int i = 0; i < n; ++i) {
            SqlRow row;
            for (int k = 0; k < m; ++k)
                if (PQgetisnull(r, i, k))
                    row.emplace_back();
                else
                    row.emplace_back(std::string(PQgetvalue(r, i, k), static_cast<std::size_t>(PQgetlength(r, i, k))));
            rows->push_back(std::move(row));
        }
    }
    return Succeeded();
}
