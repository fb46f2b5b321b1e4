/*
 * Checks conversion between UTF-8 and the one-byte code page, then the upper and lower case built
 * on it. Literals with the _a suffix are converted by the compiler, and the later cases use them
 * as expected values, so a fault there shows up in several tests.
 */
#include <gtest/gtest.h>

#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"

TEST(Cp1250, LiteralsAreConvertedAtCompileTime)
{
    constexpr const char* p = "Proszę"_a;
    EXPECT_STREQ(p, "\x50\x72\x6F\x73\x7A\xEA");
    EXPECT_STREQ("ŹLE"_a, "\x8FLE");
    EXPECT_STREQ("std\\_głośnik.bmp"_a, "std\\_g\xB3o\x9Cnik.bmp");
}

TEST(Cp1250, RoundTripAndUnmappable)
{
    const char* polish = "Zażółć gęślą jaźń ŁÓDŹ";
    AnsiString a = Utf8ToAnsi(polish);
    // One byte a character: 6 + 5 + 4 + 4 letters and 3 spaces, though the UTF-8 text is longer.
    EXPECT_EQ(a.Length(), 22);
    EXPECT_EQ(AnsiToUtf8(a), polish);
    EXPECT_EQ(Utf8ToAnsi("a€b"), "a\x80" "b");
    EXPECT_EQ(Utf8ToAnsi("日本"), "??");
    // The byte 0x81 has no character in this code page.
    EXPECT_EQ(AnsiToUtf8(std::string_view("\x81", 1)), "?");
    EXPECT_TRUE(IsRepresentable("źdźbło"));
    EXPECT_FALSE(IsRepresentable("ñandú"));
}

TEST(Cp1250, TypedTextCountsWhatItCannotHold)
{
    struct Case {
        const char* typed;
        AnsiString text;
        int lost;
    };
    for (const Case& c : {Case{"Źle, żółw!", "Źle, żółw!"_a, 0},
                          // a character without a byte is lost; a control or a broken byte was never text
                          Case{"a\u4e2db\x01\xff", "ab", 1}, Case{"Ñuño Ęść", "uo Ęść"_a, 2}}) {
        // Starts at -1 so that an expected 0 proves the count was written.
        int lost = -1;
        EXPECT_EQ(TypedToAnsi(c.typed, lost), c.text) << c.typed;
        EXPECT_EQ(lost, c.lost) << c.typed;
    }
}

TEST(Casing, EveryLetterOfTheCodePageHasItsPair)
{
    AnsiString upper = "ĄĆĘŁŃÓŚŹŻŠŤŽĽŔÁÂĂÄĹÇČÉËĚÍÎĎĐŇÔŐÖŘŮÚŰÜÝŢ ABC×"_a;
    AnsiString lower = "ąćęłńóśźżšťžľŕáâăäĺçčéëěíîďđňôőöřůúűüýţ abc×"_a;
    EXPECT_EQ(AnsiLowerCase(upper), lower);
    EXPECT_EQ(AnsiUpperCase(lower), upper);
    EXPECT_EQ(AnsiUpperCase("ß"_a), "ß"_a);  // no single-byte capital: unchanged, length kept
    EXPECT_EQ(AnsiLowerCase("STD\\_GŁOŚNIK.BMP"_a), "std\\_głośnik.bmp"_a);
    EXPECT_TRUE(IsAnsiLetter('\xB3'));
    EXPECT_FALSE(IsAnsiLetter('1'));
}
