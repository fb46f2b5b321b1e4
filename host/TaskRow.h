#pragma once
// One task of a training as the host keeps it: what the module reported of the task when it was
// recorded (or cut short after the therapist had judged it). Texts are UTF-8 here; the module
// reports them in Windows-1250. A training's task rows are stored together with its results
// record, in one go, or not at all.

#include <cstdint>
#include <string>

// What the task asked of the patient.
enum class TaskKind : int32_t {
    Naming = 1,       // name the picture
    Repetition = 2,   // repeat the name that was played
    Association = 3,  // complete the association phrase
    Declension = 4,   // the name in the form the phrase asks for
};

// What the caption showed of the name while the answer was open.
enum class TaskHint : int32_t {
    None = 0,
    FirstLetter = 1,
    FirstSyllable = 2,
    Caption = 3,  // the whole caption
};

// How the task ended.
enum class TaskVerdict : int32_t {
    Correct = 1,   // judged correct (or, working alone, moved on in time)
    Wrong = 2,     // judged wrong
    Late = 3,      // correct, but after the reaction time
    TimedOut = 4,  // the answer time ran out
    Skipped = 5,   // moved on with "+" without an answer
    BrokenOff = 6, // Escape or the end of the training time cut the task short
};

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
