// Files and folders on Windows: every name through the wide functions.

#include "platform/sys/Files.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "platform/sys/TimeUnits.h"
#include "platform/sys/WinText.h"
#include "platform/text/Cp1250.h"

namespace {

// FILETIME counts 100 ns from 1601-01-01; date-time values count days from 1899-12-30.
constexpr double kDaysFrom1601 = 109205.0;
// 24 * 3600 seconds of 10,000,000 ticks each.
constexpr double kTicksPerDay = 864e9;

double DateTimeOfFileTime(const FILETIME& t)
{
    ULARGE_INTEGER v;
    v.LowPart = t.dwLowDateTime;
    v.HighPart = t.dwHighDateTime;
    // 109205 whole days of ticks give 0.0, the start of 30 December 1899.
    return static_cast<double>(v.QuadPart) / kTicksPerDay - kDaysFrom1601;
}

// A moment of the file system (UTC) as local time, with the daylight-saving rule of that date.
double LocalDateTime(const FILETIME& utc)
{
    // The zone conversion works on SYSTEMTIME, hence the way there and back, which drops anything
    // finer than a millisecond. If a step fails, the UTC value is returned unshifted.
    SYSTEMTIME su, sl;
    FILETIME local;
    if (!FileTimeToSystemTime(&utc, &su) || !SystemTimeToTzSpecificLocalTime(nullptr, &su, &sl)
        || !SystemTimeToFileTime(&sl, &local))
        return DateTimeOfFileTime(utc);
    return DateTimeOfFileTime(local);
}

DWORD Attributes(const AnsiString& path)
{
    // An empty path gets the same value as a failed lookup, so the callers have one case to test.
    return path.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(WidePath(path).c_str());
}

std::wstring WideMode(const char* mode)
{
    // _wfopen takes its mode as wide text too. Mode letters are ASCII, so a plain cast widens each
    // one.
    std::wstring w;
    for (const char* p = mode; *p; ++p)
        w += static_cast<wchar_t>(*p);
    return w;
}

} // namespace

bool FolderExists(const AnsiString& path)
{
    DWORD a = Attributes(path);
    // The failure value has every bit set, so without the first test a missing path would pass as
    // a folder.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileExists(const AnsiString& path)
{
    DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

bool CreateFolder(const AnsiString& path)
{
    return !path.IsEmpty() && CreateDirectoryW(WidePath(path).c_str(), nullptr) != 0;
}

bool RemoveFile(const AnsiString& path)
{
    return !path.IsEmpty() && DeleteFileW(WidePath(path).c_str()) != 0;
}

std::vector<TFileEntry> ListFiles(const AnsiString& folder, const AnsiString& mask)
{
    std::vector<TFileEntry> out;
    // Turned away here because `pattern.back()` below needs at least one character.
    if (folder.IsEmpty())
        return out;
    std::wstring pattern = WidePath(folder);
    if (pattern.back() != L'\\' && pattern.back() != L'/')
        pattern += L'\\';
    // The system is asked for everything, `C:\x` becoming `C:\x\*`; the mask is applied below, by
    // MatchesMask on the converted name.
    pattern += L'*';
    WIN32_FIND_DATAW e;
    HANDLE find = FindFirstFileW(pattern.c_str(), &e);
    if (find == INVALID_HANDLE_VALUE)
        return out;
    // In a do-while, `continue` jumps to the condition, so a skipped entry still moves the search
    // on.
    do {
        if (e.cFileName[0] == L'.' || (e.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
            continue;
        // A name without a Windows-1250 form could not be named back to the system.
        bool ok = false;
        AnsiString name = AnsiFromWide(e.cFileName, &ok);
        if (!ok || !MatchesMask(name, mask))
            continue;
        out.push_back({name, LocalDateTime(e.ftLastWriteTime)});
    } while (FindNextFileW(find, &e));
    // A search handle is closed by FindClose, not by CloseHandle.
    FindClose(find);
    std::sort(out.begin(), out.end(), [](const TFileEntry& a, const TFileEntry& b) { return a.Name < b.Name; });
    return out;
}

bool SetFileLastWriteTime(const AnsiString& path, double localTime)
{
    if (path.IsEmpty())
        return false;
    // Local milliseconds -> local FILETIME -> local broken-down time -> UTC with that date's rule.
    long long ms = std::llround((localTime + kDaysFrom1601) * kMillisecondsPerDay);
    // A moment before 1601 would wrap to a huge count in the unsigned value below.
    if (ms < 0)
        return false;
    ULARGE_INTEGER v;
    // A millisecond is 10,000 ticks of 100 ns, so 1000 ms become 10,000,000.
    v.QuadPart = static_cast<unsigned long long>(ms) * 10000ULL;
    FILETIME local{v.LowPart, v.HighPart}, utc;
    SYSTEMTIME sl, su;
    if (!FileTimeToSystemTime(&local, &sl) || !TzSpecificLocalTimeToSystemTime(nullptr, &sl, &su)
        || !SystemTimeToFileTime(&su, &utc))
        return false;
    // FILE_WRITE_ATTRIBUTES is all the access SetFileTime needs, so the contents are not opened
    // for writing. FILE_FLAG_BACKUP_SEMANTICS lets the path be a folder as well.
    HANDLE h = CreateFileW(WidePath(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    // The null pointers leave the creation and access times unchanged.
    bool ok = SetFileTime(h, nullptr, nullptr, &utc) != 0;
    CloseHandle(h);
    return ok;
}

std::FILE* OpenFile(const AnsiString& path, const char* mode)
{
    return path.IsEmpty() ? nullptr : _wfopen(WidePath(path).c_str(), WideMode(mode).c_str());
}

std::FILE* OpenUtf8File(const std::string& path, const char* mode)
{
    return path.empty() ? nullptr : _wfopen(WideFromUtf8(path).c_str(), WideMode(mode).c_str());
}

// Goes through UTF-16, since on Windows a path built from char text is read in the system's code
// page, not as UTF-8.
std::filesystem::path Utf8Path(std::string_view path) { return std::filesystem::path(WideFromUtf8(path)); }

std::string Utf8OfPath(const std::filesystem::path& path) { return Utf8FromWide(path.native()); }

std::string ErrorText(const std::error_code& code)
{
    std::wstring text;
    if (code.category() == std::system_category()) {
        wchar_t* buffer = nullptr;
        // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores the address of its own buffer in
        // `buffer`, hence the cast; LocalFree gives it back and accepts null.
        // FORMAT_MESSAGE_IGNORE_INSERTS leaves marks such as `%1` alone, as no arguments are
        // passed.
        DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, static_cast<DWORD>(code.value()), 0, reinterpret_cast<wchar_t*>(&buffer), 0,
                                 nullptr);
        if (n > 0 && buffer)
            text.assign(buffer, n);
        LocalFree(buffer);
    }
    // Reached for codes of other categories and for those the system gave no text for. The message
    // is read as text in the ANSI code page, measured by the first call and converted by the
    // second.
    if (text.empty()) {
        std::string ansi = code.message();
        int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
        text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
        if (n > 0)
            MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), text.data(), n);
    }
    // System messages usually end in a full stop and a line break: `Access is denied.` with CR LF
    // after it becomes `Access is denied`.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    return Utf8FromWide(text);
}
