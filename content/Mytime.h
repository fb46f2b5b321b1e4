#pragma once
// Conversions between whole seconds, "h:mm:ss" texts and date-time values (days, the fraction
// being the time of day). Elapsed times are measured in whole seconds through SecondsOfDay.

#include "platform/text/AnsiString.h"

// The time-of-day part of `t` in whole seconds (0 to 86 399): `t` is first rounded to whole
// milliseconds (ties to even), the date part is dropped and so are the milliseconds. A duration
// of more than a day wraps around; a negative one counts by its magnitude.
int SecondsOfDay(double t);
// Hours, minutes and seconds joined by ":", each at least two digits: 3723 gives "01:02:03",
// 360 000 gives "100:00:00". A negative number is written with a leading "-".
AnsiString SecondsToText(int n);
// `n` seconds as a date-time value: n / 86 400 of a day (beyond a day for 86 400 and more).
double SecondsToTime(int n);
