/*
 * Decides which database the host uses, opens it as a record store, and guards that database
 * against being overwritten by exports. DatabaseSetting yields a URL, where an empty one stands
 * for the default file; OpenRecordStore then branches on its prefix to a server or a SQLite file
 * and afterwards runs the import of old folders into whichever store was opened. MayWriteOutside
 * asks DatabaseSetting again, so its answer follows the same options, environment and settings
 * file as the opening. Failures come back as false or null with the reason in `error`; a failed
 * import alone does not stop the opening.
 */
#include "host/StoreOpen.h"

#include <filesystem>
#include <system_error>

#include "host/DataFolders.h"
#include "host/PrivateFiles.h"
#include "host/SqlRecordStore.h"
#include "host/SqliteConnection.h"
#include "platform/sys/Environment.h"
#include "platform/sys/Files.h"
#ifdef KWZ_HAVE_LIBPQ
#include "host/ClinicStore.h"
#endif

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

bool IsServerUrl(const std::string& url)
{
    return url.starts_with("postgresql://") || url.starts_with("postgres://");
}

std::string Trim(const std::string& s)
{
    std::size_t b = s.find_first_not_of(" \t\r");
    // A blank string has to leave here: the substr below would otherwise start at npos and throw.
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

} // namespace

bool UrlHoldsPassword(const std::string& url)
{
    std::size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return false;
    std::size_t at = url.find('@', scheme + 3), slash = url.find('/', scheme + 3);
    // An '@' after the first slash belongs to the path or query, not to the user part, so only a
    // "password=" parameter can count then.
    if (at == std::string::npos || (slash != std::string::npos && slash < at))
        return url.find("password=") != std::string::npos;
    return url.substr(scheme + 3, at - scheme - 3).find(':') != std::string::npos;
}

namespace {

std::unique_ptr<SqlRecordStore> OpenSqlite(const std::string& path, std::string& error)
{
    auto connection = SqliteConnection::Open(path, error);
    if (!connection)
        return nullptr;
    return SqlRecordStore::Open(std::move(connection), path, error);
}

// The path as it will be: every link of the folders above resolved.
fs::path Resolved(const std::string& path)
{
    std::error_code ec;
    // weakly_canonical resolves the part of the path that exists and appends the rest, so a file
    // not yet created can be compared too.
    fs::path p = fs::weakly_canonical(fs::absolute(Utf8Path(path), ec), ec);
    return ec ? Utf8Path(path).lexically_normal() : p;
}

bool Inside(const fs::path& path, const fs::path& folder)
{
    // Compares whole path components, not characters: "/d/orvanta2/x" is not inside "/d/orvanta",
    // while the folder itself counts as inside.
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return f == folder.end();
}

} // namespace

std::string DataFolder()
{
    return Utf8OfPath(Utf8Path(UserDataFolder()) / "orvanta");
}

std::string DefaultDatabasePath()
{
    return Utf8OfPath(Utf8Path(DataFolder()) / "orvanta.sqlite");
}

std::string SettingsFilePath()
{
    return Utf8OfPath(Utf8Path(DataFolder()) / "orvanta.conf");
}

bool DatabaseSetting(const HostOptions& options, std::string& url, std::string& error)
{
    url = options.database;
    if (!url.empty())
        return true;
    url = GetEnvUtf8("ORVANTA_DATABASE");
    if (!url.empty())
        return true;
    std::string bytes;
    bool missing = false;
    // A missing settings file is no error: true is returned with `url` empty, which means the
    // default file. Any other read failure returns false.
    if (!privatefiles::ReadWholeFile(SettingsFilePath(), bytes, missing, error))
        return missing;
    std::size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        // The min covers a last line without a newline; `start` then lands past the end and the
        // loop stops.
        std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string line = Trim(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos || Trim(line.substr(0, eq)) != "database") {
            error = SettingsFilePath() + ":" + std::to_string(number) + ": not understood (database = URL)";
            return false;
        }
        // Only the first '=' splits the line, so a URL with '=' in its query stays whole. With
        // several "database" lines the last one wins.
        url = Trim(line.substr(eq + 1));
    }
#ifndef _WIN32
    // As libpq's own password file: a password only in a file nobody else can read.
    struct stat st {};
    // Only a URL from the settings file gets this far; one from the options or the environment has
    // already returned. Mode 0640 leaves 040 under the mask and is refused, 0600 leaves 0 and
    // passes.
    if (UrlHoldsPassword(url) && ::stat(SettingsFilePath().c_str(), &st) == 0 && (st.st_mode & 077)) {
        url.clear();
        error = SettingsFilePath() + " holds a password but others may read it: chmod 600 it (or keep the password in "
                                     "~/.pgpass)";
        return false;
    }
#endif
    return true;
}

bool OpenRecordStore(const HostOptions& options, OpenedStore& opened, std::string& error)
{
    opened = OpenedStore();
    std::string url;
    if (!DatabaseSetting(options, url, error))
        return false;
    // Must come before the opening, since the default database file lies in this folder; it is
    // made for a server URL too, because the local path is handed over there as well.
    if (!privatefiles::MakePrivateFolder(DataFolder(), error))
        return false;
    std::string local = DefaultDatabasePath();
    SqlRecordStore* importInto = nullptr;
    if (IsServerUrl(url)) {
#ifdef KWZ_HAVE_LIBPQ
        auto clinic = OpenClinicStore(url, local, error);
        if (!clinic)
            return false;
        // The raw pointer is taken before the move. It stays valid because moving a unique_ptr
        // leaves the object where it is; `opened.store` owns it from then on.
        importInto = clinic->Server();
        opened.store = std::move(clinic);
#else
        error = "this build of orvanta keeps its records on this computer only (no PostgreSQL)";
        return false;
#endif
    } else {
        // "sqlite:/tmp/a.db" becomes "/tmp/a.db"; a bare "sqlite:" becomes empty and so means the
        // default file.
        if (url.starts_with("sqlite:"))
            url = url.substr(7);
        auto sqlite = OpenSqlite(url.empty() ? local : url, error);
        if (!sqlite)
            return false;
        importInto = sqlite.get();
        opened.store = std::move(sqlite);
    }
    // The store is already open and usable here, so a failed import is only added to the problems
    // and the function still returns true.
    if (importInto && !ImportOldFolders(*importInto, DataFolder(), opened.imported, opened.importError))
        opened.imported.problems.push_back("the old folders were not taken over: " + opened.importError);
    return true;
}

bool MayWriteOutside(const std::string& path, const HostOptions& options, std::string& error)
{
    fs::path target = Resolved(path);
    std::string url;
    std::string ignored;
    DatabaseSetting(options, url, ignored);
    if (url.starts_with("sqlite:"))
        url = url.substr(7);
    // An empty URL needs no check here: the default file lies in the data folder, which the test
    // further down covers.
    if (!url.empty() && !IsServerUrl(url)) {
        fs::path db = Resolved(url);
        // Besides the database itself, the names SQLite gives its write-ahead log, shared memory
        // and rollback journal are refused. The suffix is added to the resolved path, so a link to
        // the database is matched by its real name.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            if (target == Resolved(Utf8OfPath(db) + suffix)) {
                error = path + " is the records' database: choose another file";
                return false;
            }
    }
    if (Inside(target, Resolved(DataFolder()))) {
        error = path + " is inside the host's data folder (" + DataFolder() + "): choose a file elsewhere";
        return false;
    }
    return true;
}
