/*
 * Converts names between the system's UTF-16, UTF-8 and Windows-1250, with UTF-8 as the middle
 * step between the other two.
 */
#include "platform/sys/WinText.h"

#ifdef _WIN32

#include <windows.h>

#include "platform/text/Cp1250.h"

std::wstring WideFromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return std::wstring();
    // The first call only measures and the second fills. As the size is passed in, n counts no
    // terminating zero; a conversion that fails gives an empty string.
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring WidePath(const AnsiString& path) { return WideFromUtf8(AnsiToUtf8(path)); }

AnsiString AnsiFromWide(std::wstring_view wide, bool* ok)
{
    std::string utf8 = Utf8FromWide(wide);
    // Tested before converting, so a name with no Windows-1250 form comes back empty, not altered.
    bool representable = IsRepresentable(utf8);
    if (ok)
        *ok = representable;
    return representable ? Utf8ToAnsi(utf8) : AnsiString();
}

#endif
