#pragma once
// Which store the host keeps its records in, and opening it:
//   --database URL, else the environment variable ORVANTA_DATABASE, else the line
//   "database = URL" of the host's settings file (DataFolder()/orvanta.conf), else the SQLite
//   database file DataFolder()/orvanta.sqlite.
// A postgresql:// (or postgres://) URL is a clinic's server, anything else the path of a SQLite
// database file. Opening also takes over the old folders of this computer, once.

#include <memory>
#include <string>

#include "host/FolderImport.h"
#include "host/Options.h"
#include "host/RecordStore.h"

// UserDataFolder()/orvanta: the database, its settings file, the reports.
std::string DataFolder();
std::string DefaultDatabasePath();
std::string SettingsFilePath();

struct OpenedStore {
    std::unique_ptr<RecordStore> store;
    ImportReport imported;   // what the move from the old folders took over, if it ran
    std::string importError; // why it could not (nothing taken over then)
};

// The database the options, the environment or the settings file name (empty: the default
// file). False with the reason when the settings file cannot be trusted with it.
bool DatabaseSetting(const HostOptions& options, std::string& url, std::string& error);
// Whether a database URL holds a password ("user:secret@host" or "password=").
bool UrlHoldsPassword(const std::string& url);
// Opens the store. False with the reason (the records cannot be kept then).
bool OpenRecordStore(const HostOptions& options, OpenedStore& opened, std::string& error);

// Whether an export or a report may be written to `path`: never onto the database or into the
// host's data folder (false with the reason).
bool MayWriteOutside(const std::string& path, const HostOptions& options, std::string& error);
