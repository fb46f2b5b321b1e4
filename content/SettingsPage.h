#pragma once
// CSettingsPage: the settings page as a training sees it. The scenario takes the training's
// settings from it when a training starts, keeps the level, the pace and the category shown on
// it while the training moves them, asks it which auditory presentations are ticked, and puts
// its parameter text into the results at the end.
//
// The settings page implements it over its controls (settings/PanelSettingsPage.h); the module,
// which knows both, hands the page of its settings form to the scenario. A scenario without a
// page reads and writes nothing and gives an empty parameter text.

#include <cstdint>
#include <optional>

#include "content/Properties.h"
#include "platform/text/AnsiString.h"

class CSettingsPage {
public:
    virtual ~CSettingsPage() = default;

    // The settings the page supplies, into the settings record and the three settings the
    // scenario keeps beside it; whatever the page does not supply stays as it was. A number that
    // is not one is reported to the user by the page, and the settings after it are read all
    // the same.
    virtual void ReadSettings(CThisProperties& settings, bool& independentMode, bool& setsMode,
                              int32_t& category) = 0;

    // The level (from 0, as the settings record keeps it) and the pace (1 slow to 3 fast) the
    // training is at.
    virtual void ShowLevelAndPace(int32_t level, int32_t pace) = 0;
    // The category set (from 1) trained from now on.
    virtual void ShowCategory(int32_t category) = 0;

    // Whether the auditory presentation of the association, or of the name, is ticked; no value
    // when the page has no such box.
    virtual std::optional<bool> AuditoryAssociationTicked() const = 0;
    virtual std::optional<bool> AuditoryNameTicked() const = 0;

    // The page's controls and their values as one line of text, for the results' Props.
    virtual AnsiString ParametersText() const = 0;
};
