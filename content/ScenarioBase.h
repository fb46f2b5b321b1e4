#pragma once
// CBaseScenario: what the scenario object of every exercise module of the suite holds: the
// results of the training and of its blocks and tasks (CScenarioResults), the settings page
// the host showed, and the outcome of the last level evaluation.
//
// Its three virtual operations keep this slot order, which every module shares:
// PropertiesFromForm, LoadScenario, NextTask. The destructor comes after them.

#include "content/Properties.h"
#include "content/Results.h"
#include "content/SettingsPage.h"

// The verdict of a level evaluation at the end of a block, by the letters the training has
// always kept for it.
enum class LevelVerdict : char {
    None = 0,
    Stays = 'C',  // the level stays
    Up = 'N',     // the level rises
    Down = 'P',   // the level falls
};

class CBaseScenario : public CScenarioResults {
public:
    CBaseScenario();
    CBaseScenario(const CBaseScenario&) = delete;
    CBaseScenario& operator=(const CBaseScenario&) = delete;

    // Takes the settings over from the settings page. Does nothing here.
    virtual void PropertiesFromForm();
    // Loads the content; true on success. Nothing to load here: false.
    virtual bool LoadScenario();
    // Chooses the next task; false when there is none. None here: false.
    virtual bool NextTask();
    virtual ~CBaseScenario();

    // Task and block results emptied, the training starting now with no pause time, no level
    // verdict.
    void BaseReset();

    // The level evaluation at the end of a block: closes the block's results and, by the share
    // of correct answers against the two thresholds, raises, keeps or lowers `settings.level`
    // among `blocks` levels, leaving the verdict in levelVerdict. False when the level should
    // change but is already at its bound.
    bool EvaluateLevel(int blocks, CBaseProperties& settings);

    // The results' FinishTraining with Props from `propsText`, or, when none is given, the
    // parameter text of the settings page (settingsPanel; empty without one).
    void FinishTraining(const std::function<AnsiString()>& propsText = {});

    CSettingsPage* settingsPanel = nullptr;  // the settings page the host showed; not owned
    LevelVerdict levelVerdict = LevelVerdict::None;  // the last level evaluation
};
