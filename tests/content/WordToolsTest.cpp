/*
 * Checks the functions that take a token apart: CLiterowanyWyraz cleans it into letters, a word
 * and a closing mark, and FirstLetterOf, GapForm, FirstSyllableOf and FirstSyllableHint derive the
 * shown forms. In a token "_" stands for a blank and "|" opens a hidden word. Most tests run a
 * table of UTF-8 pairs through A and U, so the code itself works on single Windows-1250 bytes. The
 * last test feeds byte values and very long tokens, where the lengths matter more than the
 * wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/WordTools.h"
#include "tests/content/Utf8.h"

// Token and expected result, both in UTF-8.
struct Case {
    const char* in;
    const char* out;
};

TEST(CLiterowanyWyraz, CleansATokenIntoLetters)
{
    // Only "_" leaves a blank. The dropped characters leave nothing, so words parted by "/" or "|"
    // run together.
    const Case cases[] = {
        {"Ala_ma_kota.", "Ala ma kota"},
        {"(kot)", "kot"},
        {"kot/pies|mysz,", "kotpiesmysz"},
        {"_", " "},
        {"?!.,()/|", ""},
        {"", ""},
        {"żółć_gęślą", "żółć gęślą"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U(CLiterowanyWyraz(A(c.in)).word), c.out) << c.in;

    CLiterowanyWyraz w(A("Ala_ma_kota."));
    EXPECT_EQ(w.mark, ".");
    // The blanks count as letters: 3 + 1 + 2 + 1 + 4 = 11, with the first blank at index 3.
    ASSERT_EQ(w.letters.size(), 11u);
    EXPECT_EQ(w.letters[3], " ");
    EXPECT_EQ(CLiterowanyWyraz("Kto?").mark, "?");
    // The last of several marks wins, and a token without one gets ".".
    EXPECT_EQ(CLiterowanyWyraz("a!b.c?").mark, "?");
    EXPECT_EQ(CLiterowanyWyraz("kot").mark, ".");
}

TEST(CLiterowanyWyraz, AddCharacter)
{
    CLiterowanyWyraz w;
    w.AddCharacter("!");
    EXPECT_EQ(w.mark, "!");
    EXPECT_TRUE(w.letters.empty());
    // A comma is dropped without becoming the mark, which is still "!" at the end of this test.
    w.AddCharacter(",");
    w.AddCharacter("");
    w.AddCharacter(AnsiString('\0'));
    EXPECT_TRUE(w.letters.empty());
    w.AddCharacter(AnsiString('\xB3'));  // ł
    w.AddCharacter("_");
    ASSERT_EQ(w.letters.size(), 2u);
    EXPECT_EQ(U(w.Joined()), "ł ");
    EXPECT_EQ(w.mark, "!");
}

TEST(CLiterowanyWyraz, NulBytesInsideATextAddNothing)
{
    const char bytes[] = {'k', '\0', 'o', '\0', 't'};
    // The length is passed along because a plain C string would end at the first zero byte and the
    // test would see only "k".
    CLiterowanyWyraz w(AnsiString(bytes, 5));
    EXPECT_EQ(w.word, "kot");
}

TEST(CLiterowanyWyraz, LetterAtJoinsDigraphs)
{
    // A pair is joined only when the index points at its first half: in "mucha" index 2 gives "ch"
    // but index 3 just "h". Upper and lower case may mix within a pair.
    struct {
        const char* word;
        int at;
        const char* letter;
    } cases[] = {
        {"Szafa", 0, "Sz"}, {"Dżem", 0, "Dż"}, {"Ala", 0, "A"}, {"Chleb", 0, "Ch"},
        {"dźwig", 0, "dź"}, {"DŹWIG", 0, "DŹ"}, {"rzeka", 0, "rz"}, {"Czapla", 0, "Cz"},
        {"dzwon", 0, "dz"}, {"sZafa", 0, "sZ"}, {"mucha", 2, "ch"}, {"mucha", 3, "h"},
        {"Żaba", 0, "Ż"}, {"łoś", 0, "ł"}, {"Ćma", 0, "Ć"}, {"ąb", 0, "ą"},
        // The last letter is never joined with anything.
        {"dz", 1, "z"}, {"kawac", 4, "c"}, {"s", 0, "s"},
        // Outside the word.
        {"kot", 3, ""}, {"kot", 100, ""}, {"kot", -1, ""}, {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(CLiterowanyWyraz(A(c.word)).LetterAt(c.at)), c.letter) << c.word << " @" << c.at;
}

TEST(WordTools, FirstLetterOf)
{
    // The token is cleaned first, so a bracket or "|" is skipped, but a leading "_" counts as a
    // letter and gives a blank.
    const Case cases[] = {
        {"Chleb", "Ch"}, {"pies", "p"}, {"Ślimak", "Ś"}, {"źrebak", "ź"}, {"Łódź", "Ł"},
        {"Dżdżownica", "Dż"}, {"(kot)", "k"}, {"_kot", " "}, {"...", ""}, {"", ""},
        {"|x", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U(FirstLetterOf(A(c.in))), c.out) << c.in;
}

TEST(WordTools, GapForm)
{
    // "|" hides everything up to the next "_" or the end, and "_" writes the gap of six
    // characters. In a|b|c_d the "a" stays, "b" and "c" are hidden, the second "|" changes
    // nothing, and "_" adds the gap before "d".
    const Case cases[] = {
        {"|kot_Ali", "...   Ali"},
        {"Ala_|ma", "Ala...   "},
        {"Ala_ma_kota", "Ala...   ma...   kota"},
        {"kot_", "kot...   "},
        {"_", "...   "},
        {"|", ""},
        {"|||", ""},
        {"", ""},
        {"kot.", "kot"},
        {"a|b|c_d", "a...   d"},
        {"mały_|kot,", "mały...   "},
        {"ładny_|pies", "ładny...   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U(GapForm(A(c.in))), c.out) << c.in;
}

TEST(WordTools, FirstSyllableOf)
{
    // The result is in capitals whatever the token's case. In these words a single consonant
    // between vowels goes to the next syllable (MA-ma), and of several the first stays (KOT-ka).
    const Case cases[] = {
        {"mama", "MA"}, {"kotka", "KOT"}, {"szkoła", "SZKO"}, {"pies", "PIES"},
        {"dzwonek", "DZWO"}, {"auto", "AU"}, {"Dom.", "DOM"}, {"xylofon", ""},
        // Polish letters and two-letter units.
        {"żaba", "ŻA"}, {"łódka", "ŁÓD"}, {"ćma", "ĆMA"}, {"dźwig", "DŹWIG"},
        {"rzeka", "RZE"}, {"ręka", "RĘ"}, {"ciastko", "CIAS"}, {"chleb", "CHLEB"},
        {"Śnieg", "ŚNIEG"}, {"gołąb", "GO"}, {"źrebię", "ŹRE"}, {"dżungla", "DŻUN"},
        {"mąka", "MĄ"}, {"kasia", "KA"},
        // Cutting stops where no unit matches; marks at the end are dropped.
        {"kot 2", "KOT"}, {"brr", "BRR"}, {"q", ""}, {"ksero-x", "KSE"}, {"", ""},
        {".?!,", ""}, {"Kto?!", "KTO"}, {"a", "A"}, {"...kot", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U(FirstSyllableOf(A(c.in))), c.out) << c.in;
}

TEST(WordTools, FirstSyllableHint)
{
    // The syllable comes in small letters. Where it would give away the whole token only the first
    // letter is shown, so "dom" gives "d"; the raw token is compared, so "dom." differs from its
    // syllable and gives "dom".
    const Case cases[] = {
        {"dom", "d"}, {"dom.", "dom"}, {"kotka", "kot"}, {"pies", "p"}, {"Żaba", "ża"},
        {"Łódź", "ł"}, {"Szkoła", "szko"}, {"Szum", "sz"}, {"xylofon", ""}, {"", ""},
        {"...", ""}, {"a", "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U(FirstSyllableHint(A(c.in))), c.out) << c.in;
}

TEST(WordTools, EveryByteAndLongTokensAreSafe)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    AnsiString every{std::string_view(all)};
    EXPECT_EQ(CLiterowanyWyraz(every).letters.size(), all.size() - 8);  // . ! ? , ( ) / | are dropped; "_" is a blank
    EXPECT_EQ(FirstLetterOf(every).Length(), 1);
    // Byte 1 comes first and starts no syllable, so cutting stops at once.
    EXPECT_EQ(FirstSyllableOf(every), "");
    EXPECT_EQ(FirstSyllableHint(every), "");
    GapForm(every);
    for (int b = 128; b < 256; ++b) {
        // A single high byte has no neighbour, so code that looks one letter ahead meets the end
        // of the text.
        AnsiString one(static_cast<char>(b));
        FirstSyllableHint(one);
        GapForm(one);
        FirstLetterOf(one);
    }

    std::string longWord(100000, 'a');
    AnsiString big{std::string_view(longWord)};
    EXPECT_EQ(FirstSyllableOf(big), "A");
    EXPECT_EQ(FirstLetterOf(big), "a");
    EXPECT_EQ(CLiterowanyWyraz(big).word.Length(), 100000);
    std::string gaps(100000, '_');
    // Each "_" grows to six characters: 100000 * 6 = 600000.
    EXPECT_EQ(GapForm(AnsiString(std::string_view(gaps))).Length(), 600000);
}
