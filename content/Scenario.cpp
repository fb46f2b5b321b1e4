/*
 * Resets the scenario's state and settles level and results when a training closes. A full reset
 * runs the base reset and then drops content and settings, so the scenario text has to be loaded
 * again after it; a training reset keeps the loaded blocks.
 */
#include "content/Scenario.h"

#include <algorithm>

#include "content/MaxLevel.h"
#include "log/Log.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"

CBaseScenario::CBaseScenario() { BaseReset(); }

CBaseScenario::~CBaseScenario() = default;

void CBaseScenario::PropertiesFromForm() {}

bool CBaseScenario::LoadScenario() { return false; }

bool CBaseScenario::NextTask() { return false; }

void CBaseScenario::BaseReset()
{
    taskResults.clear();
    blockResults.clear();
    trainingStart = Now();
    pauseTotal = 0.0;
    levelVerdict = LevelVerdict::None;
}

CThisScenario::CThisScenario() : archive(JoinPath(ApplicationFolder(), kArchiveFileName))
{
    FullReset();
    PrepareLogFolder(kLogTag);
    RemoveOldLogs(kLogTag);
}

CThisScenario::~CThisScenario() = default;

void CThisScenario::FullReset()
{
    BaseReset();
    levels.clear();
    currentTask.Reset();
    settings = CThisProperties();
    itemIndex = 0;
    usedItems.fill(false);
    lastItemIndex = -1;
}

void CThisScenario::TrainingReset()
{
    trainingStart = Now();
    pauseTotal = 0.0;
    levelVerdict = LevelVerdict::None;
    InitResults(trainingResults);
    currentTask.Reset();
    itemIndex = 0;
    partIndex = 0;
    usedItems.fill(false);
}

// With kMaxLevel 33, a stored level of 33 gives 32 here, and CloseTraining then records 33 as
// LevelStop.
int32_t CThisScenario::LevelInForce() const { return std::min(settings.level, kMaxLevel - 1); }

void CThisScenario::ShowLevelAndPaceOnPage()
{
    if (settingsPanel)
        settingsPanel->ShowLevelAndPace(LevelInForce(), settings.pace);
}

void CThisScenario::CloseTraining()
{
    // The page is updated first because FinishTraining takes the page's parameter text into the
    // results.
    ShowLevelAndPaceOnPage();
    CloseBlock();
    FinishTraining();
    if (trainingResults.Total > 0)
        trainingResults.LevelStop = LevelInForce() + 1;
}
