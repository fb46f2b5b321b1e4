#pragma once
// Locale-aware 8-bit casing for the Windows-1250 (Polish) code page: every letter of the code
// page has its pair, length is always preserved, and non-letters are left as they are.

#include "platform/text/AnsiString.h"

char AnsiLowerChar(char c) noexcept;
char AnsiUpperChar(char c) noexcept;
AnsiString AnsiLowerCase(const AnsiString& s);
AnsiString AnsiUpperCase(const AnsiString& s);
// True for the letters of the code page (those that have a casing pair, plus ß).
bool IsAnsiLetter(char c) noexcept;
