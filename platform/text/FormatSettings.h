#pragma once
// Regional settings: the one object that says how numbers, dates and times are written and read.
// It starts with the Polish conventions and never consults the process locale, so the texts of
// the module are the same on every machine. Tests may change it and restore it afterwards.
//
// Date and time formats use these tokens (letters in either case):
//   yyyy, yy        year in four or two digits
//   m, mm           month (minutes when the token directly follows an hour token)
//   d, dd           day
//   h, hh           hour (24-hour clock)
//   n, nn           minutes
//   s, ss           seconds
//   z, zzz          milliseconds
//   /  :            the date and the time separator of these settings
//   '...' "..."     literal text
// Any other character stands for itself.

#include "platform/text/AnsiString.h"

struct TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = ' ';
    char DateSeparator = '-';
    char TimeSeparator = ':';
    AnsiString ShortDateFormat = "yyyy-mm-dd";
    AnsiString LongTimeFormat = "hh:nn:ss";
};

// The settings in use (Polish until changed).
TFormatSettings& FormatSettings();
// Puts the Polish defaults back.
void ResetFormatSettings();
