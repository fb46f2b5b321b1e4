#include "host/DataFolders.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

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
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : "/tmp") / ".local" / "share").string();
}

std::string HistoryPath()
{
    return (fs::path(UserDataFolder()) / "orvanta" / "history.jsonl").string();
}

std::string PrepareSuiteRoot()
{
    const char* appdata = std::getenv("APPDATA");
    if (!appdata || !*appdata) {
        std::string data = UserDataFolder();
        ::setenv("APPDATA", data.c_str(), 1);
        appdata = std::getenv("APPDATA");
    }
    fs::path root = fs::path(appdata) / "Vostrel" / "Orvanta";
    std::error_code ec;
    fs::create_directories(root, ec);
    return root.string();
}
