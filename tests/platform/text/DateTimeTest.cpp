/*
 * Checks dates held as a count of days with the time as a fraction, from encoding and decoding to
 * text and back. Decoding rounds to whole milliseconds, so the cases sit on both sides of that
 * rounding at midnight. Formatting reads shared settings, so a test that changes them resets them
 * before it ends.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

TEST(DateTime, EncodeAndDecodeDates)
{
    struct Case { int y, m, d; double days; };
    for (Case c : {Case{1899, 12, 30, 0}, {1899, 12, 29, -1}, {1900, 1, 1, 2}, {1970, 1, 1, 25569},
                   {2000, 2, 29, 36585}, {2026, 12, 31, 46387}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465}}) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d;
        // Below zero the fraction still counts forward in the day, so it is subtracted: -1.75 is
        // 18:00 on 1899-12-29.
        DecodeDate(c.days < 0 ? c.days - 0.75 : c.days + 0.75, y, m, d);  // 18:00 that day
        // Packed as one number, so 2000-02-29 compares as 20000229.
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.days;
    }
    EXPECT_THROW(EncodeDate(2025, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2025, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
}

TEST(DateTime, TimeOfDayIsRoundedToMilliseconds)
{
    int h, n, s, ms;
    DecodeTime(EncodeTime(14, 5, 9, 250), h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{14, 5, 9, 250}));

    // Half a millisecond before midnight belongs to the next day, not to 23:59:59.999.
    DecodeTime(0.999999995, h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{0, 0, 0, 0}));
    int y, m, d;
    // The value is about 0.009 ms short of day 46387, so the date must round up along with the
    // time.
    DecodeDate(46386.9999999999, y, m, d);
    EXPECT_EQ(d, 31);
    // This is 86399999.136 ms, which rounds down and stays in the day.
    DecodeTime(0.99999999, h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{23, 59, 59, 999}));
    // A value computed as a sum of seconds still decodes to the second intended.
    DecodeTime(3723.0 / 86400.0, h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{1, 2, 3, 0}));
    // Negative values: the fraction is the time of day.
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(h, 6);
    DecodeDate(-1.25, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);

    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(DateTime, PolishShortDateAndLongTime)
{
    double t = EncodeDate(2026, 3, 7) + EncodeTime(9, 5, 3, 0);
    EXPECT_EQ(DateToStr(t), "2026-03-07");
    EXPECT_EQ(TimeToStr(t), "09:05:03");
    EXPECT_EQ(TimeToStr(EncodeTime(23, 59, 59, 0)), "23:59:59");
    // An m after h means minutes, elsewhere the month; quoted text is copied as it is.
    EXPECT_EQ(FormatDateTime("d/m/yy 'at' h:mm zzz", t), "7-3-26 at 9:05 000");
    EXPECT_EQ(FormatDateTime("dd.MM.YYYY, hh:nn:ss.zzz", t + 0.25 / 86400), "07.03.2026, 09:05:03.250");
}

TEST(DateTime, OtherRegionalFormats)
{
    FormatSettings().ShortDateFormat = "mm/dd/yyyy";
    FormatSettings().DateSeparator = '/';
    EXPECT_EQ(DateToStr(EncodeDate(2026, 12, 25)), "12/25/2026");
    ResetFormatSettings();
    EXPECT_EQ(DateToStr(EncodeDate(2026, 12, 25)), "2026-12-25");
}

TEST(DateTime, TextToTime)
{
    EXPECT_EQ(StrToTime("23:00:00"), 82800.0 / 86400.0);
    EXPECT_EQ(StrToTime("00:30:00"), 1800.0 / 86400.0);
    EXPECT_EQ(StrToTime("1:2"), EncodeTime(1, 2, 0, 0));
    EXPECT_EQ(StrToTime(" 01:02:03.5 "), EncodeTime(1, 2, 3, 500));
    // Hours and minutes are both required, and each part must be in range.
    for (const char* bad : {"", "12", "24:00:00", "10:60:00", "10:00:60", "a:b", "10:00:00x", "10::00", "-1:00"})
        EXPECT_THROW(StrToTime(bad), EConvertError) << bad;
}
