/*
 * Passes through 64-bit integers on the way between date-time values, whole seconds and text, so
 * that negating or scaling the smallest int cannot overflow.
 */
#include "content/Mytime.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {
constexpr int64_t kMsPerDay = 86'400'000;
}

int SecondsOfDay(double t)
{
    // Without this rounding, a day fraction just short of a whole second would lose it: 2.9999999
    // s becomes 3000 ms and gives 3, not 2.
    double rounded = std::nearbyint(t * static_cast<double>(kMsPerDay));
    // Far outside any date the system handles; only the time of day matters, and there is none.
    if (!(std::fabs(rounded) < 9.0e18))
        return 0;
    int64_t ms = static_cast<int64_t>(rounded);
    if (ms < 0)
        ms = -ms;
    return static_cast<int>(ms % kMsPerDay / 1000);
}

AnsiString SecondsToText(int n)
{
    int64_t v = n;
    const char* sign = "";
    if (v < 0) {
        sign = "-";
        v = -v;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%02lld:%02lld:%02lld", sign, static_cast<long long>(v / 3600),
                  static_cast<long long>(v % 3600 / 60), static_cast<long long>(v % 60));
    return AnsiString(buf);
}

double SecondsToTime(int n) { return static_cast<double>(int64_t{n} * 1000) / static_cast<double>(kMsPerDay); }
