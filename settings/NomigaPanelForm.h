#pragma once
// TNomigaPanelForm: the settings form of the module. The host embeds its page panel
// Panel_Nomiga in its own settings window, or shows the whole form as a dialog with the apply
// and cancel buttons under the page.

#include <memory>

#include "settings/PanelSettingsPage.h"
#include "settings/ThisPanelCont.h"

class TNomigaPanelForm : public CThisPanelCont {
public:
    // `owner` is the host's application object; it owns every control of the page.
    explicit TNomigaPanelForm(TComponent* owner);

    // Every showing of the form applies the dependency rules again (the running training may
    // have changed the level or the category meanwhile).
    void FormShow(TObject* sender);

    TPanel* Panel_Nomiga = nullptr;
    // Panel_Nomiga as a training reads and writes it (the scenario's settingsPanel).
    std::unique_ptr<CPanelSettingsPage> trainingPage;
};
