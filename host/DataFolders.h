#pragma once
// Where the host finds and keeps things: its own folder and the module's file name in it, the
// user's data folder (below which the records are kept: StoreOpen.h), and the APPDATA folder
// under which the suite's modules write their logs. On Linux the data folder is $XDG_DATA_HOME, else
// ~/.local/share; on Windows it is %APPDATA%. Paths are UTF-8.

#include <string>

// The module library beside the host's executable.
#ifdef _WIN32
inline constexpr const char* kModuleFileName = "kwz_Nomiga.dll";
#else
inline constexpr const char* kModuleFileName = "libkwz_Nomiga.so";
#endif

// The folder of the running executable (empty when the system does not tell).
std::string ExecutableFolder();
// Linux: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
// Windows: %APPDATA%, else the user's profile folder's AppData\Roaming.
std::string UserDataFolder();
// The suite's root below APPDATA: when APPDATA is not set, it is set to the user's data folder.
// The root (APPDATA/Vostrel/Orvanta) is created if missing; its path is returned.
std::string PrepareSuiteRoot();
