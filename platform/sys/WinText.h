#pragma once
// Windows only: the UTF-16 that the system's wide ("W") functions take and give. Every path and
// variable goes through the wide functions, so names in any script work whatever the system's
// ANSI code page is (a Polish user name in the profile folder, say).

#ifdef _WIN32

#include <string>
#include <string_view>

#include "platform/text/AnsiString.h"

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
// A Windows-1250 path or name of the system, for the wide functions.
std::wstring WidePath(const AnsiString& path);
// A wide name of the system as Windows-1250 text; `ok` is false when it has no such form.
AnsiString AnsiFromWide(std::wstring_view wide, bool* ok = nullptr);

#endif
