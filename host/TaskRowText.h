#pragma once
// A task row's kind, hint and verdict in the therapist's words, as the task export and the
// progress report show them.

#include "host/TaskRow.h"

// "nazywanie", "powtarzanie", "skojarzenie", "odmiana".
const char* TaskKindText(TaskKind kind);
// "brak", "pierwsza litera", "pierwsza sylaba", "podpis".
const char* TaskHintText(TaskHint hint);
// "dobrze", "źle", "po czasie" (late or timed out), "pominięte", "przerwane".
const char* TaskVerdictText(TaskVerdict verdict);
