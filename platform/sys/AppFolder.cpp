#include "platform/sys/AppFolder.h"

#include <climits>
#include <unistd.h>

#include "platform/text/Cp1250.h"

namespace {
AnsiString gFolder;  // set by the host; empty means "ask the system"

AnsiString ExecutableFolder()
{
    char buf[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0)
        return AnsiString();
    std::string_view path(buf, static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return AnsiString();
    return Utf8ToAnsi(path.substr(0, slash == 0 ? 1 : slash));
}
} // namespace

AnsiString ApplicationFolder() { return gFolder.IsEmpty() ? ExecutableFolder() : gFolder; }

void SetApplicationFolder(const AnsiString& folder) { gFolder = folder; }
