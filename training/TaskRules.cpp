/*
 * Turns settings, levels, window sizes and recording paths into values a training uses, each
 * function working from its arguments alone. CutBefore serves both the open caption and the
 * association word, and WithoutNumbering the joined recording. Text positions are 1-based, and 0
 * from Pos means not found.
 */
#include "training/TaskRules.h"

#include <algorithm>

#include "content/ResourceNames.h"

namespace training {

namespace {
// Recording names keep at most this many characters when two are joined.
constexpr int kJoinedNameLimit = 32;
} // namespace

LevelKind LevelKindOf(bool setsMode, int level, int category)
{
    // Sets mode ignores the level, and its two association kinds come in the opposite order to
    // level mode.
    if (setsMode) {
        if (category < 10)
            return LevelKind::Naming;
        if (category == 10)
            return LevelKind::AssociationAfter;
        if (category == 11)
            return LevelKind::AssociationBefore;
        return LevelKind::Declension;
    }
    if (level <= 10)
        return LevelKind::Naming;
    if (level <= 13)
        return LevelKind::AssociationBefore;
    if (level <= 16)
        return LevelKind::AssociationAfter;
    return LevelKind::Declension;
}

HintKind HintKindOf(const CThisProperties& settings)
{
    if (settings.firstLetter)
        return HintKind::FirstLetter;
    if (settings.firstSyllable)
        return HintKind::FirstSyllable;
    if (settings.caption)
        return HintKind::WholeName;
    return HintKind::None;
}

AnsiString OpenCaption(const AnsiString& hint, HintKind hintKind)
{
    if (hintKind == HintKind::WholeName)
        return hint;
    if (hintKind == HintKind::None)
        return "...";
    // The blank before the underscore survives the cut: "p _ _" leaves "p " and gives "p ...".
    return CutBefore(hint, "_") + "...";
}

// The remainder is dropped: 7 ticks at pace 2 give 3. The tick code decrements before testing for
// below zero, so that state ends on the fourth tick.
int CountdownFor(int n, int pace) { return n / std::max(pace, 1); }

int MessageFontSize(int clientWidth, int clientHeight) { return std::min(clientWidth / 32, clientHeight / 24); }

int CaptionFontSize(int clientWidth, int clientHeight) { return std::min(clientWidth / 24, clientHeight / 16); }

int RowStartFontSize(int clientWidth, int clientHeight) { return std::min(clientWidth / 20, clientHeight / 12); }

// A height of 960 gives 950; below 96 the division yields 0 and no margin is left.
int RowBottomLimit(int areaHeight) { return areaHeight - areaHeight / 96; }

AnsiString WithoutNumbering(const AnsiString& text, int from)
{
    int at = text.Pos("#");
    // Only the first mark is tested, so one standing before `from` also keeps later ones in place.
    if (at == 0 || at < from)
        return text;
    AnsiString out = text;
    out.Delete(at, 2);
    return out;
}

AnsiString CutBefore(const AnsiString& text, const char* what)
{
    int at = text.Pos(what);
    return at == 0 ? text : text.SubString(1, at - 1);
}

AnsiString DeclensionPath(const AnsiString& path, const char* folder)
{
    return ReplaceAll(ReplaceAll(path, folder, "wav\\_odmiana_rzeczownikow\\"), " ", "_");
}

AnsiString CombinedRecording(const AnsiString& first, const AnsiString& second)
{
    AnsiString a = WithoutNumbering(first).SubString(1, kJoinedNameLimit);
    AnsiString b = WithoutNumbering(second).SubString(1, kJoinedNameLimit);
    return a.SubString(1, a.Length() - 4) + " " + b.SubString(4, b.Length());
}

AnsiString AssociationWord(const AnsiString& recording)
{
    AnsiString word = recording.SubString(4, kJoinedNameLimit);
    // From "w:\dom#1.wav" the word is "dom#1.wav", then "dom#1", then "dom".
    return CutBefore(CutBefore(word, ".wav"), "#");
}

} // namespace training
