#pragma once
// CThisScenario: the scenario object of the naming exercise. It owns the open resource
// archive, every block of the scenario text, the settings of the training, the current task and
// (through its base) all result records. The training form holds exactly one for its whole life.

#include <array>
#include <cstdint>
#include <vector>

#include "content/AktualneCw.h"
#include "content/CwNomiga.h"
#include "content/Properties.h"
#include "content/Random.h"
#include "content/ScenarioBase.h"
#include "content/ScenarioText.h"
#include "platform/text/AnsiString.h"
#include "resdat/ResDatFile.h"

// The tag of the module's event log (and the name of its log folder).
inline constexpr char kLogTag[] = "kwz_Nomiga";
// The resource archive, in the host application's folder, and the scenario text inside it.
inline constexpr char kArchiveFileName[] = "kwz_Nomiga.dat";
inline constexpr char kScenarioEntryName[] = "kwz_Nomiga.txt";
// Marks of the items of one block that were already given.
inline constexpr int kUsedItemMarks = 300;
// Lines skipped in one load that are named in the log one by one; the rest are counted.
inline constexpr int kSkippedLinesLogged = 50;

class CThisScenario : public CBaseScenario {
public:
    // Opens the archive in the host application's folder, resets everything and prepares the
    // log folder (removing old logs). The scenario text is loaded by LoadScenario.
    CThisScenario();
    ~CThisScenario() override;

    // Copies the settings page (settingsPanel) into the settings and logs them.
    void PropertiesFromForm() override;
    // "Poziom=..;CzasTreningu=..;...;Samodzielny=..;": the settings as the log shows them.
    AnsiString PropertiesText() const;

    // ParseScenario of the scenario text entry.
    bool LoadScenario() override;
    // Draws the next task into currentTask: an item of the current level's or category's block
    // not given yet in this pass, evaluating the level when the block is used up. False when
    // the material is exhausted or the level range left.
    bool NextTask() override;
    // Sets mode, after an evaluation that moved the level by `step`: the category moves with
    // it within the sets 1 to 27, the level stays within the page's levels, and the page's
    // category list selects the category's own entry. False when the last set is passed.
    bool MoveCategory(int step);
    // The block that serves the current level, or the current category set in sets mode.
    int CurrentBlock() const;
    // Loads the text entry `name` of the archive into `levels`; true on success. On failure
    // the error line is logged and what was read so far stays.
    bool ParseScenario(const AnsiString& name);
    // Logs the list of the photographs and recordings that the archive lacks.
    void CheckResources();

    // The base reset, and all content and settings back to their state before loading.
    void FullReset();
    // The start of a training: the training's time and results begin anew, the current task
    // and the used-item marks are cleared; settings, levels and the last item stay.
    void TrainingReset();
    // The end of a training: the page shows the level and the pace the training ended at, the
    // open block is closed and every block folded into trainingResults (FinishTraining), and a
    // record with tasks stops at that level. The level may have moved after the last task was
    // recorded (the evaluation runs when the next task is drawn); what the patient earned is
    // kept, and the next training starts there. Running it again renews only what
    // FinishTraining renews.
    void CloseTraining();
    // The 0-based level the training is at, within the page's levels: a training that passed
    // the last level ends at it.
    int32_t LevelInForce() const;
    // The page shows the level in force and the pace.
    void ShowLevelAndPaceOnPage();

    RESDATFILE archive;
    CThisCwiczenie currentTask;
    CThisProperties settings;
    bool independentMode = false;   // work mode "samodzielny"
    bool setsMode = false;          // tasks come from a category set instead of a level
    int32_t category = 1;           // category set 1 to 27 in sets mode
    std::vector<CPoziom<CCwNomiga>> levels;  // the blocks in file order; the position is the block index
    int32_t itemIndex = 0;          // position of the current item in its block
    int32_t partIndex = 0;          // a random position among the current item's parts
    std::array<bool, kUsedItemMarks> usedItems{};  // items of the current block already given
    int32_t lastItemIndex = -1;     // the item the training form presented last, or -1
    CRandom random;                 // the draws of the task selection; seeded by the training form
};

// Reads a scenario text into `levels` (cleared first) as a training loads it: the items of every
// block with their picture paths and recordings. `onSkip` (may be empty) hears every line
// skipped. Used by the training form and by the material tool, so both read a text alike.
void ReadScenarioText(std::istream& text, std::vector<CPoziom<CCwNomiga>>& levels,
                      const ScenarioTextReader::SkipHandler& onSkip);

// Appends an item's recordings: "w:\" + name + ".wav" for each name, then the same for each
// phrase (for each text when there are no phrases), then "w:\" + all phrases joined with
// blanks and trimmed + ".wav".
void BuildRecordings(CCwNomiga& item);
