#pragma once
// One task of a training as the host keeps it: what the module reported of the task when it was
// recorded (or cut short after the therapist had judged it). Texts are UTF-8 here; the module
// reports them in Windows-1250. A training's task rows are stored together with its results
// record, in one go, or not at all.

#include <cstdint>
#include <string>

#include "platform/ui/TaskJournal.h"

// What the task asked, what the caption showed and how the task ended: the journal's own codes
// (platform/ui/TaskJournal.h), so that a reported task needs no translation.
using TaskKind = JournalTaskKind;
using TaskHint = JournalHint;
using TaskVerdict = JournalVerdict;

struct TaskRow {
    int32_t number = 0;         // the task's place in its training, from 1
    int32_t block = 0;          // the block (0 to 43) the item came from
    int32_t level = 0;          // the level (from 1) in force, 0 in category-set work
    int32_t categorySet = 0;    // the category set (from 1), 0 outside category-set work
    std::string setName;        // the category set's name, empty outside it
    std::string word;           // the item's name as shown after the reveal
    std::string photo;          // the photograph's archive name
    std::string recordings;     // the recordings' archive names, separated by "|"
    TaskKind kind = TaskKind::Naming;
    TaskHint hint = TaskHint::None;
    int32_t plays = 0;          // recordings played: the first presentation and every replay
    TaskVerdict verdict = TaskVerdict::BrokenOff;
    int32_t answerMs = -1;      // from the answer's opening to the verdict, pauses left out;
                                // -1 when there was no answer
    std::string drawnAt;        // when the task was drawn, "yyyy-mm-dd hh:nn:ss"
};
