/*
 * Converts between day-count doubles, calendar fields and text. Decoding goes through Split, which
 * rounds to milliseconds once, so the date and the time taken from one value agree with each
 * other. The civil-date helpers count from 1970, and kDaysTo1970 shifts that count to the 1899
 * base. Formatting decodes the value and walks the format run by run; parsing checks the fields
 * itself before it calls EncodeTime.
 */
#include "platform/text/DateTime.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kDaysTo1970 = 25569;  // 1899-12-30 to 1970-01-01

// Whole days and milliseconds of the day, after rounding to milliseconds.
void Split(double value, int64_t& days, int64_t& msOfDay)
{
    // Rounding must come before the split, so that a carry past midnight also moves the date.
    int64_t ms = static_cast<int64_t>(std::nearbyint(value * static_cast<double>(kMsPerDay)));
    days = ms / kMsPerDay;  // towards zero: the date of a negative value is its integer part
    // The time comes from the magnitude: -1.25 is -108,000,000 ms, which gives day -1 and
    // 21,600,000 ms, or 06:00.
    msOfDay = (ms < 0 ? -ms : ms) % kMsPerDay;
}

// Days since 1970-01-01 <-> civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Count years from March, so that the leap day falls at the end of the year and month lengths
    // follow one formula. January and February belong to the year before.
    y -= m <= 2;
    // The subtraction makes the division round down for negative years. An era is 400 years, or
    // 146,097 days.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 on this scale: era 4 gives 584,388 and day of era is
    // 135,080, so the result is 0.
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: it finds the 400-year era, the year within it, then the day of a year
// that starts in March. Day 59 becomes 719,527, which is era 4, year 370, day 0: 1 March 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // The corrections take out the leap days, so that dividing by 365 gives the exact year of the
    // era, 0 to 399.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March = 0, so 10 and 11 are January and February, which belong to the next
    // calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// `width` is a minimum: shorter numbers get leading zeros, longer ones are written in full.
void AppendNumber(std::string& out, int value, int width)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
}

} // namespace

void DecodeDate(double value, int& year, int& month, int& day)
{
    int64_t days, ms;
    Split(value, days, ms);
    CivilFromDays(days - kDaysTo1970, year, month, day);
}

void DecodeTime(double value, int& hour, int& minute, int& second, int& millisecond)
{
    int64_t days, ms;
    Split(value, days, ms);
    hour = static_cast<int>(ms / 3'600'000);
    minute = static_cast<int>(ms / 60'000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    millisecond = static_cast<int>(ms % 1000);
}

double EncodeDate(int year, int month, int day)
{
    // The month is tested before DaysInMonth is called, since || stops at the first true
    // condition.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw EConvertError("Nieprawidłowa data."_a);
    return static_cast<double>(DaysFromCivil(year, month, day) + kDaysTo1970);
}

double EncodeTime(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw EConvertError("Nieprawidłowy czas."_a);
    // 06:00 gives 21,600,000 ms, which is 0.25 of a day.
    int64_t ms = ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond;
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

AnsiString FormatDateTime(const AnsiString& format, double value)
{
    int year, month, day, hour, minute, second, ms;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, ms);
    const TFormatSettings& fs = FormatSettings();

    std::string_view f = format.view();
    std::string out;
    // Separators, quoted text and other plain characters leave this flag alone, so in "yyyy-mm-dd
    // hh:mm" the first "mm" is the month and the second the minutes.
    bool afterHour = false;  // "m" right after an hour token means minutes
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        char lc = LowerAscii(c);
        std::size_t run = 1;
        // A run is one token: letters match in either case, other characters only themselves.
        while (i + run < f.size() && (f[i + run] == c || (IsAsciiLetter(c) && LowerAscii(f[i + run]) == lc)))
            ++run;
        switch (lc) {
        case 'y':
            if (run >= 3)
                AppendNumber(out, year, 4);
            else
                AppendNumber(out, year % 100, 2);
            afterHour = false;
            break;
        case 'm':
            if (afterHour)
                AppendNumber(out, minute, run >= 2 ? 2 : 1);
            else
                AppendNumber(out, month, run >= 2 ? 2 : 1);
            afterHour = false;
            break;
        case 'd':
            AppendNumber(out, day, run >= 2 ? 2 : 1);
            afterHour = false;
            break;
        case 'h':
            AppendNumber(out, hour, run >= 2 ? 2 : 1);
            afterHour = true;
            break;
        case 'n':
            AppendNumber(out, minute, run >= 2 ? 2 : 1);
            afterHour = false;
            break;
        case 's':
            AppendNumber(out, second, run >= 2 ? 2 : 1);
            afterHour = false;
            break;
        case 'z':
            AppendNumber(out, ms, run >= 3 ? 3 : 1);
            afterHour = false;
            break;
        // Only "/" and ":" are replaced by the settings' separators. A "-" in a format is copied
        // as it stands, whatever DateSeparator holds.
        case '/':
            out.append(run, fs.DateSeparator);
            break;
        case ':':
            out.append(run, fs.TimeSeparator);
            break;
        case '\'':
        case '"': {
            // Literal text runs to the matching quote, or to the end of the format if there is
            // none. `run` is set again to cover the text and its quotes.
            std::size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos)
                end = f.size();
            out.append(f.substr(i + 1, end - i - 1));
            run = end < f.size() ? end - i + 1 : end - i;
            break;
        }
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return AnsiString(out);
}

AnsiString DateToStr(double value) { return FormatDateTime(FormatSettings().ShortDateFormat, value); }
AnsiString TimeToStr(double value) { return FormatDateTime(FormatSettings().LongTimeFormat, value); }

// Reads fields from left to right with two lambdas that share the position `i`. `value` is written
// only on success.
bool TryStrToTime(const AnsiString& text, double& value)
{
    std::string_view t = text.view();
    const char sep = FormatSettings().TimeSeparator;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
            ++i;
    };
    auto number = [&](int maxDigits, int& out) {
        int digits = 0;
        out = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9' && digits < maxDigits) {
            out = out * 10 + (t[i++] - '0');
            ++digits;
        }
        return digits > 0;
    };
    int parts[3] = {0, 0, 0};
    int count = 0, ms = 0;
    skipBlanks();
    while (count < 3) {
        // Nine digits at most keep the number within an int; a digit left over makes the parse
        // fail further on. A separator with no number after it fails here.
        if (!number(9, parts[count]))
            return false;
        ++count;
        skipBlanks();
        if (count < 3 && i < t.size() && t[i] == sep) {
            ++i;
            skipBlanks();
            continue;
        }
        break;
    }
    if (count < 2)
        return false;
    if (count == 3 && i < t.size() && t[i] == '.') {
        ++i;
        std::size_t start = i;
        if (!number(3, ms))
            return false;
        // Scale by the number of digits read: ".5" is 500 ms and ".05" is 50 ms.
        for (std::size_t k = i - start; k < 3; ++k)
            ms *= 10;
        skipBlanks();
    }
    // Whatever is left over, such as a fourth field or a fourth fraction digit, rejects the text.
    if (i != t.size())
        return false;
    // These checks keep EncodeTime from raising, so bad input is reported by the return value.
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return false;
    value = EncodeTime(parts[0], parts[1], parts[2], ms);
    return true;
}

double StrToTime(const AnsiString& text)
{
    double v = 0;
    if (!TryStrToTime(text, v))
        throw EConvertError(AnsiString("'") + text + "' nie jest poprawnym czasem."_a);
    return v;
}
