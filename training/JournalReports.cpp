// What the training form tells the task journal of its tasks: the facts of the task just drawn
// and the verdict of the task as its result counts it.

#include "content/CategorySets.h"
#include "training/NomigaFormMain.h"
#include "training/TaskRules.h"

using namespace training;

JournalVerdict TNomigaFormMain::verdictNow() const
{
    const CThisCwiczenie& t = scenario.currentTask;
    return RecordedVerdict(t.correct, t.timeExpired != 0);
}

DrawnTask TNomigaFormMain::drawnTask() const
{
    const CThisCwiczenie& t = scenario.currentTask;
    const CThisProperties& s = scenario.settings;
    DrawnTask d;
    d.block = scenario.CurrentBlock();
    d.level = scenario.setsMode ? 0 : s.level + 1;
    d.categorySet = scenario.setsMode ? scenario.category : 0;
    d.setName = scenario.setsMode ? CategorySetName(scenario.category) : AnsiString();
    d.word = t.CaptionHint(HintKind::WholeName).Trim();
    d.photo = t.item.picture;
    for (const AnsiString& r : t.item.recordings)
        d.recordings += (d.recordings.IsEmpty() ? "" : "|") + r;
    switch (levelKind()) {
    case LevelKind::Declension:
        d.kind = JournalTaskKind::Declension;
        break;
    case LevelKind::AssociationAfter:
    case LevelKind::AssociationBefore:
        d.kind = JournalTaskKind::Association;
        break;
    default:
        d.kind = s.naming ? JournalTaskKind::Naming : JournalTaskKind::Repetition;
        break;
    }
    // The hint kinds count alike: none, the first letter, the first syllable, the whole name.
    d.hint = static_cast<JournalHint>(static_cast<int>(hintKind()));
    return d;
}
