// What the rules of a training tell the task journal of its tasks: the facts of the task just
// drawn and the verdict of the task as its result counts it.

#include "content/CategorySets.h"
#include "training/TaskRules.h"
#include "training/TrainingRules.h"

namespace training {

JournalVerdict TrainingRules::verdictNow() const
{
    const CThisCwiczenie& t = scenario_.currentTask;
    return RecordedVerdict(t.correct, t.timeExpired != 0);
}

DrawnTask TrainingRules::drawnTask() const
{
    const CThisCwiczenie& t = scenario_.currentTask;
    const CThisProperties& s = scenario_.settings;
    DrawnTask d;
    d.block = scenario_.CurrentBlock();
    d.level = scenario_.setsMode ? 0 : s.level + 1;
    d.categorySet = scenario_.setsMode ? scenario_.category : 0;
    d.setName = scenario_.setsMode ? CategorySetName(scenario_.category) : AnsiString();
    d.word = t.CaptionHint(HintKind::WholeName).Trim();
    d.photo = t.item.picture;
    for (const AnsiString& r : t.item.recordings)
        d.recordings += (d.recordings.IsEmpty() ? "" : "|") + r;
    switch (LevelKindOf(scenario_.setsMode, s.level, scenario_.category)) {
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
    d.hint = static_cast<JournalHint>(static_cast<int>(HintKindOf(s)));
    return d;
}

} // namespace training
