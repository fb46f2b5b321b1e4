/*
 * Loads a module library and binds its exported functions to the members by name. A module counts
 * as open only when each name was found: if one is missing, Open closes the library again and
 * returns false.
 */
#include "host/ModuleLibrary.h"

#include <type_traits>

ModuleLibrary::~ModuleLibrary()
{
    Close();
}

bool ModuleLibrary::Open(const std::string& path, std::string& error)
{
    Close();
    // The module's own copy of the platform stays its own (RTLD_LOCAL).
    if (!library_.Open(path, error))
        return false;
    bool ok = true;
    auto bind = [&](auto& slot, const char* name) {
        void* p = library_.Find(name);
        if (!p) {
            // The first missing name goes into the message; the others are still looked up but do
            // not replace it.
            if (ok)
                error = path + " does not export " + name;
            ok = false;
        }
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(p);
    };
    bind(InitializeScriptForms, "InitializeScriptForms");
    bind(ShowExerForm, "ShowExerForm");
    bind(GetExerFormAddress, "GetExerFormAddress");
    bind(GetPropFormAddress, "GetPropFormAddress");
    bind(GetPanelAddress, "GetPanelAddress");
    bind(FinalizeScriptForms, "FinalizeScriptForms");
    bind(GetScriptInfo, "GetScriptInfo");
    bind(SetCallbackFunction, "SetCallbackFunction");
    bind(NomigaPanelForm, "_NomigaPanelForm");
    bind(NomigaFormMain, "_NomigaFormMain");
    if (!ok)
        Close();
    return ok;
}

void ModuleLibrary::Close()
{
    library_.Close();
}
