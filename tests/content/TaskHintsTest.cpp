/*
 * Checks what a CThisCwiczenie shows for each HintKind: the caption of a name and the pieces of a
 * gap phrase, an open phrase and a text. Most tests fill a CCwNomiga, hand it over with SetItem
 * and then only query the task. A split comes back as a list: two pieces without a gap (shown
 * text, hidden rest), four with one (text before, hidden word if it opens the phrase, text after,
 * hidden word if it closes it). Inputs and expectations are UTF-8 literals; A turns them into
 * Windows-1250 bytes for the code and U turns the results back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AktualneCw.h"
#include "content/WordTools.h"
#include "tests/content/Utf8.h"

namespace {

using Parts = std::vector<std::string>;

// The item is a local that dies on return, so this helper relies on SetItem taking a copy.
CThisCwiczenie taskNamed(const char* name)
{
    CCwNomiga item;
    item.AddName(A(name));
    CThisCwiczenie task;
    task.SetItem(item);
    return task;
}

// A task whose item holds one phrase made from a scenario token: the display form and the gap
// form, as the loader makes them for a naming line.
CThisCwiczenie taskWithPhrase(const char* token)
{
    CCwNomiga item;
    // Both lists get one entry, so index 0 names the same phrase in each. For |kot_Ali they hold
    // "kot Ali" and "...   Ali"; the hidden word can only be found by setting one against the
    // other.
    item.AddPhrase(CLiterowanyWyraz(A(token)).word);
    item.AddGapPhrase(GapForm(A(token)));
    CThisCwiczenie task;
    task.SetItem(item);
    return task;
}

} // namespace

TEST(CThisCwiczenie, SetItemCopiesAndCountsParts)
{
    CCwNomiga item;
    item.AddText("a");
    item.AddPhrase("b");
    item.AddPhrase("c");
    item.AddRecording("w:\\b.wav");
    CThisCwiczenie task;
    task.SetItem(item);
    // Emptying the source after SetItem proves the copy: PhraseAt(1) below must still find "c".
    item.phrases.clear();
    // Four entries went in, yet the count is 3, so partsCount is not the sum of the three lists.
    EXPECT_EQ(task.partsCount, 3);
    EXPECT_EQ(task.PhraseAt(1), "c");
    EXPECT_EQ(task.TextAt(0), "a");
    EXPECT_EQ(task.RecordingAt(0), "w:\\b.wav");
    // An index at or past the end, or below zero, gives an empty string, so callers need not check
    // the range first.
    EXPECT_TRUE(task.TextAt(1).IsEmpty());
    EXPECT_TRUE(task.PhraseAt(2).IsEmpty());
    EXPECT_TRUE(task.RecordingAt(5).IsEmpty());
    EXPECT_TRUE(task.RecordingAt(-1).IsEmpty());
}

TEST(CThisCwiczenie, CaptionHint)
{
    // After the shown start comes one " _" for each remaining letter. For FirstLetter that is the
    // length less one even when a digraph is shown: "Szafa" has five letters and gets "Sz" with
    // four blanks to fill. For FirstSyllable the syllable's own length is taken off: "kotka" gives
    // 5 - 3 = 2. The raw name is measured, so the dot of "dom." counts as a letter, and a name
    // without a recognised syllable, such as "xylofon", shows blanks alone. None gives two spaces
    // whatever the name.
    struct {
        const char* name;
        HintKind kind;
        const char* caption;
    } cases[] = {
        {"pies", HintKind::None, "  "},
        {"pies", HintKind::FirstLetter, "p _ _ _"},
        {"pies", HintKind::FirstSyllable, "p _ _ _"},
        {"pies", HintKind::WholeName, "pies"},
        {"kotka", HintKind::FirstSyllable, "kot _ _"},
        {"kotka", HintKind::FirstLetter, "k _ _ _ _"},
        {"a", HintKind::FirstLetter, "a"},
        {"a", HintKind::FirstSyllable, "a"},
        {"Szafa", HintKind::FirstLetter, "Sz _ _ _ _"},
        {"Żaba", HintKind::FirstLetter, "Ż _ _ _"},
        {"Żaba", HintKind::FirstSyllable, "ża _ _"},
        {"łódka", HintKind::FirstSyllable, "łód _ _"},
        {"dom.", HintKind::FirstSyllable, "dom _"},
        {"xylofon", HintKind::FirstSyllable, " _ _ _ _ _ _ _"},
        {"", HintKind::None, "  "},
        {"", HintKind::FirstLetter, ""},
        {"", HintKind::FirstSyllable, ""},
        {"", HintKind::WholeName, ""},
        {"pies", static_cast<HintKind>(7), ""},
        {"pies", static_cast<HintKind>(-1), ""},
    };
    // The kind is printed as a number because the table also holds values outside the enumeration;
    // those give an empty caption.
    for (const auto& c : cases)
        EXPECT_EQ(U(taskNamed(c.name).CaptionHint(c.kind)), c.caption) << c.name << " kind " << static_cast<int>(c.kind);
}

TEST(CThisCwiczenie, CaptionHintOfAnItemWithoutNames)
{
    CThisCwiczenie task;
    // A task without any item set answers as one with an empty name does: two spaces for None,
    // nothing for the other kinds.
    EXPECT_EQ(task.CaptionHint(HintKind::None), "  ");
    EXPECT_EQ(task.CaptionHint(HintKind::FirstLetter), "");
    EXPECT_EQ(task.CaptionHint(HintKind::FirstSyllable), "");
    EXPECT_EQ(task.CaptionHint(HintKind::WholeName), "");
}

TEST(CThisCwiczenie, GapPhraseParts)
{
    // A gap is three dots and three blanks. The split drops the dots and two of the blanks, so the
    // piece after the gap keeps one leading blank: "...   Ali" leaves " Ali".
    const std::string gap = "...   ";
    // FirstLetter shortens the visible pieces to their first letter, FirstSyllable leaves them
    // whole, and both put "..." in the two hidden places, so the place of the hidden word is not
    // given away. WholeName fills in the word itself: "Ala ma" less "Ala" and the blank leaves
    // "ma" as the fourth piece. A number outside the enumeration (4 here) acts as WholeName, while
    // CaptionHint gives an empty string for such numbers.
    struct {
        const char* token;
        HintKind kind;
        Parts parts;
    } cases[] = {
        // The gap at the start: |kot_Ali shows as "...   Ali", said as "kot Ali".
        {"|kot_Ali", HintKind::None, {}},
        {"|kot_Ali", HintKind::FirstLetter, {"", "...", " A", "..."}},
        {"|kot_Ali", HintKind::FirstSyllable, {"", "...", " Ali", "..."}},
        {"|kot_Ali", HintKind::WholeName, {"", "kot", " Ali", ""}},
        {"|kot_Ali", static_cast<HintKind>(4), {"", "kot", " Ali", ""}},
        {"|czarny_kot", HintKind::FirstLetter, {"", "...", " k", "..."}},
        // The gap at the end: "Ala...   ", said as "Ala ma".
        {"Ala_|ma", HintKind::FirstLetter, {"A", "...", " ", "..."}},
        {"Ala_|ma", HintKind::FirstSyllable, {"Ala", "...", " ", "..."}},
        {"Ala_|ma", HintKind::WholeName, {"Ala", "", " ", "ma"}},
        {"mały_|kot", HintKind::FirstLetter, {"m", "...", " ", "..."}},
        {"mały_|kot", HintKind::WholeName, {"mały", "", " ", "kot"}},
        {"Szary_|łoś", HintKind::FirstLetter, {"Sz", "...", " ", "..."}},
        {"Szary_|łoś", HintKind::WholeName, {"Szary", "", " ", "łoś"}},
        {"kot_", HintKind::WholeName, {"kot", "", " ", ""}},
        // Two gaps: only the first is split at.
        {"Ala_ma_kota", HintKind::FirstSyllable, {"Ala", "...", " ma" + gap + "kota", "..."}},
        {"Ala_ma_kota", HintKind::WholeName, {"Ala", "", " ma" + gap + "kota", ""}},
        // Nothing before the gap: the hidden word is empty, and no stray letter of the phrase
        // shows after it.
        {"_kot", HintKind::WholeName, {"", "", " kot", ""}},
        {"_", HintKind::WholeName, {"", "", " ", ""}},
        // No gap.
        {"kot", HintKind::FirstLetter, {"k", "..."}},
        {"kot", HintKind::FirstSyllable, {"kot", "..."}},
        {"kot", HintKind::WholeName, {"kot", ""}},
        {"Chleb", HintKind::FirstLetter, {"Ch", "..."}},
        {"", HintKind::FirstLetter, {"", ""}},
        {"", HintKind::FirstSyllable, {"", ""}},
        {"", HintKind::WholeName, {"", ""}},
        {"...", HintKind::FirstSyllable, {"", ""}},
        {"|", HintKind::WholeName, {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(taskWithPhrase(c.token).GapPhraseParts(c.kind, 0)), c.parts) << c.token << " kind " << static_cast<int>(c.kind);
}

TEST(CThisCwiczenie, OpenPhrasePartsShowTheGapForTheHiddenWord)
{
    // Visible words stay whole here, and "..." stands only where a word is really hidden. That
    // differs from FirstSyllable, which marks both places: "kot_" has a gap but hides nothing, so
    // its last piece is empty.
    const std::string gap = "...   ";
    struct {
        const char* token;
        Parts parts;
    } cases[] = {
        {"|kot_mruczy", {"", "...", " mruczy", ""}},   // the hidden word opens the phrase
        {"mały_|kot", {"mały", "", " ", "..."}},       // or closes it
        {"Ala_|ma", {"Ala", "", " ", "..."}},
        {"|kot", {"", "..."}},                         // hidden without a gap
        {"Ala_ma_kota", {"Ala", "", " ma" + gap + "kota", ""}},  // nothing hidden
        {"kot_", {"kot", "", " ", ""}},
        {"kot", {"kot", ""}},
        {"", {"", ""}},
    };
    for (const auto& c : cases) {
        CThisCwiczenie task = taskWithPhrase(c.token);
        EXPECT_EQ(U(task.OpenPhraseParts(0)), c.parts) << c.token;
        // Both functions must split at the same gap and so agree on two or four pieces.
        EXPECT_EQ(task.OpenPhraseParts(0).size(), task.GapPhraseParts(HintKind::FirstSyllable, 0).size()) << c.token;
    }
}

TEST(CThisCwiczenie, GapPhrasePartsReadTheirOwnLists)
{
    // A declension item keeps its gap phrases as written, so they may hold dots of their own,
    // and the display form may run longer than the gap form.
    CCwNomiga item;
    // Entries are paired by index across the two lists, whatever the order of the Add calls, so
    // each gap phrase here belongs to the phrase added right after it.
    item.AddGapPhrase("kot...");
    item.AddPhrase("kot");
    item.AddGapPhrase("kot");
    item.AddPhrase("kota i psa");
    item.AddGapPhrase("...   ");
    item.AddPhrase("kot");
    CThisCwiczenie task;
    task.SetItem(item);
    // "..." too close to the end is no gap.
    EXPECT_EQ(U(task.GapPhraseParts(HintKind::WholeName, 0)), (Parts{"kot...", ""}));
    // The first "..." belongs to the phrase, the second is the hint's sign for a hidden rest.
    EXPECT_EQ(U(task.GapPhraseParts(HintKind::FirstSyllable, 0)), (Parts{"kot...", "..."}));
    // Without a gap the hidden rest is the display form from where the gap form ends: "kota i psa"
    // less three letters is "a i psa".
    EXPECT_EQ(U(task.GapPhraseParts(HintKind::WholeName, 1)), (Parts{"kot", "a i psa"}));
    // A display phrase without a blank: the hidden word runs to its end, last letter included.
    EXPECT_EQ(U(task.GapPhraseParts(HintKind::WholeName, 2)), (Parts{"", "kot", " ", ""}));
    EXPECT_EQ(U(task.GapPhraseParts(HintKind::FirstLetter, 2)), (Parts{"", "...", " ", "..."}));
    // Positions past the lists.
    for (int i : {3, 100, -1}) {
        // A missing phrase counts as an empty one, so even FirstLetter adds no "..." to it.
        EXPECT_EQ(U(task.GapPhraseParts(HintKind::FirstLetter, i)), (Parts{"", ""}));
        EXPECT_EQ(U(task.GapPhraseParts(HintKind::WholeName, i)), (Parts{"", ""}));
        EXPECT_TRUE(task.GapPhraseParts(HintKind::None, i).empty());
    }
}

TEST(CThisCwiczenie, TextParts)
{
    CCwNomiga item;
    item.AddText(A("ładny pies"));
    item.AddText("kot#1");
    // The gap phrase at the same index tells how much of the text is open. An empty one hides the
    // whole text; "kot" against "kot#1" leaves "#1" hidden.
    item.AddGapPhrase("");
    item.AddGapPhrase("kot");
    CThisCwiczenie task;
    task.SetItem(item);
    EXPECT_TRUE(task.TextParts(HintKind::None, 0).empty());
    // With nothing open the partial hints give two empty pieces, without "...", although a text is
    // there to be hidden.
    EXPECT_EQ(U(task.TextParts(HintKind::FirstLetter, 0)), (Parts{"", ""}));
    EXPECT_EQ(U(task.TextParts(HintKind::FirstSyllable, 0)), (Parts{"", ""}));
    EXPECT_EQ(U(task.TextParts(HintKind::WholeName, 0)), (Parts{"", "ładny pies"}));
    EXPECT_EQ(U(task.TextParts(HintKind::FirstLetter, 1)), (Parts{"k", "..."}));
    EXPECT_EQ(U(task.TextParts(HintKind::FirstSyllable, 1)), (Parts{"kot", "..."}));
    EXPECT_EQ(U(task.TextParts(HintKind::WholeName, 1)), (Parts{"kot", "#1"}));
    EXPECT_EQ(U(task.TextParts(HintKind::WholeName, 9)), (Parts{"", ""}));
    EXPECT_EQ(U(task.TextParts(HintKind::FirstSyllable, -4)), (Parts{"", ""}));
}

TEST(CThisCwiczenie, BuildersTakeHostileTexts)
{
    // Zero is left out; the bytes from 1 to 255 each occur once.
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    std::string longGaps(50000, '_');
    std::string longWord(100000, 'k');
    // Four and five dots hold the start of a gap but are shorter than its six characters, so a
    // split that did not check the length would read past the end.
    for (const std::string& s : {every, longGaps, longWord, std::string("...."), std::string(".....")}) {
        CCwNomiga item;
        AnsiString text(std::string_view{s});
        item.AddName(text);
        // The text goes into both lists raw, not through CLiterowanyWyraz or GapForm, so the dots
        // and marks reach the splitting code.
        item.AddPhrase(text);
        item.AddGapPhrase(text);
        item.AddText(text);
        CThisCwiczenie task;
        task.SetItem(item);
        // Every kind, and numbers that name none.
        for (int k = -1; k <= 4; ++k) {
            const auto kind = static_cast<HintKind>(k);
            task.CaptionHint(kind);
            // One index before the single entry, the entry itself and one after it.
            for (int i = -1; i <= 1; ++i) {
                auto parts = task.GapPhraseParts(kind, i);
                EXPECT_TRUE(parts.size() == (kind == HintKind::None ? 0u : 2u) || parts.size() == 4u);
                EXPECT_EQ(task.TextParts(kind, i).size(), kind == HintKind::None ? 0u : 2u);
            }
        }
    }
    // A long name gets one " _" per hidden letter.
    EXPECT_EQ(taskNamed(std::string(100000, 'k').c_str()).CaptionHint(HintKind::FirstLetter).Length(), 1 + 2 * 99999);
}
