#pragma once
// TaskJournal: what a training tells the program that runs it about each of its tasks, as they
// happen. The program installs one on its application object (TApplication::SetTaskJournal);
// a module linked with its own copy of the platform reaches it through the application's
// virtual GetTaskJournal(), which runs the program's code and answers with the program's
// object. A program that installs none gets none, and the training runs as it does without.
//
// Two kinds of calls:
// - TaskRecorded: one a task, in the order of the tasks, when the task is recorded (judged or
//   moved on from and counted in the results), skipped with "+", or broken off by the end of
//   the training. Every task of a training has been reported before the training's results
//   reach the program, so that it can keep the training and its tasks together.
// - The answer's course, for what must follow the patient's answer as it happens (a take of the
//   microphone, say): AnswerOpened when the answer time of a task opens, AnswerPaused and
//   AnswerResumed around a pause within it, AnswerClosed at the verdict (or at the skip or the
//   break that ends the answer without one). They come in that order, once an answer.
//
// The calls run on the user-interface thread, inside the training's modal loop; they must not
// raise. Texts are Windows-1250 and live only as long as the call.

#include <cstdint>

// What the task asked of the patient.
enum class JournalTaskKind : int32_t {
    Naming = 1,       // name the picture
    Repetition = 2,   // repeat the name that was played
    Association = 3,  // the association phrase
    Declension = 4,   // the name in the form the phrase asks for
};

// What the caption showed of the name while the answer was open.
enum class JournalHint : int32_t {
    None = 0,
    FirstLetter = 1,
    FirstSyllable = 2,
    Caption = 3,  // the whole name
};

// How the task ended. Correct and Late count as correct in the training's results, Wrong and
// TimedOut as not correct, Late and TimedOut as answers whose time ran out; Skipped and
// BrokenOff are not in the results.
enum class JournalVerdict : int32_t {
    Correct = 1,    // judged correct (or, working alone, moved on) within the answer time
    Wrong = 2,      // judged wrong within the answer time
    Late = 3,       // correct, after the answer time ran out
    TimedOut = 4,   // not correct, after the answer time ran out
    Skipped = 5,    // moved on with "+": not recorded
    BrokenOff = 6,  // the training ended with the task unrecorded
};

// One task as reported.
struct JournalTask {
    int32_t number = 0;       // the task's place in the training, from 1
    int32_t block = 0;        // the block of the scenario (0 to 43) the item came from
    int32_t level = 0;        // the level (from 1), 0 in category-set work
    int32_t categorySet = 0;  // the category set (from 1), 0 outside category-set work
    const char* setName = "";     // the category set's name, empty outside it
    const char* word = "";        // the item's name as shown when the answer is revealed
    const char* photo = "";       // the photograph's archive name
    const char* recordings = "";  // the item's recordings' archive names, separated by "|"
    JournalTaskKind kind = JournalTaskKind::Naming;
    JournalHint hint = JournalHint::None;
    int32_t plays = 0;        // recordings played: the first presentation and every replay
    JournalVerdict verdict = JournalVerdict::BrokenOff;
    int32_t answerMs = -1;    // from the answer's opening to the verdict, pauses left out; -1
                              // without a verdict
    double drawnAt = 0;       // when the task was drawn (date-time, days)
};

class TaskJournal {
public:
    virtual ~TaskJournal() = default;
    // A training starts: the tasks reported from now on are its own.
    virtual void TrainingStarted() {}
    // The course of task `number`'s answer.
    virtual void AnswerOpened(int32_t number) { (void)number; }
    virtual void AnswerPaused(int32_t number) { (void)number; }
    virtual void AnswerResumed(int32_t number) { (void)number; }
    virtual void AnswerClosed(int32_t number, JournalVerdict verdict) { (void)number, (void)verdict; }
    // A task is done with, as above.
    virtual void TaskRecorded(const JournalTask& task) = 0;
};
