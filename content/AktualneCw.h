#pragma once
// The current task: a copy of the chosen item with the state the training form keeps while
// the task runs, and the builders that turn the item into caption and phrase pieces.

#include <cstdint>
#include <vector>

#include "content/CwNomiga.h"
#include "platform/text/AnsiString.h"

// The states of the training form's state machine, kept in the current task. The numbers are
// the task's own (a state is kept, saved over a pause and restored as that number).
enum class TaskState : int32_t {
    Answering = 0,          // the answer time runs
    Paused = 1,             // the training is paused
    VerdictShown = 2,       // the verdict is on the screen
    Finished = 4,           // the task is over; the next one is drawn at the next tick
    Judged = 5,             // judged, the verdict still to be shown
    Revealed = 6,           // the whole answer is shown
    TimeOutConfirmed = 7,   // the time-out was confirmed, the answer is shown next
    Ended = 8,              // the training ended; the form closes at the end of the countdown
    Presenting = 9,         // the presentation before answering
    IndependentOpening = 10,  // independent work: the task opens
    PictureShown = 11,      // the picture is shown, without an auditory presentation
    TimeOver = 12,          // the training time is over
    LevelMessage = 15,      // the level-change message is shown
    Instruction = 19,       // the first task: the spoken instruction plays
};

// What a caption or a phrase shows of the name while the task is open.
enum class HintKind {
    None = 0,           // nothing
    FirstLetter = 1,    // the first letter
    FirstSyllable = 2,  // the first syllable
    WholeName = 3,      // all of it
};

// What every exercise module keeps about the task being shown.
class CBaseAktualneCw {
public:
    TaskState state = TaskState::Answering;  // state of the training form's state machine
    int32_t timeExpired = 0;     // 1 when the answer time ran out
    int32_t countdown = 0;       // tick counter of the current state
    int32_t pauses = 0;          // pauses taken during the task
    TaskState savedState = TaskState::Answering;  // state kept while the training is paused
    int32_t savedCountdown = 0;  // countdown kept while the training is paused
    bool correct = false;        // the answer was judged correct
    int32_t corrections = 0;     // corrections made in the task
    int32_t delayTicks = 0;      // tick counter reset when the answer time starts
    double taskStart = 0;        // time of day when the task started
    double pauseTime = 0;        // time spent paused during the task, in days
    AnsiString pausedText;       // prompt text kept while the training is paused

    // Every field zero, false or empty; the task starts now (time of day).
    void Reset();
    // The answer time starts now: timers, pause counts and pause time back to zero. The state,
    // the judgement, the corrections and the paused prompt stay.
    void StartTiming();
    void SetPausedText(const AnsiString& text) { pausedText = text; }
    // Adds a duration (days) to the task's pause time.
    void AddPauseTime(double duration) { pauseTime += duration; }
};

class CThisCwiczenie : public CBaseAktualneCw {
public:
    int32_t partsCount = 0;      // the item's count of parts
    CCwNomiga item;              // copy of the chosen item
    int32_t presentations = 0;   // auditory presentations played in the task

    // An empty item, and the task reset.
    CThisCwiczenie() { Reset(); }
    // The base reset and no presentations played; the item and its count of parts stay.
    void Reset();

    void SetItem(const CCwNomiga& source)
    {
        item = source;
        partsCount = item.PartsCount();
    }

    // Element i of the item's texts, phrases or recordings; empty outside the list.
    AnsiString TextAt(int i) const { return item.TextAt(i); }
    AnsiString PhraseAt(int i) const { return item.PhraseAt(i); }
    AnsiString RecordingAt(int i) const { return item.RecordingAt(i); }

    // The caption under the picture, made from the item's first name.
    AnsiString CaptionHint(HintKind kind) const;
    // Phrase i with its gap, as two or four pieces (none for HintKind::None).
    std::vector<AnsiString> GapPhraseParts(HintKind kind, int i) const;
    // Phrase i as the association row shows it while a naming task is open: the pieces of the
    // whole phrase (WholeName) in their count and places, each piece of the hidden word shown as
    // the gap "...", so that the row never gives the answer away.
    std::vector<AnsiString> OpenPhraseParts(int i) const;
    // Text i of a text item, as two pieces (none for HintKind::None).
    std::vector<AnsiString> TextParts(HintKind kind, int i) const;
};
