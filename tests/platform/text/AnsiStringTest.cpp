/*
 * Pins down the text type that the other tests compare against: its null empty state, sharing
 * between copies, one-based positions and byte order. Copies share one buffer until a write, so
 * the sharing test compares addresses before SetAt and texts after it. Editing calls work on
 * temporary copies, which leaves the source text unchanged for the next line.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/text/AnsiString.h"
#include "platform/text/Exception.h"

TEST(AnsiString, EmptyIsNullAndOnePointerWide)
{
    AnsiString s;
    EXPECT_EQ(s.data(), nullptr);
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_EQ(AnsiString("").data(), nullptr);
    AnsiString t("abc");
    // The handle is the address of the first character, so C code can read it as const char*.
    const char* raw = *reinterpret_cast<const char* const*>(&t);
    EXPECT_STREQ(raw, "abc");
}

TEST(AnsiString, CopiesShareAndWritesUnshare)
{
    AnsiString a("kot");
    AnsiString b = a;
    EXPECT_EQ(a.data(), b.data());
    b.SetAt(1, 'b');
    EXPECT_EQ(a, "kot");
    EXPECT_EQ(b, "bot");
    AnsiString& same = a;
    a = same; // self-assignment keeps the text
    EXPECT_EQ(a, "kot");
    AnsiString c = std::move(b);
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(c, "bot");
}

TEST(AnsiString, OneBasedEditing)
{
    AnsiString s("abcdef");
    EXPECT_EQ(s[1], 'a');
    // Six characters have positions 1 to 6, so 0 and 7 both throw.
    EXPECT_THROW(s[0], Exception);
    EXPECT_THROW(s[7], Exception);
    EXPECT_EQ(s.SubString(2, 3), "bcd");
    EXPECT_EQ(s.SubString(5, 100), "ef");
    // Positions 0 and 1 are asked for; only 1 exists.
    EXPECT_EQ(s.SubString(0, 2), "a");
    EXPECT_TRUE(s.SubString(7, 1).IsEmpty());
    EXPECT_EQ(s.Pos("cd"), 3);
    EXPECT_EQ(s.Pos("x"), 0);
    EXPECT_EQ(AnsiString(s).Insert("XY", 3), "abXYcdef");
    EXPECT_EQ(AnsiString(s).Insert("Z", 100), "abcdefZ");
    EXPECT_EQ(AnsiString(s).Delete(2, 2), "adef");
    EXPECT_EQ(AnsiString(s).Delete(5, 100), "abcd");
    EXPECT_EQ(AnsiString("  a b \t").Trim(), "a b");
}

TEST(AnsiString, OrdinalOrderIsUnsignedWithPrefixFirst)
{
    EXPECT_LT(AnsiString("ab"), AnsiString("ab\\c"));
    // The backslash is 0x5C and 'c' is 0x63.
    EXPECT_LT(AnsiString("ab\\c"), AnsiString("abc"));
    EXPECT_LT(AnsiString("z"), AnsiString("\xB3")); // ł (0xB3) sorts after every ASCII letter
}
