/*
 * Checks numbers turned into text and back, with a comma for decimals and a space for thousands by
 * default. Integer parsing is strict and either throws or gives the caller's default, so each bad
 * text goes through both calls. The separators are shared settings, so the test that changes them
 * must restore them.
 */
#include <gtest/gtest.h>

#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"

TEST(Numbers, IntegerTextsBothWays)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");

    struct Case { const char* text; int value; };
    for (Case c : {Case{"0", 0}, {"17", 17}, {"007", 7}, {"-5", -5}, {"+5", 5}, {"  12", 12},
                   {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}})
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;

    // Spaces are accepted before a number but not after it.
    for (const char* bad : {"", " ", "-", "12 ", "1a", "abc", "1.5", "2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
        EXPECT_EQ(StrToIntDef(bad, -3), -3) << bad;
    }
    try {
        StrToInt("x1");
    } catch (const EConvertError& e) {
        // Pos gives 0 when nothing is found, so this requires the quoted text in the message.
        EXPECT_NE(e.Message.Pos("'x1'"), 0);
    }
}

TEST(Numbers, ShortestFloatText)
{
    struct Case { double value; const char* text; };
    // At most 15 significant digits are kept, which turns 0.30000000000000004 into 0,3.
    for (Case c : {Case{99.0, "99"}, {0.0, "0"}, {-0.0, "0"}, {0.5, "0,5"}, {-2.25, "-2,25"},
                   {16.666666666666668, "16,6666666666667"}, {0.1 + 0.2, "0,3"}, {1e20, "1E20"},
                   {1.5e-7, "1,5E-7"}, {123456789012345.0, "123456789012345"}})
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

TEST(Numbers, PatternWithThousandsAndTwoDecimals)
{
    struct Case { double value; const char* text; };
    // 1.005 is stored slightly below its decimal value yet must give 1,01, and -0.001 rounds to
    // zero and loses its sign.
    for (Case c : {Case{0, "0,00"}, {66, "66,00"}, {100, "100,00"}, {1234.5, "1 234,50"},
                   {1234567.891, "1 234 567,89"}, {0.125, "0,13"}, {1.005, "1,01"}, {999.995, "1 000,00"},
                   {-1234.5, "-1 234,50"}, {-0.001, "0,00"}})
        EXPECT_EQ(FormatFloat("#,##0.00", c.value), c.text) << c.value;
    EXPECT_EQ(FormatFloat("0.##", 2.5), "2,5");
    EXPECT_EQ(FormatFloat("000", 7), "007");
    EXPECT_EQ(FormatFloat("0.0 %", 12.34), "12,3 %");
}

TEST(Numbers, SeparatorsComeFromTheSettings)
{
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
    EXPECT_EQ(FloatToStr(2.5), "2.5");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1,234.50");
    ResetFormatSettings();
    EXPECT_EQ(FloatToStr(2.5), "2,5");
}
