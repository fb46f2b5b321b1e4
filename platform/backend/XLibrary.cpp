#include "platform/backend/XLibrary.h"

#include <string>

#include "platform/sys/SharedLibrary.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"

namespace {

constexpr const char* kFile = "libX11.so.6";

struct LoadedTable : XFunctions {
    SharedLibrary library;
    std::string problem;  // why it could not be loaded; empty once it is

    LoadedTable()
    {
        library.OpenTable(kFile, problem, [this](std::string& missing) {
#define KWZ_X_BIND(name) library.Bind(name, #name, missing);
            KWZ_X_FUNCTIONS(KWZ_X_BIND)
#undef KWZ_X_BIND
        });
    }
};

} // namespace

const XFunctions& Xlib()
{
    // Never unloaded, as SDL, which talks to the same server through it, keeps it loaded too.
    static const LoadedTable* x = new LoadedTable;
    if (!x->problem.empty())
        throw Exception(Utf8ToAnsi(x->problem));
    return *x;
}
