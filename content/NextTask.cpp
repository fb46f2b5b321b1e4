// Task selection: which block serves the current level or category set, a random item of it
// not given yet in this pass, the level evaluation when the block is used up, and the ends of
// the material. The level, the pace and the category are kept in step in the settings page.

#include <algorithm>
#include <optional>

#include "content/CategorySets.h"
#include "content/MaxLevel.h"
#include "content/Scenario.h"

namespace {

// Redraws that may land on items already given before the block is given up.
constexpr int kRedrawsTested = 1001;

} // namespace

// The block of the current task. Category sets 1 to 27 are blocks 17 to 43; levels 0 to 16
// are blocks 0 to 16 and levels 17 to 32 are blocks 28 to 43, which the last sixteen category
// sets share.
static int ServingBlock(const CThisScenario& s)
{
    if (s.setsMode)
        return kMaxLevel + s.category - 17;
    return s.settings.level < 17 ? s.settings.level : s.settings.level + 11;
}

int CThisScenario::CurrentBlock() const { return ServingBlock(*this); }

// Items in block b; a block the scenario does not have counts as empty.
static int BlockSize(const CThisScenario& s, int b)
{
    return b >= 0 && b < static_cast<int>(s.levels.size()) ? s.levels[static_cast<std::size_t>(b)].Size() : 0;
}

// Every position of the block is marked. The walk stops at the last mark as well, so a block of
// kUsedItemMarks items or more is never used up.
static bool BlockUsedUp(const CThisScenario& s, int size)
{
    int i = 0;
    while (i < size && i < kUsedItemMarks - 1 && s.usedItems[static_cast<std::size_t>(i)])
        ++i;
    return i == size;
}

// A fall at the first set keeps it, as a fall at the lowest level keeps the level. The page's
// list shows the category trained from now on, so that the next training starts from it.
bool CThisScenario::MoveCategory(int step)
{
    if (step > 0 && settings.level > kMaxLevel - 1)
        settings.level = kMaxLevel - 1;
    if (step == 0)
        return true;
    category = std::max(category + step, 1);
    if (category > kCategorySets)
        return false;
    if (settingsPanel)
        settingsPanel->ShowCategory(category);
    return true;
}

bool CThisScenario::NextTask()
{
    currentTask.Reset();

    // The page shows the level and the pace the training is at.
    ShowLevelAndPaceOnPage();

    const int blocks = static_cast<int>(levels.size());
    int b = ServingBlock(*this);

    if (BlockUsedUp(*this, BlockSize(*this, b))) {
        itemIndex = 0;
        partIndex = 0;
        lastItemIndex = -1;
        int oldLevel = settings.level;
        EvaluateLevel(blocks, settings);  // at a bound the level simply stays
        if (setsMode && !MoveCategory(settings.level - oldLevel))
            return false;
        if (settings.level == oldLevel && settings.level == blocks - 1)
            return false;
        if (!setsMode && settings.level >= kMaxLevel)
            return false;
        usedItems.fill(false);
    }

    b = ServingBlock(*this);
    int size = BlockSize(*this, b);
    // An empty (or missing) block has nothing to draw from: the material ends here.
    if (size < 1)
        return false;
    itemIndex = random.DrawModulo(size);
    if (itemIndex >= kUsedItemMarks)
        return false;

    int redraws = 0;
    while (usedItems[static_cast<std::size_t>(itemIndex)]) {
        itemIndex = random.DrawModulo(size);
        if (redraws++ >= kRedrawsTested) {
            // No item left to find by drawing: the block counts as done.
            lastItemIndex = -1;
            usedItems.fill(false);
            int oldLevel = settings.level;
            if (!EvaluateLevel(blocks, settings))
                return false;
            if (setsMode && !MoveCategory(settings.level - oldLevel))
                return false;
            b = ServingBlock(*this);
            size = BlockSize(*this, b);
            if (size < 1)
                return false;
            itemIndex = random.DrawModulo(size);
            if (itemIndex >= kUsedItemMarks)
                return false;
            break;
        }
        // Positions from kUsedItemMarks on cannot be marked, so they cannot be given.
        if (itemIndex >= kUsedItemMarks)
            return false;
    }

    usedItems[static_cast<std::size_t>(itemIndex)] = true;

    // Auditory presentations as the page asks for them, then as the block's material needs.
    if (settingsPanel) {
        if (std::optional<bool> ticked = settingsPanel->AuditoryAssociationTicked())
            settings.auditoryAssociation = settings.association && *ticked;
        if (std::optional<bool> ticked = settingsPanel->AuditoryNameTicked())
            settings.auditoryName = *ticked;
    }
    if (b >= 11 && b <= kMaxLevel - 17) {
        settings.auditoryName = true;
        settings.auditoryAssociation = false;
    }
    if (b >= kMaxLevel - 16 && b <= kMaxLevel) {
        settings.auditoryName = true;
        settings.auditoryAssociation = true;
    }
    if (b >= blocks - 16) {
        settings.auditoryName = true;
        settings.auditoryAssociation = true;
    }

    currentTask.SetItem(levels[static_cast<std::size_t>(b)].ItemAt(itemIndex));
    // An item without parts has only its first position.
    partIndex = currentTask.partsCount > 0 ? random.DrawModulo(currentTask.partsCount) : 0;
    return true;
}
