// The Windows implementation of the private files. Below the user's APPDATA folder a new file
// or folder inherits the profile's access list, which lets in the user (and the system and
// administrators) alone, so nothing is set by hand. A replacement is a flushed temporary file
// moved over the old one with write-through; an append is one write at the file's end under an
// exclusive lock of the whole range, then flushed.

#include "host/PrivateFiles.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "platform/sys/Files.h"
#include "platform/sys/WinText.h"

namespace fs = std::filesystem;

namespace privatefiles {

namespace {

bool Fail(std::string& error, const std::string& what, const std::string& path, DWORD code = GetLastError())
{
    error = what + " " + path + ": " + ErrorText(std::error_code(static_cast<int>(code), std::system_category()));
    return false;
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Moves the temporary file over the target. Another host reading the target, or replacing it at
// the same moment, makes the move fail for an instant with a sharing or access error: it is
// tried again for up to two seconds before it counts as a failure.
bool MoveOver(const std::wstring& temp, const std::wstring& target)
{
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        DWORD code = GetLastError();
        if ((code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION) || attempt == 200)
            return false;
        Sleep(10);
    }
}

bool IsFolder(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

bool MakePrivateFolder(const std::string& path, std::string& error)
{
    std::error_code ec;
    fs::path folder = fs::path(WideFromUtf8(path)).lexically_normal();
    fs::create_directories(folder, ec);
    if (!IsFolder(folder.wstring())) {
        error = "cannot create the folder " + path + (ec ? ": " + ErrorText(ec) : "");
        return false;
    }
    return true;
}

bool CreatePrivateFolderOnce(const std::string& path, bool& exists, std::string& error)
{
    exists = false;
    if (!CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr)) {
        DWORD code = GetLastError();
        exists = code == ERROR_ALREADY_EXISTS;
        return Fail(error, "cannot create the folder", path, code);
    }
    return true;
}

bool ReplacePrivateFile(const std::string& path, std::string_view bytes, std::string& error)
{
    std::wstring target = WideFromUtf8(path);
    static std::atomic<unsigned> serial{0};
    std::wstring temp = target + L".tmp-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(error, "cannot write", path);
    bool ok = WriteAll(file, bytes) && FlushFileBuffers(file);
    DWORD code = GetLastError();
    ok = CloseHandle(file) && ok;
    if (ok && !MoveOver(temp, target)) {
        code = GetLastError();
        ok = false;
    }
    if (!ok) {
        DeleteFileW(temp.c_str());
        return Fail(error, "cannot write", path, code);
    }
    return true;
}

bool AppendPrivateLine(const std::string& path, std::string_view line, std::string& error)
{
    // FILE_APPEND_DATA alone: every write goes to the file's end as it is then.
    HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(error, "cannot write", path);
    std::string bytes(line);
    bytes += "\n";
    // The lock keeps another host's append out for the moment of the write.
    OVERLAPPED whole{};
    bool locked = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
    bool ok = locked && WriteAll(file, bytes) && FlushFileBuffers(file);
    DWORD code = GetLastError();
    if (locked)
        UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file);
    if (!ok)
        return Fail(error, "cannot write", path, code);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool& missing, std::string& error)
{
    missing = false;
    bytes.clear();
    // FILE_SHARE_DELETE lets another host move its new copy over the file while it is read.
    HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
        return Fail(error, "cannot read", path, code);
    }
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, buf, sizeof buf, &n, nullptr)) {
            DWORD code = GetLastError();
            CloseHandle(file);
            return Fail(error, "cannot read", path, code);
        }
        if (n == 0)
            break;
        bytes.append(buf, n);
    }
    CloseHandle(file);
    return true;
}

bool KeepAside(const std::string& path, std::string& kept, std::string& error)
{
    std::wstring source = WideFromUtf8(path);
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        // Without MOVEFILE_REPLACE_EXISTING a copy kept earlier is never overwritten.
        if (MoveFileExW(source.c_str(), WideFromUtf8(candidate).c_str(), MOVEFILE_WRITE_THROUGH)) {
            kept = candidate;
            return true;
        }
        DWORD code = GetLastError();
        if (code != ERROR_ALREADY_EXISTS && code != ERROR_FILE_EXISTS)
            return Fail(error, "cannot keep", path, code);
    }
    error = "too many damaged copies beside " + path;
    return false;
}

std::vector<std::string> ListFolders(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(WideFromUtf8(path)), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            names.push_back(Utf8FromWide(it->path().filename().wstring()));
    std::sort(names.begin(), names.end());
    return names;
}

bool OpenWithDesktop(const std::string& path, long& pid, std::string& error)
{
    // The program the user chose for the file's type; no command line is built from the path.
    // The shell has opened it (or failed) by the time it returns.
    pid = 0;
    auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", WideFromUtf8(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        return Fail(error, "cannot open", path, static_cast<DWORD>(result));
    return true;
}

int OpeningStatus(long)
{
    return 0;
}

} // namespace privatefiles
