/*
 * Runs SQL statements on a PostgreSQL server through a libpq that is loaded while the program
 * runs. Connect and Place take its functions from the one table LoadedLibpq keeps; Connect opens
 * the connection and hands it to the object, which closes it when destroyed. Run sends one
 * statement, copies the answer into the caller's rows and reports the outcome through Succeeded or
 * Failed, the latter with a fault that FaultOf derives from the server's error code.
 */
#include "host/PgConnection.h"

#include <libpq-fe.h>

#include <type_traits>

#include "platform/sys/SharedLibrary.h"
#ifdef _WIN32
#include "host/DataFolders.h"
#endif

// Loaded at start, libpq and what it links would cost every start of the program, most of which
// never reach a server.
struct PgConnection::Libpq {
    SharedLibrary library;
    std::string problem;  // why it could not be loaded; empty once it is
    // decltype takes only the type from libpq's header, so the program needs no link to the
    // library and a slot cannot drift from the declared signature.
    decltype(&PQconninfoParse) conninfoParse = nullptr;
    decltype(&PQconninfoFree) conninfoFree = nullptr;
    decltype(&PQfreemem) freemem = nullptr;
    decltype(&PQconnectdbParams) connectdbParams = nullptr;
    decltype(&PQstatus) status = nullptr;
    decltype(&PQerrorMessage) errorMessage = nullptr;
    decltype(&PQfinish) finish = nullptr;
    decltype(&PQexec) exec = nullptr;
    decltype(&PQexecParams) execParams = nullptr;
    decltype(&PQclear) clear = nullptr;
    decltype(&PQresultStatus) resultStatus = nullptr;
    decltype(&PQresultErrorField) resultErrorField = nullptr;
    decltype(&PQresultErrorMessage) resultErrorMessage = nullptr;
    decltype(&PQntuples) ntuples = nullptr;
    decltype(&PQnfields) nfields = nullptr;
    decltype(&PQgetisnull) getisnull = nullptr;
    decltype(&PQgetvalue) getvalue = nullptr;
    decltype(&PQgetlength) getlength = nullptr;

    Libpq()
    {
#ifdef _WIN32
        const std::string path = ExecutableFolder() + "\\libpq.dll";  // installed beside the program
#else
        const std::string path = "libpq.so.5";
#endif
        if (!library.Open(path, problem)) {
            problem = "the PostgreSQL client library cannot be loaded: " + problem;
            return;
        }
        // Binding goes on after a missing function, but only the first missing name is reported.
        auto bind = [&](auto& slot, const char* name) {
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library.Find(name));
            if (!slot && problem.empty())
                problem = "the PostgreSQL client library " + path + " has no " + name;
        };
        bind(conninfoParse, "PQconninfoParse");
        bind(conninfoFree, "PQconninfoFree");
        bind(freemem, "PQfreemem");
        bind(connectdbParams, "PQconnectdbParams");
        bind(status, "PQstatus");
        bind(errorMessage, "PQerrorMessage");
        bind(finish, "PQfinish");
        bind(exec, "PQexec");
        bind(execParams, "PQexecParams");
        bind(clear, "PQclear");
        bind(resultStatus, "PQresultStatus");
        bind(resultErrorField, "PQresultErrorField");
        bind(resultErrorMessage, "PQresultErrorMessage");
        bind(ntuples, "PQntuples");
        bind(nfields, "PQnfields");
        bind(getisnull, "PQgetisnull");
        bind(getvalue, "PQgetvalue");
        bind(getlength, "PQgetlength");
        // A table with gaps is never handed out: the text left in problem makes LoadedLibpq return
        // null.
        if (!problem.empty())
            library.Close();
    }
};

// The static is set up once even when threads race for it. A failed load is remembered too, so
// later calls repeat its reason without trying again.
const PgConnection::Libpq* PgConnection::LoadedLibpq(std::string& problem)
{
    // Never unloaded: the libraries libpq brings clean up after themselves at the program's exit.
    static const Libpq* pq = new Libpq;
    problem = pq->problem;
    return problem.empty() ? pq : nullptr;
}

