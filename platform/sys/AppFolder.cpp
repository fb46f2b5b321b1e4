/*
 * Finds the executable's folder by asking the system, with gFolder as an override for
 * ApplicationFolder alone. Nothing found is cached, so each call without an override asks again,
 * and a changed setting counts from the next call. A failed lookup gives empty text.
 */
#include "platform/sys/AppFolder.h"

#include "platform/text/Cp1250.h"

#ifdef _WIN32
#include <windows.h>

#include <string>

#include "platform/sys/WinText.h"
#else
#include <climits>
#include <unistd.h>
#endif

namespace {
AnsiString gFolder;  // set by the host; empty means "ask the system"

#ifdef _WIN32
AnsiString ExecutableFolder()
{
    // The executable's path (null: the program's, not a DLL's), growing the buffer as needed.
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return AnsiString();
        // A path that does not fit is cut and reported as the full buffer size, so only a smaller
        // count proves it whole. Otherwise the buffer doubles, from 260 characters to 520 and so
        // on.
        if (n < buf.size()) {
            buf.resize(n);
            break;
        }
        buf.resize(buf.size() * 2);
    }
    // In "C:\Tools\app.exe" the last separator is at 8, giving "C:\Tools"; in "C:\app.exe" it is
    // at 2, giving "C:\".
    std::size_t sep = buf.find_last_of(L"\\/");
    if (sep == std::wstring::npos)
        return AnsiString();
    // "C:\" keeps its separator; any other folder loses it.
    return AnsiFromWide(std::wstring_view(buf).substr(0, sep == 2 && buf[1] == L':' ? 3 : sep));
}
#else
AnsiString ExecutableFolder()
{
    char buf[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0)
        return AnsiString();
    // readlink writes no terminating zero, so the returned count must bound the text.
    std::string_view path(buf, static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return AnsiString();
    // "/opt/app" gives "/opt", while "/app" keeps its slash and gives "/".
    return Utf8ToAnsi(path.substr(0, slash == 0 ? 1 : slash));
}
#endif
} // namespace

AnsiString ApplicationFolder() { return gFolder.IsEmpty() ? ExecutableFolder() : gFolder; }

AnsiString ProgramFolder() { return ExecutableFolder(); }

#ifdef _WIN32
std::string SystemFontFolder()
{
    wchar_t buf[MAX_PATH];
    UINT n = GetWindowsDirectoryW(buf, MAX_PATH);
    // When the buffer is too small the call returns the size it needs, and buf then holds no
    // usable path.
    if (n == 0 || n >= MAX_PATH)
        return std::string();
    return Utf8FromWide(std::wstring_view(buf, n)) + "\\Fonts";
}
#else
std::string SystemFontFolder() { return std::string(); }
#endif

void SetApplicationFolder(const AnsiString& folder) { gFolder = folder; }
