/*
 * Checks how ScenarioTextReader turns a Windows-1250 scenario text into levels with their items,
 * and which lines it skips and why. read() drives one reader over a string stream and collects
 * both the levels and the skip callbacks, so a test can compare the two. inBlock() puts lines into
 * a chosen block, because the block's index decides the format in which a line is read. Polish
 * text is written here in UTF-8, so results pass through U() before they are compared with it.
 */
#include "content/ScenarioText.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/ScenarioBlocks.h"
#include "tests/content/Utf8.h"

namespace {

using Levels = ScenarioTextReader::Levels;
using List = std::vector<std::string>;

// line counts from 1 over the whole text, headers and blank lines included. The defaulted == lets
// whole vectors of these be compared in one check.
struct Skipped {
    int line;
    ScenarioSkip why;
    bool operator==(const Skipped&) const = default;
};

struct Result {
    Levels levels;
    std::vector<Skipped> skipped;
};

// Reads a Windows-1250 text.
Result read(const std::string& text)
{
    Result r;
    ScenarioTextReader reader(r.levels, [&](int line, ScenarioSkip why) { r.skipped.push_back({line, why}); });
    std::istringstream in(text);
    reader.Read(in);
    return r;
}

// A text of `block` + 1 headers whose last block holds the given lines (UTF-8).
std::string inBlock(int block, const std::vector<std::string>& lines)
{
    std::string text;
    for (int b = 0; b <= block; ++b)
        text += "POZIOM\n";
    for (const std::string& l : lines)
        text += Utf8ToAnsi(l).str() + "\n";
    return text;
}

struct Item {
    std::string picture;
    List texts, phrases, names, gapPhrases;
};

Item fields(const CCwNomiga& c)
{
    // The values follow the order of Item's members, texts before phrases; since these are all
    // Lists, the compiler would not notice two of them swapped.
    return {U(c.picture), U(c.texts), U(c.phrases), U(c.names), U(c.gapPhrases)};
}

void expectItem(const CCwNomiga& got, const Item& want, const std::string& where)
{
    Item g = fields(got);
    EXPECT_EQ(g.picture, want.picture) << where;
    EXPECT_EQ(g.texts, want.texts) << where;
    EXPECT_EQ(g.phrases, want.phrases) << where;
    EXPECT_EQ(g.names, want.names) << where;
    EXPECT_EQ(g.gapPhrases, want.gapPhrases) << where;
    EXPECT_TRUE(got.recordings.empty()) << where;
}

const std::string gap = "...   ";  // the gap marker and its three blanks

TEST(ScenarioTextReader, ReadsEachLineFormatByBlockIndex)
{
    struct Case {
        int block;
        std::string line;
        Item item;
    };
    // Naming lines end in name and picture with the phrases before them, text lines put the name
    // first, and the prefixed line takes its picture from the fourth token, so x.y is ignored. A
    // declension line stops at its first bracketed token, the picture, and takes the name just
    // before it; without brackets the last token is both. Pictures lose their full stops, so
    // ŻÓŁW.jpg becomes ŻÓŁWjpg.
    const Case cases[] = {
        // Naming lines (blocks 0 to 13, 17 to 25, 27).
        {0, "1 Ala_ma_kota pies kot", {"kot", {}, {"Ala ma kota"}, {"pies"}, {"Ala" + gap + "ma" + gap + "kota"}}},
        {13, "1 pies kot", {"kot", {}, {}, {"pies"}, {}}},
        {17, "2 mały, kot. Kot! kot_(1)", {"kot 1", {}, {"mały", "kot"}, {"Kot!"}, {"mały", "kot"}}},
        {25, "3 |kot_Ali Ala_| Ala ala", {"ala", {}, {"kot Ali", "Ala "}, {"Ala"}, {gap + "Ali", "Ala" + gap}}},
        {27, "4\tżółw\tŻÓŁW.jpg\r", {"ŻÓŁWjpg", {}, {}, {"żółw"}, {}}},
        // Text lines (blocks 14 to 16).
        {14, "1 kot dom ładny_dom dom01", {"dom01", {"dom", "ładny dom"}, {}, {"kot"}, {}}},
        {16, "1 kot dom", {"dom", {}, {}, {"kot"}, {}}},
        // The prefixed text line (block 26).
        {26, "5 *pies ładny_pies *pies01", {"pies01", {"ładny pies"}, {}, {"pies"}, {}}},
        {26, "5 * ładny_pies *pies01 x.y", {"pies01", {"ładny pies"}, {}, {}, {}}},
        // Declension lines (blocks 28 to 43 and beyond).
        {28, "7 kot kota kotu (kot_01) x", {"kot_01", {}, {"kot", "kota"}, {"kotu"}, {"kot", "kota"}}},
        {43, "7 kot_| kota. Kot.", {"Kot", {}, {"kot ", "kota"}, {"Kot."}, {"kot_|", "kota."}}},
        {43, "7 kotu (kot)", {"kot", {}, {}, {"kotu"}, {}}},
        {50, "7 kot kotu ((kot)) (x)", {"kot", {}, {"kot"}, {"kotu"}, {"kot"}}},
    };
    for (const Case& c : cases) {
        Result r = read(inBlock(c.block, {c.line}));
        std::string where = std::to_string(c.block) + ": " + c.line;
        EXPECT_TRUE(r.skipped.empty()) << where;
        ASSERT_EQ(r.levels.size(), static_cast<std::size_t>(c.block + 1)) << where;
        ASSERT_EQ(r.levels[c.block].Size(), 1) << where;
        expectItem(r.levels[c.block].ItemAt(0), c.item, where);
    }
}

TEST(ScenarioTextReader, HeadersBlankLinesAndLineEnds)
{
    // Both keywords open a block; in small letters the word starts an item line; blank lines,
    // tokens after the keyword, CR LF line ends and a last line without its line feed change
    // nothing.
    Result r = read("ZESTAWY\r\n1 a b\r\n\r\n   \t\r\nPOZIOM 7 x\r\npoziom c d\r\n\nPOZIOMY e f\n1 g h");
    EXPECT_TRUE(r.skipped.empty());
    ASSERT_EQ(r.levels.size(), 2u);
    ASSERT_EQ(r.levels[0].Size(), 1);
    EXPECT_EQ(r.levels[0].ItemAt(0).picture, "b");
    ASSERT_EQ(r.levels[1].Size(), 3);
    // The first word of an item line is dropped even if it is no number, so "poziom c d" has the
    // name c and the picture d. POZIOMY is treated the same way, as a keyword has to match as a
    // whole word.
    EXPECT_EQ(fields(r.levels[1].ItemAt(0)).names, List{"c"});
    EXPECT_EQ(fields(r.levels[1].ItemAt(1)).names, List{"e"});
    EXPECT_EQ(r.levels[1].ItemAt(2).picture, "h");

    // Empty blocks stay, at their place.
    r = read("POZIOM\nPOZIOM\n\nZESTAWY\n1 a b\nPOZIOM\n");
    ASSERT_EQ(r.levels.size(), 4u);
    EXPECT_EQ(r.levels[0].Size(), 0);
    EXPECT_EQ(r.levels[1].Size(), 0);
    EXPECT_EQ(r.levels[2].Size(), 1);
    EXPECT_EQ(r.levels[3].Size(), 0);
}

TEST(ScenarioTextReader, NumbersRepeatedTextsOverTheWholeLoad)
{
    // Text blocks 14 to 16 and the prefixed block 26 share one list of the t2 seen so far;
    // it keeps the tokens without their suffix, compared byte for byte.
    std::string text = inBlock(14, {"1 a dom", "2 b dom ładny_dom y", "3 c Dom z"});
    text += "POZIOM\n" + Utf8ToAnsi("1 d dom dom_jest w\n").str();
    for (int b = 16; b <= kPrefixedTextBlock; ++b)
        text += "POZIOM\n";
    text += "5 *e dom *f\n5 *g Dom *h\n";
    Result r = read(text);
    EXPECT_TRUE(r.skipped.empty());
    ASSERT_EQ(r.levels.size(), static_cast<std::size_t>(kPrefixedTextBlock + 1));
    EXPECT_EQ(U(r.levels[14].ItemAt(0).texts), List{});  // three tokens: t2 counted, no text
    // The number is the count of earlier lines with the same t2. The first dom gave no text of its
    // own, yet it counts, so the next becomes dom#1, then dom#2 in block 15 and dom#3 in the
    // prefixed block; Dom is counted apart.
    EXPECT_EQ(U(r.levels[14].ItemAt(1).texts), (List{"dom#1", "ładny dom"}));
    EXPECT_EQ(U(r.levels[14].ItemAt(2).texts), List{"Dom"});
    EXPECT_EQ(U(r.levels[14].ItemAt(1).picture), "y");
    EXPECT_EQ(U(r.levels[15].ItemAt(0).texts), (List{"dom#2", "dom jest"}));
    EXPECT_EQ(U(r.levels[kPrefixedTextBlock].ItemAt(0).texts), List{"dom#3"});
    EXPECT_EQ(U(r.levels[kPrefixedTextBlock].ItemAt(1).texts), List{"Dom#1"});

    // The example of three text lines whose t2 is dom.
    r = read(inBlock(15, {"1 a dom b c", "1 a dom b c", "1 a dom b c"}));
    List texts;
    for (const CCwNomiga& it : r.levels[15].items)
        texts.push_back(U(it.TextAt(0)));
    EXPECT_EQ(texts, (List{"dom", "dom#1", "dom#2"}));
}

TEST(ScenarioTextReader, OnlySeventeenTokensCount)
{
    std::string line = "0";
    for (int i = 1; i < 50; ++i)
        line += " t" + std::to_string(i);
    Result r = read(inBlock(0, {line}));
    ASSERT_EQ(r.levels[0].Size(), 1);
    const CCwNomiga& it = r.levels[0].ItemAt(0);
    // The seventeen tokens are 0 and t1 to t16: t16 becomes the picture, t15 the name, and 17 - 3
    // = 14 phrases remain.
    EXPECT_EQ(it.picture, "t16");
    EXPECT_EQ(U(it.names), List{"t15"});
    ASSERT_EQ(it.PhrasesCount(), 14);
    EXPECT_EQ(it.PhraseAt(13), "t14");

    // A token past the seventeenth may be of any length.
    r = read(inBlock(0, {line + " " + std::string(100, 'x')}));
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_EQ(r.levels[0].Size(), 1);
}

TEST(ScenarioTextReader, SkipsLinesOutsideTheFormatAndReadsOn)
{
    const std::string long39(39, 'a'), long40(40, 'a');
    std::string line9998 = "1 a b";
    // Blanks fill this line up to exactly the limit; the next one is a single blank longer, so the
    // pair tests both sides of the bound.
    line9998 += std::string(kScenarioLineLimit - line9998.size(), ' ');
    std::string line9999 = line9998 + " ";
    struct Case {
        std::string text;
        std::vector<Skipped> skipped;
        std::vector<int> sizes;  // items per block
    };
    using S = ScenarioSkip;
    // Length is judged before content: 100000 blanks are reported as too long, not passed over as
    // a blank line. The token limit, 39 accepted and 40 refused, also holds for the leading
    // number, but not for words after a header keyword. A short blank line before the first block
    // is not reported.
    const Case cases[] = {
        {"1 a b\nx\n\nPOZIOM\n1 a b\n", {{1, S::BeforeFirstBlock}, {2, S::BeforeFirstBlock}}, {1}},
        {"POZIOM\n" + line9998 + "\n" + line9999 + "\n1 c d", {{3, S::LineTooLong}}, {2}},
        {"POZIOM\n1 a " + std::string(100000, 'x') + " b\n1 c d\n", {{2, S::LineTooLong}}, {1}},
        {"POZIOM\n" + std::string(100000, ' ') + "\n", {{2, S::LineTooLong}}, {0}},
        {"POZIOM\n1 " + long39 + " b\n1 " + long40 + " b\n" + long40 + " a b\n", {{3, S::TokenTooLong}, {4, S::TokenTooLong}}, {1}},
        {"POZIOM " + long40 + "\n1 a b\n", {}, {1}},
    };
    for (const Case& c : cases) {
        Result r = read(c.text);
        std::string where = c.text.substr(0, 40);
        EXPECT_EQ(r.skipped, c.skipped) << where;
        std::vector<int> sizes;
        for (const auto& level : r.levels)
            sizes.push_back(level.Size());
        EXPECT_EQ(sizes, c.sizes) << where;
    }
}

TEST(ScenarioTextReader, LinesWithTooFewTokensInEveryFormat)
{
    // 0 tokens are no line at all; 1 and 2 tokens are too few in every format, 3 too few for
    // the prefixed text line; a declension line needs a name before its picture.
    struct Case {
        int block;
        std::string line;
        bool kept;
    };
    // Brackets on the leading number do not count, so "(1) a b" still has a name and a picture,
    // while "1 (a) b" has nothing between the number and the bracket to serve as the name.
    const Case cases[] = {
        {0, "", true}, {0, "1", false}, {0, "1 a", false}, {0, "1 a b", true},
        {14, "1", false}, {14, "1 a", false}, {14, "1 a b", true},
        {26, "1", false}, {26, "1 *a", false}, {26, "1 *a b", false}, {26, "1 *a b *c", true},
        {27, "1", false}, {27, "1 a", false}, {27, "1 a b", true},
        {28, "1", false}, {28, "1 a", false}, {28, "1 (a)", false}, {28, "1 (a) b", false},
        {28, "1 a (b)", true}, {28, "1 a b", true}, {28, "(1) a b", true},
    };
    for (const Case& c : cases) {
        Result r = read(inBlock(c.block, {c.line}));
        std::string where = std::to_string(c.block) + ": " + c.line;
        bool blank = c.line.empty();
        EXPECT_EQ(r.levels[c.block].Size(), c.kept && !blank ? 1 : 0) << where;
        if (c.kept)
            EXPECT_TRUE(r.skipped.empty()) << where;
        else
            EXPECT_EQ(r.skipped, (std::vector<Skipped>{{c.block + 2, ScenarioSkip::TooFewTokens}})) << where;
    }
    // Nothing of the numbering is kept from a skipped line.
    Result r = read(inBlock(26, {"1 *a dom", "1 *a dom *b"}));
    // The first line has three tokens, one too few here, and is not stored, so ItemAt(0) comes
    // from the second line. Had the skipped dom been counted, the text would be dom#1.
    EXPECT_EQ(r.levels[26].ItemAt(0).TextAt(0), "dom");
}

TEST(ScenarioTextReader, ZeroBytesSeparateTokens)
{
    const char text[] = "POZIOM\n1\0a\0\0b\0\n\0\n";
    // The length is passed because a plain char pointer would end at the first zero byte; the - 1
    // leaves out the literal's own terminator. The line made of one zero byte counts as blank.
    Result r = read(std::string(text, sizeof text - 1));
    EXPECT_TRUE(r.skipped.empty());
    ASSERT_EQ(r.levels[0].Size(), 1);
    EXPECT_EQ(U(r.levels[0].ItemAt(0).names), List{"a"});
    EXPECT_EQ(r.levels[0].ItemAt(0).picture, "b");
}

TEST(ScenarioTextReader, BinaryGarbageNeverBreaksTheReader)
{
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::string text;
        // Round 0 starts before any block and round 19 after 57 headers, so the garbage meets
        // different line formats.
        for (int b = 0; b < round * 3; ++b)
            text += "POZIOM\n";
        std::size_t length = 1 + random() % 200000;
        for (std::size_t i = 0; i < length; ++i) {
            // The literal used in odd rounds has nine characters and its terminator, so v % 10 ==
            // 9 yields a zero byte.
            unsigned v = random();
            // Some rounds are mostly line feeds, blanks and brackets, others plain bytes.
            text.push_back(round % 2 ? "\n (|_)#*P"[v % 10] : static_cast<char>(v));
        }
        Result r = read(text);
        for (const auto& level : r.levels)
            for (const CCwNomiga& it : level.items)
                for (const auto* list : {&it.texts, &it.phrases, &it.names, &it.gapPhrases})
                    for (const AnsiString& s : *list)
                        EXPECT_LE(s.Length(), 3 * kScenarioTokenLimit);
    }
}

TEST(ScenarioTextReader, SkipTextsAreWindows1250)
{
    // U converts from Windows-1250 to UTF-8, so the Polish letters match only if the message bytes
    // are in that code page.
    EXPECT_EQ(U(ScenarioSkipText(12, ScenarioSkip::TooFewTokens)), "Pominięto wiersz 12 scenariusza (za mało słów).");
    EXPECT_EQ(U(ScenarioSkipText(1, ScenarioSkip::BeforeFirstBlock)), "Pominięto wiersz 1 scenariusza (przed pierwszym blokiem).");
    EXPECT_EQ(U(ScenarioSkipText(3, ScenarioSkip::LineTooLong)), "Pominięto wiersz 3 scenariusza (wiersz dłuższy niż 9998 znaków).");
    EXPECT_EQ(U(ScenarioSkipText(4, ScenarioSkip::TokenTooLong)), "Pominięto wiersz 4 scenariusza (słowo dłuższe niż 39 znaków).");
}

} // namespace