namespace {

// libpq's messages end in a line end.
std::string Trimmed(const char* message)
{
    std::string s = message ? message : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

// Sorts by SQLSTATE, whose first two characters are the error's class: "53100" gives Full by its
// class, "57P01" gives Gone, while "57014" matches nothing and gives Other, as does a missing
// code.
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
    std::string problem;
    const Libpq* pq = LoadedLibpq(problem);
    if (!pq)
        return "a PostgreSQL server";
    char* why = nullptr;
    PQconninfoOption* options = pq->conninfoParse(url.c_str(), &why);
    // The parser's complaint is freed unread, so nothing it may quote from the URL gets into a
    // message.
    pq->freemem(why);
    std::string host, port, db, user;
    for (PQconninfoOption* o = options; o && o->keyword; ++o) {
        std::string key = o->keyword, value = o->val ? o->val : "";
        // An address counts only while no host name has been found.
        if (key == "host" || (key == "hostaddr" && host.empty()))
            host = value;
        else if (key == "port")
            port = value;
        else if (key == "dbname")
            db = value;
        else if (key == "user")
            user = value;
    }
    pq->conninfoFree(options);
    // For "host=db1 port=5433 dbname=clinic user=app" the result is "PostgreSQL clinic on db1:5433
    // as app".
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
    const Libpq* pq = LoadedLibpq(error);
    if (!pq) {
        // Place loads into a text of its own, so the reason in error is still there to be
        // appended.
        error = "cannot reach " + Place(url) + ": " + error;
        return nullptr;
    }
    std::string timeout = std::to_string(kConnectTimeout);
    // The URL's own settings come after the default time-out and so win over it.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {timeout.c_str(), url.c_str(), nullptr};
    // The final 1 makes libpq expand dbname as a whole connection string instead of taking it for
    // a plain name.
    PGconn* conn = pq->connectdbParams(keys, values, 1);
    if (!conn) {
        error = "cannot reach " + Place(url) + ": out of memory";
        return nullptr;
    }
    // A failed attempt still yields a connection object. Its message must be copied before finish
    // frees it.
    if (pq->status(conn) != CONNECTION_OK) {
        error = "cannot reach " + Place(url) + ": " + Trimmed(pq->errorMessage(conn));
        pq->finish(conn);
        return nullptr;
    }
    // Keeps the server from sending notices below warning level. The outcome is not checked, so a
    // refusal does not fail the connection.
    PGresult* r = pq->exec(conn, "SET client_min_messages = warning");
    pq->clear(r);
    return std::unique_ptr<PgConnection>(new PgConnection(*pq, conn));
}

PgConnection::~PgConnection()
{
    pq_.finish(conn_);
}

bool PgConnection::Run(const std::string& sql, const SqlParams& params, std::vector<SqlRow>* rows)
{
    // These pointers lead into the strings of params, which must stay unchanged until execParams
    // returns; a null pointer sends SQL NULL.
    std::vector<const char*> values;
    for (const auto& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    const Libpq& pq = pq_;
    // The server infers the parameter types, and the last 0 asks for results as text. libpq
    // accepts only one statement per call here.
    PGresult* r = pq.execParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                nullptr, 0);
    // Frees the result on every way out, after the error text has been copied from it.
    struct Clear {
        const Libpq& pq;
        PGresult* r;
        ~Clear() { pq.clear(r); }
    } clear{pq, r};
    ExecStatusType status = r ? pq.resultStatus(r) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        SqlFault fault = r ? FaultOf(pq.resultErrorField(r, PG_DIAG_SQLSTATE)) : SqlFault::Gone;
        // A lost connection outweighs the code: a result without SQLSTATE would otherwise count as
        // Other.
        if (pq.status(conn_) != CONNECTION_OK)
            fault = SqlFault::Gone;
        return Failed(fault, Trimmed(r ? pq.resultErrorMessage(r) : pq.errorMessage(conn_)));
    }
    if (rows) {
        // Reached only on success, so a failed statement leaves the caller's rows as they were.
        rows->clear();
        int n = pq.ntuples(r), m = pq.nfields(r);
        for (int i = 0; i < n; ++i) {
            SqlRow row;
            // NULL is asked for first because getvalue gives an empty string for it as well.
            for (int k = 0; k < m; ++k)
                if (pq.getisnull(r, i, k))
                    row.emplace_back();
                else
                    row.emplace_back(std::string(pq.getvalue(r, i, k), static_cast<std::size_t>(pq.getlength(r, i, k))));
            rows->push_back(std::move(row));
        }
    }
    return Succeeded();
}
