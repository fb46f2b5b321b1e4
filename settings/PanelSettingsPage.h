#pragma once
// CPanelSettingsPage: the module's settings page as a training sees it (CSettingsPage), over the
// controls below the page panel, found by their names (EPoziom, CBKategoria ...) with the
// page's module prefix in front. A page without a panel, a missing control or a control of
// another kind is passed over: nothing is read or written for it.

#include "content/SettingsPage.h"

class TWinControl;

class CPanelSettingsPage : public CSettingsPage {
public:
    // `panel` (may be null) is not owned; it must outlive every call.
    explicit CPanelSettingsPage(TWinControl* panel) : panel_(panel) {}

    // The numbers in their fixed order, then the check boxes, radio buttons and lists. A text
    // that is no number keeps its setting and the numbers after it as they were and shows
    // "Błąd w PropertiesFromForm().".
    void ReadSettings(CThisProperties& settings, bool& independentMode, bool& setsMode,
                      int32_t& category) override;
    // EPoziom and UDPoziom show the level + 1, CBSzybkosc the pace's entry.
    void ShowLevelAndPace(int32_t level, int32_t pace) override;
    // CBKategoria selects the category's entry.
    void ShowCategory(int32_t category) override;
    std::optional<bool> AuditoryAssociationTicked() const override;
    std::optional<bool> AuditoryNameTicked() const override;
    // The parameter list of the panel (PageParametersText).
    AnsiString ParametersText() const override;

private:
    TWinControl* panel_;
};
