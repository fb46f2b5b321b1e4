/*
 * Lists the arguments after the program's own name, taken from the system's command line on
 * Windows and directly from argv elsewhere.
 */
#include "platform/sys/CommandLine.h"

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/sys/WinText.h"

std::vector<std::string> CommandLineArguments(int, char**)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            args.push_back(Utf8FromWide(wide[i]));
        // The pointers and their texts are one block, so a single call frees them, once the
        // arguments have been converted.
        LocalFree(wide);
    }
    return args;
}

#else

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    // With argc 0 both ends are argv, which gives an empty list instead of a start beyond the end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif
