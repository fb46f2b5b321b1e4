#include "host/ModuleLibrary.h"

#include <dlfcn.h>

#include <type_traits>

ModuleLibrary::~ModuleLibrary()
{
    Close();
}

bool ModuleLibrary::Open(const std::string& path, std::string& error)
{
    Close();
    // RTLD_LOCAL: the module's own copy of the platform stays its own.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error = why ? why : ("cannot load " + path);
        return false;
    }
    bool ok = true;
    auto bind = [&](auto& slot, const char* name) {
        dlerror();
        void* p = dlsym(handle_, name);
        if (!p) {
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
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}
