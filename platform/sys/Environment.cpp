#include "platform/sys/Environment.h"

#include <cstdlib>

#include "platform/text/Cp1250.h"

AnsiString GetEnvVar(const char* name)
{
    const char* v = std::getenv(name);
    return v ? Utf8ToAnsi(v) : AnsiString();
}
