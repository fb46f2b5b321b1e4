#pragma once
// Date-time values and their texts. A date-time value is a double in the OLE Automation form:
// whole days since 30 December 1899, the fraction being the time of day (0.5 is noon). Negative
// values count days backwards, their fraction still being the time of day (-1.25 is
// 29 December 1899, 06:00).
//
// Decoding first rounds the value to whole milliseconds (ties to even), so 0.999999995 is the
// midnight that follows and never shows as 23:59:59.999 or 24:00:00.

#include "platform/text/AnsiString.h"

// The calendar date of `value` (proleptic Gregorian).
void DecodeDate(double value, int& year, int& month, int& day);
// The time of day of `value`.
void DecodeTime(double value, int& hour, int& minute, int& second, int& millisecond);
// Day count of a date; raises EConvertError for a date that does not exist or lies outside
// the years 1 to 9999.
double EncodeDate(int year, int month, int day);
// Fraction of a day; raises EConvertError unless hour < 24, minute < 60, second < 60 and
// millisecond < 1000 (none negative).
double EncodeTime(int hour, int minute, int second, int millisecond);

// `value` written by a date-time format (tokens in FormatSettings.h).
AnsiString FormatDateTime(const AnsiString& format, double value);
// The short date and the long time of the settings.
AnsiString DateToStr(double value);
AnsiString TimeToStr(double value);

// A time of day read from "h:m", "h:m:s" or "h:m:s.zzz" with the settings' time separator,
// blanks allowed around it. Anything else, or a field out of range, raises EConvertError.
double StrToTime(const AnsiString& text);
bool TryStrToTime(const AnsiString& text, double& value);
