/*
 * Turns numbers into text and text into integers. The raising and the defaulting integer parsers
 * both wrap TryStrToInt, which holds the grammar and the range check. Floating-point output starts
 * from a 15-digit snprintf form: FloatToStr rewrites that text, while FormatFloat has
 * DecimalDigits round its digits in decimal and then lays them out by the pattern.
 */
#include "platform/text/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

AnsiString IntToStr(int64_t value) { return AnsiString(std::to_string(value)); }

bool TryStrToInt(const AnsiString& s, int& value)
{
    std::string_view t = s.view();
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    // Empty text, blanks alone or a lone sign hold no digits.
    if (i == t.size())
        return false;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        v = v * 10 + (t[i] - '0');
        // One past the largest int is let through, because -2147483648 is valid and the sign is
        // not applied yet. Stopping here also keeps a long digit string from overflowing `v`.
        if (v > int64_t{std::numeric_limits<int>::max()} + 1)
            return false;
    }
    if (negative)
        v = -v;
    // Now that the sign is applied, +2147483648 is rejected here.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(const AnsiString& s)
{
    int v = 0;
    if (!TryStrToInt(s, v))
        throw EConvertError(AnsiString("'") + s + "' nie jest poprawną liczbą całkowitą."_a);
    return v;
}

int StrToIntDef(const AnsiString& s, int fallback)
{
    int v = fallback;
    return TryStrToInt(s, v) ? v : fallback;
}

AnsiString FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0.0)
        return "0";  // also for -0.0
    char buf[40];
    // Fifteen digits hide binary noise, so 0.1 + 0.2 gives "0.3", and %G drops trailing zeros.
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string out;
    for (const char* p = buf; *p; ++p) {
        if (*p == '.') {
            out += FormatSettings().DecimalSeparator;
        } else if (*p == 'E') {
            // "1E+20" -> "1E20", "1E-05" -> "1E-5"
            out += 'E';
            ++p;
            if (*p == '-')
                out += '-';
            ++p;
            // Skip the exponent's leading zeros but keep its last digit.
            while (*p == '0' && p[1])
                ++p;
            out += p;
            break;
        } else {
            out += *p;
        }
    }
    return AnsiString(out);
}

namespace {

// The decimal digits of |value| rounded half away from zero to `decimals` fraction digits,
// from its 15-significant-digit form. Returns the integer digits (at least "0") and the
// fraction digits (exactly `decimals`).
void DecimalDigits(double value, int decimals, std::string& integer, std::string& fraction)
{
    // `value` must be finite; FormatFloat handles NaN and infinity before it calls this. With
    // 1234.5 and two decimals the digits are 12345 and ten zeros, the exponent is 3 and pointAt is
    // 4, so six digits are kept: "1234" and "50".
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // value = 0.d1d2...d15 x 10^(exponent + 1)
    int pointAt = exponent + 1;  // digits before the decimal point
    std::string all;
    if (pointAt <= 0) {
        // For values below 1, zeros stand between the point and the first digit: 0.005 has
        // exponent -3, so two zeros go in front and the kept "00" rounds up to "01".
        all = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
        pointAt = 0;
    } else {
        all = digits;
        if (static_cast<int>(all.size()) < pointAt)
            all.append(static_cast<std::size_t>(pointAt) - all.size(), '0');
    }
    int keep = pointAt + decimals;
    if (static_cast<int>(all.size()) < keep)
        all.append(static_cast<std::size_t>(keep) - all.size(), '0');
    // Deciding on the decimal digit rather than the binary value makes 9.995 round up, although
    // the nearest double lies slightly below it.
    bool roundUp = static_cast<int>(all.size()) > keep && all[static_cast<std::size_t>(keep)] >= '5';
    all.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int k = keep - 1;
        for (; k >= 0; --k) {
            if (all[static_cast<std::size_t>(k)] == '9') {
                all[static_cast<std::size_t>(k)] = '0';
            } else {
                ++all[static_cast<std::size_t>(k)];
                break;
            }
        }
        // The carry ran past the first digit: 9.995 at two decimals keeps "999", which turns to
        // "000" and then "1000", and the point moves right to give "10" and "00". This also covers
        // keep = 0, where 0.5 becomes "1".
        if (k < 0) {
            all.insert(all.begin(), '1');
            ++pointAt;
        }
    }
    integer = all.substr(0, static_cast<std::size_t>(pointAt));
    fraction = all.substr(static_cast<std::size_t>(pointAt));
    // Strip leading zeros, but leave "0" when nothing else remains.
    std::size_t nz = integer.find_first_not_of('0');
    integer = nz == std::string::npos ? "0" : integer.substr(nz);
}

} // namespace

AnsiString FormatFloat(const AnsiString& pattern, double value)
{
    std::string_view pat = pattern.view();
    // Only the part before the first ";" is used, for negative values too.
    if (std::size_t semi = pat.find(';'); semi != std::string_view::npos)
        pat = pat.substr(0, semi);
    std::size_t first = pat.find_first_of("#0.,");
    std::size_t last = pat.find_last_of("#0.,");
    std::string_view prefix, suffix, body;
    if (first == std::string_view::npos) {
        prefix = pat;
    } else {
        prefix = pat.substr(0, first);
        body = pat.substr(first, last - first + 1);
        suffix = pat.substr(last + 1);
    }
    // The placeholder counts set the digits: "#,##0.00" gives minInt 1, minFrac 2 and grouping.
    int minInt = 0, minFrac = 0, optFrac = 0;
    bool group = false, afterPoint = false;
    for (char c : body) {
        if (c == '.')
            afterPoint = true;
        else if (c == ',' && !afterPoint)
            group = true;
        else if (c == '0')
            (afterPoint ? minFrac : minInt) += 1;
        else if (c == '#' && afterPoint)
            optFrac += 1;
    }
    if (std::isnan(value) || std::isinf(value))
        return AnsiString(std::string(prefix)) + FloatToStr(value) + AnsiString(std::string(suffix));

    std::string integer, fraction;
    DecimalDigits(value, minFrac + optFrac, integer, fraction);
    // Optional digits are dropped from the right while they are zero: 1.5 with "0.0##" goes from
    // "500" to "5".
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0')
        fraction.pop_back();
    // Tested on the rounded digits and before `integer` may be cleared, so that -0.001 with "0.00"
    // gives "0,00" without a minus sign.
    bool isZero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    // Without a "0" before the point, a zero integer part is not written: 0.5 with "#.00" gives
    // ",50".
    if (integer == "0" && minInt == 0)
        integer.clear();
    if (static_cast<int>(integer.size()) < minInt)
        integer.insert(0, static_cast<std::size_t>(minInt) - integer.size(), '0');

    const TFormatSettings& fs = FormatSettings();
    std::string out(prefix);
    if (value < 0 && !isZero)
        out += '-';
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // `left` counts the digits still to write, this one included. In 1234 it is 3 at the "2",
        // so the separator goes before it.
        std::size_t left = integer.size() - i;
        if (group && i > 0 && left % 3 == 0)
            out += fs.ThousandSeparator;
        out += integer[i];
    }
    if (!fraction.empty()) {
        out += fs.DecimalSeparator;
        out += fraction;
    }
    out += suffix;
    return AnsiString(out);
}
