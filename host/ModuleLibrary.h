#pragma once
// The module library as the host sees it: loaded with dlopen (LoadLibrary on Windows), its
// entry points bound by name. The host knows the module only through these and module/abi.h.

#include <string>

#include "platform/sys/SharedLibrary.h"
#include "module/abi.h"

class ModuleLibrary {
public:
    ModuleLibrary() = default;
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Loads the library and binds every entry point. False with the reason when the library
    // cannot be loaded or lacks one of them.
    bool Open(const std::string& path, std::string& error);
    // Unloads it (the module's unload hook runs).
    void Close();

    KWZ_INITIALIZE_SCRIPT_FORMS InitializeScriptForms = nullptr;
    KWZ_SHOW_EXER_FORM ShowExerForm = nullptr;
    KWZ_GET_EXER_FORM_ADDRESS GetExerFormAddress = nullptr;
    KWZ_GET_PROP_FORM_ADDRESS GetPropFormAddress = nullptr;
    KWZ_GET_PANEL_ADDRESS GetPanelAddress = nullptr;
    KWZ_FINALIZE_SCRIPT_FORMS FinalizeScriptForms = nullptr;
    KWZ_GET_SCRIPT_INFO GetScriptInfo = nullptr;
    KWZ_SET_CALLBACK_FUNCTION SetCallbackFunction = nullptr;
    // The exported form pointers (the addresses of the module's two pointer variables).
    void** NomigaPanelForm = nullptr;
    void** NomigaFormMain = nullptr;

private:
    SharedLibrary library_;
};
