#pragma once
// The small rules of a training that depend on nothing but their arguments: the level kind of a
// task, the hint kind, the caption shown while a task is answered, the wait of a state at a given
// pace, the font size of the message lines, and the cutting of recording names.

#include "content/AktualneCw.h"
#include "content/Properties.h"
#include "platform/text/AnsiString.h"

namespace training {

// What a task asks of the patient, by its level.
enum class LevelKind {
    Naming = 1,             // plain naming
    AssociationAfter = 2,   // the association word after the name
    AssociationBefore = 3,  // the association word before the name
    Declension = 4,         // declension
};

// In level mode by the 0-based level: up to 10 Naming, 11 to 13 AssociationBefore, 14 to 16
// AssociationAfter, from 17 on Declension. In sets mode by the category: below 10 Naming, 10
// AssociationAfter, 11 AssociationBefore, from 12 on Declension.
LevelKind LevelKindOf(bool setsMode, int level, int category);

// The hint of the caption: the first letter, else the first syllable, else the whole name (the
// caption), else none.
HintKind HintKindOf(const CThisProperties& settings);

// The caption under the picture while the task is open, from the item's caption hint of that
// kind: the whole name for WholeName; otherwise the hint up to its first "_" followed by "...",
// so "p _ _ _" becomes "p ..." and no hint at all gives "...".
AnsiString OpenCaption(const AnsiString& hint, HintKind hintKind);

// The countdown of a state that waits N ticks at a pace of 1 (slow), 2 (normal) or 3 (fast).
// A pace below 1 counts as 1.
int CountdownFor(int n, int pace);

// The waits of the states, in ticks at a pace of 1 (CountdownFor divides them by the pace).
inline constexpr int kInstructionTicks = 3;  // the spoken instruction before the first task
inline constexpr int kPresentingTicks = 3;   // the task presented aloud before its answer time
inline constexpr int kPictureTicks = 2;      // the picture alone before its answer time
// Independent work: the task opens for so long before its answer time counts, after a
// presentation aloud or after the picture alone.
inline constexpr int kOpeningAfterPresentingTicks = 0;
inline constexpr int kOpeningTicks = 2;
inline constexpr int kNextButtonTicks = 7;   // independent work: the answer time before "PDalej" shows
inline constexpr int kKeyJudgedTicks = 1;    // a judgement by key before its verdict shows
inline constexpr int kClickJudgedTicks = 3;  // a judgement by a click on the bar before its verdict
inline constexpr int kVerdictTicks = 4;      // the verdict on the screen
inline constexpr int kRevealTicks = 5;       // the answer revealed after a verdict or a key
// The answer revealed after a click on the bar, a confirmed time-out, or Enter after a time-out.
inline constexpr int kLongRevealTicks = 8;
inline constexpr int kLevelMessageTicks = 7; // the message of the level evaluation
inline constexpr int kEndMessageTicks = 7;   // "KONIEC TRENINGU" or "MINĄŁ CZAS TRENINGU" before the form closes
// Countdowns set as they stand, not divided by the pace: the presentation after the spoken
// instruction, and a state that acts at the next tick.
inline constexpr int kPresentingAfterInstructionCountdown = 2;
inline constexpr int kNextTickCountdown = 0;

// The font size of the message lines for a client area: the smaller of width / 32 and
// height / 24.
int MessageFontSize(int clientWidth, int clientHeight);
// The font size of the caption and of the row labels: the smaller of width / 24 and height / 16.
int CaptionFontSize(int clientWidth, int clientHeight);
// The start size of a row that is shrunk to fit: the smaller of width / 20 and height / 12.
int RowStartFontSize(int clientWidth, int clientHeight);
// How far down the caption and the row labels may reach in a picture area of that height (the
// control bar starts where the area ends): a margin of a 96th of the area is kept, so that
// descenders never touch the bar.
int RowBottomLimit(int areaHeight);

// Removes the first "#" and the character after it, when that "#" stands at the 1-based
// position `from` or later; otherwise the text is returned as it is.
AnsiString WithoutNumbering(const AnsiString& text, int from = 1);
// The text up to (not including) the first occurrence of `what`; all of it when there is none.
AnsiString CutBefore(const AnsiString& text, const char* what);

// A recording path in the declension folder: "wav\" (and "w:\") become
// "wav\_odmiana_rzeczownikow\" and every blank becomes "_".
AnsiString DeclensionPath(const AnsiString& path, const char* folder);

// The combined recording of the association word and the name, made from two recording paths
// ("w:\first.wav", "w:\second.wav" give "w:\first second.wav"): each without its numbering mark
// and cut to 32 characters; the first without its last four characters, a blank, and the second
// from its fourth character on.
AnsiString CombinedRecording(const AnsiString& first, const AnsiString& second);

// The association word shown with the revealed name in kind 3: at most 32 characters of the
// recording from its fourth character on, cut before ".wav" and before "#".
AnsiString AssociationWord(const AnsiString& recording);

} // namespace training
