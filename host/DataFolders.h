#pragma once
// Where the host finds and keeps things on Linux: its own folder, the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share), the history file below it, and the APPDATA folder
// under which the suite's modules write their logs.

#include <string>

// The folder of the running executable (empty when the system does not tell).
std::string ExecutableFolder();
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
std::string UserDataFolder();
// UserDataFolder()/orvanta/history.jsonl
std::string HistoryPath();
// The suite's root below APPDATA: when APPDATA is not set, it is set to the user's data folder.
// The root (APPDATA/Vostrel/Orvanta) is created if missing; its path is returned.
std::string PrepareSuiteRoot();
