/*
 * Checks the conversions between day fractions, whole seconds and clock text, at their rounding
 * limits and in both directions.
 */
#include <gtest/gtest.h>

#include "content/Mytime.h"
#include "platform/text/DateTime.h"

TEST(Mytime, SecondsOfDayRoundsToMillisecondsFirst)
{
    struct Case { double t; int seconds; };
    // 0.000011574 of a day is 0.99999936 s, which rounds to 1.000 and gives 1; 0.0000115 is 0.9936
    // s and gives 0. Just before midnight, 0.999999995 rounds up to a full day and wraps to 0.
    for (Case c : {Case{0.0, 0}, {0.5, 43200}, {1.5, 43200}, {0.000011574, 1}, {0.0000115, 0},
                   {0.99999999, 86399}, {0.999999995, 0}, {-0.5, 43200}, {-1.0 / 86400, 1},
                   {46387.0 + 3723.0 / 86400, 3723}, {(3.0 / 86400) - (2.0 / 86400), 1}})
        EXPECT_EQ(SecondsOfDay(c.t), c.seconds) << c.t;
    EXPECT_EQ(SecondsOfDay(1e300), 0);
}

TEST(Mytime, SecondsToTextAndTime)
{
    struct Case { int n; const char* text; };
    // Hours are not wrapped at 24, and a negative count puts one minus sign before the whole text.
    for (Case c : {Case{0, "00:00:00"}, {59, "00:00:59"}, {600, "00:10:00"}, {3723, "01:02:03"},
                   {36000, "10:00:00"}, {82800, "23:00:00"}, {360000, "100:00:00"}, {-61, "-00:01:01"}})
        EXPECT_EQ(SecondsToText(c.n), c.text) << c.n;

    EXPECT_EQ(SecondsToTime(1800), 1800.0 / 86400.0);
    EXPECT_EQ(SecondsToTime(1), 1.0 / 86400.0);
    EXPECT_EQ(SecondsToTime(0), 0.0);
    // The same value as reading the text back as a time of day.
    for (int n : {1, 59, 1800, 3723, 82800, 86399})
        EXPECT_EQ(SecondsToTime(n), StrToTime(SecondsToText(n))) << n;
    for (int n = 0; n < 86400; n += 7)
        ASSERT_EQ(SecondsOfDay(SecondsToTime(n)), n);
}
