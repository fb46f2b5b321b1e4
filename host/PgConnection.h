#pragma once
// A connection to a clinic's PostgreSQL server through libpq. The URL is handed to libpq as it
// is, so that the service file, the password file, the environment and sslmode work as libpq
// documents them; neither the URL nor a password ever appears in a message (Place() names the
// server by its host, port, database and user alone).

#include <memory>

#include "host/SqlConnection.h"

struct pg_conn;

class PgConnection : public SqlConnection {
public:
    // Seconds a connection attempt may take unless the URL says otherwise.
    static constexpr int kConnectTimeout = 5;

    // Connects; null with the reason (libpq's, which holds no password) when it cannot.
    static std::unique_ptr<PgConnection> Connect(const std::string& url, std::string& error);
    ~PgConnection() override;
    // The server as the window and the messages name it, from the URL's parts without the password.
    static std::string Place(const std::string& url);

    SqlDialect Dialect() const override { return SqlDialect::Postgres; }
    bool Run(const std::string& sql, const SqlParams& params = {}, std::vector<SqlRow>* rows = nullptr) override;
    bool BeginWrite() override { return Run("BEGIN"); }

private:
    // libpq's entry points, bound on the first use of a clinic's server (PgConnection.cpp).
    struct Libpq;
    // Loaded once, by whichever thread asks first; null with the reason when it cannot be.
    static const Libpq* LoadedLibpq(std::string& problem);

    PgConnection(const Libpq& pq, pg_conn* conn) : pq_(pq), conn_(conn) {}
    const Libpq& pq_;
    pg_conn* conn_;
};
