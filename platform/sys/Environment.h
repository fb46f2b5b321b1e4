#pragma once
// Environment variables. The module sees them as Windows-1250 text; the host and the tools, which
// keep paths in UTF-8, as UTF-8. On Windows they come from the wide environment, so any value
// survives whatever the system's ANSI code page is.

#include <string>

#include "platform/text/AnsiString.h"

// The value of the variable, or the empty text when it is not set. The whole value is returned
// however long it is.
AnsiString GetEnvVar(const char* name);
// The same as UTF-8; empty when it is not set.
std::string GetEnvUtf8(const char* name);
// Sets the variable for this process and the programs it starts (value in UTF-8); null unsets it.
// On Windows an empty value unsets it too, as the system has no empty variables.
void SetEnvUtf8(const char* name, const char* value);
