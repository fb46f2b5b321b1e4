#pragma once
// Number texts: integers to text and back, the shortest text of a floating-point value and
// pattern formatting ("#,##0.00"). Separators come from FormatSettings().

#include <cstdint>

#include "platform/text/AnsiString.h"

AnsiString IntToStr(int64_t value);

// The decimal integer of `s`: optional leading blanks, an optional sign, then decimal digits only.
// Anything else, or a value outside the 32-bit range, raises EConvertError.
int StrToInt(const AnsiString& s);
// As StrToInt, but gives `fallback` instead of raising.
int StrToIntDef(const AnsiString& s, int fallback);
// As StrToInt, but reports success; `value` is untouched on failure.
bool TryStrToInt(const AnsiString& s, int& value);

// The shortest text that shows `value` to 15 significant digits: 99.0 gives "99", 0.5 gives
// "0,5", 1e20 gives "1E20". The decimal separator is the one of the settings.
AnsiString FloatToStr(double value);

// `value` written by a pattern of digit placeholders:
//   0  a digit that is always written        #  a digit written only when significant
//   .  the place of the decimal separator    ,  (before the decimal point) group thousands
// Text before the first or after the last placeholder is copied; a ';' ends the pattern.
// Rounding is half away from zero on the value's 15-digit decimal form, so
// FormatFloat("#,##0.00", 1234.5) gives "1 234,50" with the Polish settings.
AnsiString FormatFloat(const AnsiString& pattern, double value);
