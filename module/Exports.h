#pragma once
// The module's exported entry points and form pointers, with C linkage. Only these names leave
// the library (exports.map); the host binds them by name and sees them as module/abi.h types.

#include "module/abi.h"

class TApplication;
class TScreen;
class TPanel;
class TNomigaPanelForm;
class TNomigaFormMain;

#define KWZ_EXPORT __attribute__((visibility("default")))

extern "C" {
// The settings form and the training form; null before InitializeScriptForms and after
// FinalizeScriptForms. Exported under the names the suite's hosts look for.
KWZ_EXPORT extern TNomigaPanelForm* NomigaPanelForm __asm__("_NomigaPanelForm");
KWZ_EXPORT extern TNomigaFormMain* NomigaFormMain __asm__("_NomigaFormMain");

KWZ_EXPORT int InitializeScriptForms(TApplication* application, TScreen* screen);
KWZ_EXPORT int ShowExerForm(long first, long second);
KWZ_EXPORT TNomigaFormMain* GetExerFormAddress();
KWZ_EXPORT TNomigaPanelForm* GetPropFormAddress();
KWZ_EXPORT TPanel* GetPanelAddress();
KWZ_EXPORT void FinalizeScriptForms();
KWZ_EXPORT SCRIPT_INIT* GetScriptInfo(SCRIPT_INIT* info);
KWZ_EXPORT int SetCallbackFunction(KWZ_RESULTS_CALLBACK callback);
}
