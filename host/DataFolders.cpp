/*
 * Finds the folder of the running executable and the user's data folder, with one pair of
 * functions for Windows and one for other systems, and creates the suite's root. The data folder
 * comes from environment variables tried in turn. PrepareSuiteRoot changes the process environment
 * when APPDATA is empty, so code that relies on the variable has to run after it.
 */
#include "host/DataFolders.h"

#include <filesystem>
#include <system_error>

#include "platform/sys/Environment.h"
#include "platform/sys/Files.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/sys/WinText.h"
#endif

namespace fs = std::filesystem;

#ifdef _WIN32

std::string ExecutableFolder()
{
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return std::string();
        // A count equal to the buffer size means the path was cut off, so the buffer doubles (260,
        // 520, 1040 characters) until the path fits with room to spare.
        if (n < buf.size()) {
            buf.resize(n);
            break;
        }
        buf.resize(buf.size() * 2);
    }
    return Utf8OfPath(fs::path(buf).parent_path());
}

std::string UserDataFolder()
{
    std::string appdata = GetEnvUtf8("APPDATA");
    if (!appdata.empty())
        return appdata;
    std::string profile = GetEnvUtf8("USERPROFILE");
    if (!profile.empty())
        return Utf8OfPath(Utf8Path(profile) / "AppData" / "Roaming");
    return ExecutableFolder();
}

#else

std::string ExecutableFolder()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::string();
    return exe.parent_path().string();
}

std::string UserDataFolder()
{
    std::string xdg = GetEnvUtf8("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/')
        return xdg;
    std::string home = GetEnvUtf8("HOME");
    return (fs::path(home.empty() ? "/tmp" : home) / ".local" / "share").string();
}

#endif

std::string PrepareSuiteRoot()
{
    std::string appdata = GetEnvUtf8("APPDATA");
    if (appdata.empty()) {
        appdata = UserDataFolder();
        SetEnvUtf8("APPDATA", appdata.c_str());
    }
    fs::path root = Utf8Path(appdata) / "Vostrel" / "Orvanta";
    std::error_code ec;
    fs::create_directories(root, ec);
    return Utf8OfPath(root);
}
