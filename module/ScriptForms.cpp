// The module's lifetime as the host drives it: the two forms created on the host's application
// and screen, one training run modally per ShowExerForm, the forms destroyed again, and the
// library's own application and screen pointers put back when it is unloaded.
//
// The module links its own copy of the platform library. Once InitializeScriptForms has pointed
// that copy's Application and Screen at the host's objects, everything that lives on them (the
// backend, the painter, the sound device, the dialogs, the modal loops and their clock) is the
// host's. Two settings are plain globals of each copy and are adopted from the host's
// application here, once, through its virtual functions: the clock in use (the host's clock
// object itself, which this copy's Now(), Date() and Time() then read) and the application
// folder (where the archive lies).

#include "module/Exports.h"

#include "module/Boundary.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "settings/NomigaPanelForm.h"
#include "training/NomigaFormMain.h"

extern "C" {
TNomigaPanelForm* NomigaPanelForm = nullptr;
TNomigaFormMain* NomigaFormMain = nullptr;
}

namespace {

// This copy's own application and screen as they were before the host's replaced them.
TApplication* savedApplication = nullptr;
TScreen* savedScreen = nullptr;
bool handedOver = false;

// The host's clock and folder for this copy of the platform. GetClock and HomeFolder are virtual:
// they run the host's code and answer with the host's choice.
void AdoptHostSettings(TApplication& application)
{
    UseClock(&application.GetClock());
    SetApplicationFolder(application.HomeFolder());
}

// At unload the library's globals go back to what they were before the host's objects came.
__attribute__((destructor)) void RestoreLibraryGlobals()
{
    if (!handedOver)
        return;
    Screen = savedScreen;
    Application = savedApplication;
    UseClock(nullptr);
    SetApplicationFolder(AnsiString());
}

} // namespace

extern "C" int InitializeScriptForms(TApplication* application, TScreen* screen)
{
    if (!application)
        return -1;
    // Saved once: a second call must not save the host's own objects as the library's.
    if (!handedOver) {
        savedScreen = Screen;
        savedApplication = Application;
        handedOver = true;
    }
    Screen = screen;
    Application = application;
    NomigaPanelForm = nullptr;
    NomigaFormMain = nullptr;

    int result = -1;
    bool ok = RunGuarded(
        [&] {
            AdoptHostSettings(*application);
            Application->CreateForm(NomigaPanelForm);
            Application->CreateForm(NomigaFormMain);
            // The host's task journal, if it keeps one: GetTaskJournal is virtual, the host's.
            NomigaFormMain->journal = application->GetTaskJournal();
            result = NomigaFormMain->scenario.archive.status != 0 || NomigaFormMain->ScenarioLoadFailed() ? -1 : 0;
        },
        ErrorDisplay::ExceptionDisplay);
    return ok ? result : -1;
}

extern "C" int ShowExerForm(long first, long second)
{
    if (!NomigaFormMain)
        return -1;
    bool ok = RunGuarded(
        [&] {
            TRN_RESULTS& results = NomigaFormMain->scenario.trainingResults;
            results.HostValue1 = static_cast<int32_t>(first);
            results.HostValue2 = static_cast<int32_t>(second);
            NomigaFormMain->scenario.settingsPanel = NomigaPanelForm ? NomigaPanelForm->trainingPage.get() : nullptr;
            NomigaFormMain->ShowModal();
        },
        ErrorDisplay::MessageBox);
    if (ok)
        return 0;
    // The training is over: the form is asked to close (its close handler hands the results
    // over as at every end).
    RunGuarded([] {
        if (NomigaFormMain && NomigaFormMain->Visible)
            NomigaFormMain->Close();
    }, ErrorDisplay::MessageBox);
    return -1;
}

extern "C" TNomigaFormMain* GetExerFormAddress()
{
    return NomigaFormMain;
}

extern "C" TNomigaPanelForm* GetPropFormAddress()
{
    return NomigaPanelForm;
}

extern "C" TPanel* GetPanelAddress()
{
    return NomigaPanelForm ? NomigaPanelForm->Panel_Nomiga : nullptr;
}

extern "C" void FinalizeScriptForms()
{
    RunGuarded(
        [] {
            // The training form's scenario holds the settings form's page; it lets go first.
            if (NomigaFormMain)
                NomigaFormMain->scenario.settingsPanel = nullptr;
            if (NomigaPanelForm) {
                delete NomigaPanelForm;
                NomigaPanelForm = nullptr;
            }
            if (NomigaFormMain) {
                delete NomigaFormMain;
                NomigaFormMain = nullptr;
            }
        },
        ErrorDisplay::ExceptionDisplay);
}

extern "C" int SetCallbackFunction(KWZ_RESULTS_CALLBACK callback)
{
    // Without a training form there is nothing to hold the callback; the call is then ignored.
    if (NomigaFormMain)
        NomigaFormMain->hostCallback = callback;
    return 0;
}
