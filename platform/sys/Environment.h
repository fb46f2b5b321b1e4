#pragma once
// Environment variables, as Windows-1250 text (converted from the UTF-8 of the system).

#include "platform/text/AnsiString.h"

// The value of the variable, or the empty text when it is not set. The whole value is returned
// however long it is.
AnsiString GetEnvVar(const char* name);
