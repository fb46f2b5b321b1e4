#include "content/Scenario.h"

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
