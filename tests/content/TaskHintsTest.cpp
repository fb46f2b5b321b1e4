#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AktualneCw.h"
#include "content/WordTools.h"
#include "tests/content/Utf8.h"

namespace {

using Parts = std::vector<std::string>;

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
    item.phrases.clear();
    EXPECT_EQ(task.partsCount, 3);
    EXPECT_EQ(task.PhraseAt(1), "c");
    EXPECT_EQ(task.TextAt(0), "a");
    EXPECT_EQ(task.RecordingAt(0), "w:\\b.wav");
    EXPECT_TRUE(task.TextAt(1).IsEmpty());
    EXPECT_TRUE(task.PhraseAt(2).IsEmpty());
    EXPECT_TRUE(task.RecordingAt(5).IsEmpty());
    EXPECT_TRUE(task.RecordingAt(-1).IsEmpty());
}

TEST(CThisCwiczenie, CaptionHint)
{
    struct {
        const char* name;
        int kind;
        const char* caption;
    } cases[] = {
        {"pies", 0, "  "},
        {"pies", 1, "p _ _ _"},
        {"pies", 2, "p _ _ _"},
        {"pies", 3, "pies"},
        {"kotka", 2, "kot _ _"},
        {"kotka", 1, "k _ _ _ _"},
        {"a", 1, "a"},
        {"a", 2, "a"},
        {"Szafa", 1, "Sz _ _ _ _"},
        {"Żaba", 1, "Ż _ _ _"},
        {"Żaba", 2, "ża _ _"},
        {"łódka", 2, "łód _ _"},
        {"dom.", 2, "dom _"},
        {"xylofon", 2, " _ _ _ _ _ _ _"},
        {"", 0, "  "},
        {"", 1, ""},
        {"", 2, ""},
        {"", 3, ""},
        {"pies", 7, ""},
        {"pies", -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(taskNamed(c.name).CaptionHint(c.kind)), c.caption) << c.name << " kind " << c.kind;
}

TEST(CThisCwiczenie, CaptionHintOfAnItemWithoutNames)
{
    CThisCwiczenie task;
    EXPECT_EQ(task.CaptionHint(0), "  ");
    EXPECT_EQ(task.CaptionHint(1), "");
    EXPECT_EQ(task.CaptionHint(2), "");
    EXPECT_EQ(task.CaptionHint(3), "");
}

TEST(CThisCwiczenie, GapPhraseParts)
{
    const std::string gap = "...   ";
    struct {
        const char* token;
        int kind;
        Parts parts;
    } cases[] = {
        // The gap at the start: |kot_Ali shows as "...   Ali", said as "kot Ali".
        {"|kot_Ali", 0, {}},
        {"|kot_Ali", 1, {"", "...", " A", "..."}},
        {"|kot_Ali", 2, {"", "...", " Ali", "..."}},
        {"|kot_Ali", 3, {"", "kot", " Ali", ""}},
        {"|kot_Ali", 4, {"", "kot", " Ali", ""}},
        {"|czarny_kot", 1, {"", "...", " k", "..."}},
        // The gap at the end: "Ala...   ", said as "Ala ma".
        {"Ala_|ma", 1, {"A", "...", " ", "..."}},
        {"Ala_|ma", 2, {"Ala", "...", " ", "..."}},
        {"Ala_|ma", 3, {"Ala", "", " ", "ma"}},
        {"mały_|kot", 1, {"m", "...", " ", "..."}},
        {"mały_|kot", 3, {"mały", "", " ", "kot"}},
        {"Szary_|łoś", 1, {"Sz", "...", " ", "..."}},
        {"Szary_|łoś", 3, {"Szary", "", " ", "łoś"}},
        {"kot_", 3, {"kot", "", " ", ""}},
        // Two gaps: only the first is split at.
        {"Ala_ma_kota", 2, {"Ala", "...", " ma" + gap + "kota", "..."}},
        {"Ala_ma_kota", 3, {"Ala", "", " ma" + gap + "kota", ""}},
        // Nothing before the gap: the hidden word is empty, and no stray letter of the phrase
        // shows after it.
        {"_kot", 3, {"", "", " kot", ""}},
        {"_", 3, {"", "", " ", ""}},
        // No gap.
        {"kot", 1, {"k", "..."}},
        {"kot", 2, {"kot", "..."}},
        {"kot", 3, {"kot", ""}},
        {"Chleb", 1, {"Ch", "..."}},
        {"", 1, {"", ""}},
        {"", 2, {"", ""}},
        {"", 3, {"", ""}},
        {"...", 2, {"", ""}},
        {"|", 3, {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(taskWithPhrase(c.token).GapPhraseParts(c.kind, 0)), c.parts) << c.token << " kind " << c.kind;
}

TEST(CThisCwiczenie, OpenPhrasePartsShowTheGapForTheHiddenWord)
{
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
        EXPECT_EQ(task.OpenPhraseParts(0).size(), task.GapPhraseParts(2, 0).size()) << c.token;
    }
}

TEST(CThisCwiczenie, GapPhrasePartsReadTheirOwnLists)
{
    // A declension item keeps its gap phrases as written, so they may hold dots of their own,
    // and the display form may run longer than the gap form.
    CCwNomiga item;
    item.AddGapPhrase("kot...");
    item.AddPhrase("kot");
    item.AddGapPhrase("kot");
    item.AddPhrase("kota i psa");
    item.AddGapPhrase("...   ");
    item.AddPhrase("kot");
    CThisCwiczenie task;
    task.SetItem(item);
    // "..." too close to the end is no gap.
    EXPECT_EQ(U(task.GapPhraseParts(3, 0)), (Parts{"kot...", ""}));
    EXPECT_EQ(U(task.GapPhraseParts(2, 0)), (Parts{"kot...", "..."}));
    EXPECT_EQ(U(task.GapPhraseParts(3, 1)), (Parts{"kot", "a i psa"}));
    // A display phrase without a blank: the hidden word runs to its end, last letter included.
    EXPECT_EQ(U(task.GapPhraseParts(3, 2)), (Parts{"", "kot", " ", ""}));
    EXPECT_EQ(U(task.GapPhraseParts(1, 2)), (Parts{"", "...", " ", "..."}));
    // Positions past the lists.
    for (int i : {3, 100, -1}) {
        EXPECT_EQ(U(task.GapPhraseParts(1, i)), (Parts{"", ""}));
        EXPECT_EQ(U(task.GapPhraseParts(3, i)), (Parts{"", ""}));
        EXPECT_TRUE(task.GapPhraseParts(0, i).empty());
    }
}

TEST(CThisCwiczenie, TextParts)
{
    CCwNomiga item;
    item.AddText(A("ładny pies"));
    item.AddText("kot#1");
    item.AddGapPhrase("");
    item.AddGapPhrase("kot");
    CThisCwiczenie task;
    task.SetItem(item);
    EXPECT_TRUE(task.TextParts(0, 0).empty());
    EXPECT_EQ(U(task.TextParts(1, 0)), (Parts{"", ""}));
    EXPECT_EQ(U(task.TextParts(2, 0)), (Parts{"", ""}));
    EXPECT_EQ(U(task.TextParts(3, 0)), (Parts{"", "ładny pies"}));
    EXPECT_EQ(U(task.TextParts(1, 1)), (Parts{"k", "..."}));
    EXPECT_EQ(U(task.TextParts(2, 1)), (Parts{"kot", "..."}));
    EXPECT_EQ(U(task.TextParts(3, 1)), (Parts{"kot", "#1"}));
    EXPECT_EQ(U(task.TextParts(3, 9)), (Parts{"", ""}));
    EXPECT_EQ(U(task.TextParts(2, -4)), (Parts{"", ""}));
}

TEST(CThisCwiczenie, BuildersTakeHostileTexts)
{
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    std::string longGaps(50000, '_');
    std::string longWord(100000, 'k');
    for (const std::string& s : {every, longGaps, longWord, std::string("...."), std::string(".....")}) {
        CCwNomiga item;
        AnsiString text(std::string_view{s});
        item.AddName(text);
        item.AddPhrase(text);
        item.AddGapPhrase(text);
        item.AddText(text);
        CThisCwiczenie task;
        task.SetItem(item);
        for (int kind = -1; kind <= 4; ++kind) {
            task.CaptionHint(kind);
            for (int i = -1; i <= 1; ++i) {
                auto parts = task.GapPhraseParts(kind, i);
                EXPECT_TRUE(parts.size() == (kind == 0 ? 0u : 2u) || parts.size() == 4u);
                EXPECT_EQ(task.TextParts(kind, i).size(), kind == 0 ? 0u : 2u);
            }
        }
    }
    // A long name gets one " _" per hidden letter.
    EXPECT_EQ(taskNamed(std::string(100000, 'k').c_str()).CaptionHint(1).Length(), 1 + 2 * 99999);
}
