#pragma once
// Tests write their Polish texts in UTF-8 and compare in UTF-8, so that a failure prints
// readably; the code under test sees Windows-1250 bytes.

#include <string>
#include <vector>

#include "platform/text/AnsiString.h"
#include "platform/text/Cp1250.h"

inline AnsiString A(const std::string& utf8) { return Utf8ToAnsi(utf8); }
inline std::string U(const AnsiString& ansi) { return AnsiToUtf8(ansi); }
inline std::vector<std::string> U(const std::vector<AnsiString>& list)
{
    std::vector<std::string> out;
    for (const AnsiString& s : list)
        out.push_back(AnsiToUtf8(s));
    return out;
}
