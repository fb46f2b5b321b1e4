#pragma once
// The module's exported entry points and form pointers, with C linkage. Only these names leave
// the library (exports.map on Linux, kwz_Nomiga.def on Windows); the host binds them by name and
// sees them as module/abi.h types.

#include "module/abi.h"

class TApplication;
class TScreen;
class TPanel;
class TNomigaPanelForm;
class TNomigaFormMain;

#ifdef _WIN32
// The .def file makes the exports; the symbols need no attribute.
#define KWZ_EXPORT
#else
#define KWZ_EXPORT __attribute__((visibility("default")))
#endif
// The assembler name of a C symbol: 32-bit Windows puts an underscore before every C name, so
// the data symbol exported as "_NomigaPanelForm" is "__NomigaPanelForm" to the assembler there.
#define KWZ_STR_(x) #x
#define KWZ_STR(x) KWZ_STR_(x)
#define KWZ_ASM_NAME(name) KWZ_STR(__USER_LABEL_PREFIX__) name

extern "C" {
// The settings form and the training form; null before InitializeScriptForms and after
// FinalizeScriptForms. Exported under the names the suite's hosts look for.
KWZ_EXPORT extern TNomigaPanelForm* NomigaPanelForm __asm__(KWZ_ASM_NAME("_NomigaPanelForm"));
KWZ_EXPORT extern TNomigaFormMain* NomigaFormMain __asm__(KWZ_ASM_NAME("_NomigaFormMain"));

KWZ_EXPORT int InitializeScriptForms(TApplication* application, TScreen* screen);
KWZ_EXPORT int ShowExerForm(long first, long second);
KWZ_EXPORT TNomigaFormMain* GetExerFormAddress();
KWZ_EXPORT TNomigaPanelForm* GetPropFormAddress();
KWZ_EXPORT TPanel* GetPanelAddress();
KWZ_EXPORT void FinalizeScriptForms();
KWZ_EXPORT SCRIPT_INIT* GetScriptInfo(SCRIPT_INIT* info);
KWZ_EXPORT int SetCallbackFunction(KWZ_RESULTS_CALLBACK callback);
}
