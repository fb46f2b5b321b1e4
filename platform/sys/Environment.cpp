/*
 * Reads and sets variables as UTF-8, with GetEnvVar converting the result of GetEnvUtf8 to
 * Windows-1250. A variable that is not set and one that is empty both read as the empty text.
 */
#include "platform/sys/Environment.h"

#include <cstdlib>

#include "platform/text/Cp1250.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/sys/WinText.h"

std::string GetEnvUtf8(const char* name)
{
    const wchar_t* v = _wgetenv(WideFromUtf8(name).c_str());
    return v ? Utf8FromWide(v) : std::string();
}

void SetEnvUtf8(const char* name, const char* value)
{
    std::wstring wideName = WideFromUtf8(name);
    std::wstring wideValue = value ? WideFromUtf8(value) : std::wstring();
    // The C runtime's copy (getenv) and the process's own (child programs, the system's DLLs).
    _wputenv_s(wideName.c_str(), wideValue.c_str());
    // The system call removes a variable only when given null, whereas the runtime's call above
    // removes it on an empty value.
    SetEnvironmentVariableW(wideName.c_str(), wideValue.empty() ? nullptr : wideValue.c_str());
}

#else

std::string GetEnvUtf8(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

void SetEnvUtf8(const char* name, const char* value)
{
    // The 1 makes setenv replace a value that is already there.
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

#endif

AnsiString GetEnvVar(const char* name) { return Utf8ToAnsi(GetEnvUtf8(name)); }
