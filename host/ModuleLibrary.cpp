#include "host/ModuleLibrary.h"

#include <string>
#include <type_traits>

#ifdef _WIN32
#include <windows.h>

#include "platform/sys/WinText.h"
#else
#include <dlfcn.h>
#endif

namespace {

#ifdef _WIN32
void* LoadModule(const std::string& path, std::string& error)
{
    // The wide name (a Polish user name in the path), and the library's own folder first for
    // the DLLs it needs.
    HMODULE h = LoadLibraryExW(WideFromUtf8(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!h)
        error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void*>(h);
}
void* FindSymbol(void* handle, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
void UnloadModule(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
#else
void* LoadModule(const std::string& path, std::string& error)
{
    // RTLD_LOCAL: the module's own copy of the platform stays its own.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        error = why ? why : ("cannot load " + path);
    }
    return h;
}
void* FindSymbol(void* handle, const char* name)
{
    dlerror();
    return dlsym(handle, name);
}
void UnloadModule(void* handle) { dlclose(handle); }
#endif

} // namespace

ModuleLibrary::~ModuleLibrary()
{
    Close();
}

bool ModuleLibrary::Open(const std::string& path, std::string& error)
{
    Close();
    handle_ = LoadModule(path, error);
    if (!handle_)
        return false;
    bool ok = true;
    auto bind = [&](auto& slot, const char* name) {
        void* p = FindSymbol(handle_, name);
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
        UnloadModule(handle_);
    handle_ = nullptr;
}
