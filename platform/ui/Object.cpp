/*
 * Derives a class name from the object's run-time type by demangling it and cutting off the
 * enclosing scopes.
 */
#include "platform/ui/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

AnsiString TObject::ClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The name is copied before the demangler's buffer is freed; if demangling fails, the mangled
    // name is used.
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // Keep the last component of a qualified name (outside any template arguments).
    int depth = 0;
    std::size_t start = 0;
    // Colons inside template arguments are ignored: "ui::TBox<std::string>" gives start 4, hence
    // "TBox<std::string>".
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return AnsiString(std::string_view(name).substr(start));
}
