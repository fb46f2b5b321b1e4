/*
 * Gives the Polish display words for a task's kind, hint and verdict as string literals, with the
 * default branch serving the one code not listed.
 */
#include "host/TaskRowText.h"

const char* TaskKindText(TaskKind kind)
{
    switch (kind) {
    case TaskKind::Repetition: return "powtarzanie";
    case TaskKind::Association: return "skojarzenie";
    case TaskKind::Declension: return "odmiana";
    default: return "nazywanie";
    }
}

const char* TaskHintText(TaskHint hint)
{
    switch (hint) {
    case TaskHint::FirstLetter: return "pierwsza litera";
    case TaskHint::FirstSyllable: return "pierwsza sylaba";
    case TaskHint::Caption: return "podpis";
    default: return "brak";
    }
}

const char* TaskVerdictText(TaskVerdict verdict)
{
    switch (verdict) {
    case TaskVerdict::Correct: return "dobrze";
    case TaskVerdict::Wrong: return "źle";
    // Both codes share one text, so a verdict cannot be recovered from it; TaskVerdictName keeps
    // them apart.
    case TaskVerdict::Late:
    case TaskVerdict::TimedOut: return "po czasie";
    case TaskVerdict::Skipped: return "pominięte";
    default: return "przerwane";
    }
}
