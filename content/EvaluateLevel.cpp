// The level evaluation: the share of correct answers in the block just used up decides whether
// the next tasks come from a higher, the same or a lower level.

#include <cstddef>

#include "content/ScenarioBase.h"

bool CBaseScenario::EvaluateLevel(int blocks, CBaseProperties& settings)
{
    std::size_t n = taskResults.size();
    std::size_t c = 0;
    for (const CWyniki& w : taskResults)
        if (w.correct)
            ++c;
    // An evaluation without any answer counts as 0 %.
    if (n < 1)
        n = 100;
    double p = static_cast<double>(c) * 100.0 / static_cast<double>(n);

    CloseBlock();

    levelVerdict = LevelVerdict::Stays;
    // "Above the upper threshold less one": 79.5 % passes an upper threshold of 80.
    if (p > settings.thresholdUp - 1) {
        levelVerdict = LevelVerdict::Up;
        return settings.LevelUp(blocks);
    }
    if (p < settings.thresholdDown) {
        levelVerdict = LevelVerdict::Down;
        return settings.LevelDown();
    }
    return true;
}
