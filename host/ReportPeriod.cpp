/*
 * Converts between date texts and day numbers and tests dates against a period, using the calendar
 * types of chrono. Digits reads the numbers for DayOf and DayAndTimeOf, and DayOf is the one test
 * of a date that Contains and CheckPeriod rely on. No time zone or clock plays a part.
 */
#include "host/ReportPeriod.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace {

using namespace std::chrono;

// Checks the length at each character, so `text` may be too short; on false `value` holds whatever
// was read so far.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

std::optional<int> DayOf(std::string_view date)
{
    int y, m, d;
    // The size is tested before date[4] and date[7] are read.
    if (!Digits(date, 0, 4, y) || date.size() < 10 || date[4] != '-' || !Digits(date, 5, 2, m) || date[7] != '-' ||
        !Digits(date, 8, 2, d))
        return std::nullopt;
    year_month_day ymd{year(y), month(unsigned(m)), day(unsigned(d))};
    if (!ymd.ok())
        return std::nullopt;
    return sys_days(ymd).time_since_epoch().count();
}

std::optional<double> DayAndTimeOf(std::string_view date)
{
    std::optional<int> d = DayOf(date);
    if (!d)
        return std::nullopt;
    int h, m, s;
    if (date.size() < 19 || date[10] != ' ' || !Digits(date, 11, 2, h) || date[13] != ':' || !Digits(date, 14, 2, m) ||
        date[16] != ':' || !Digits(date, 17, 2, s) || h > 23 || m > 59 || s > 59)
        return double(*d);
    return *d + (h * 3600 + m * 60 + s) / 86400.0;
}

std::string DayText(int d)
{
    year_month_day ymd{sys_days(days(d))};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return buf;
}

int WeekStart(int d)
{
    weekday wd{sys_days(days(d))};
    // ISO counts Monday as 1 and Sunday as 7, so a Sunday goes back six days and a Monday none.
    return d - int(wd.iso_encoding() - 1);
}

int MonthsBefore(int d, int months)
{
    year_month_day ymd{sys_days(days(d))};
    year_month ym = year_month(ymd.year(), ymd.month()) - std::chrono::months(months);
    year_month_day_last monthEnd{ym.year(), month_day_last(ym.month())};
    // May 31 less three months would be February 31; the smaller day makes it February 28 or 29.
    day dd = std::min(ymd.day(), monthEnd.day());
    return sys_days(year_month_day(ym.year(), ym.month(), dd)).time_since_epoch().count();
}

bool ReportPeriod::Contains(std::string_view date) const
{
    if (from.empty() && to.empty())
        return true;
    // A date that cannot be read lies in no period that has an end.
    if (!DayOf(date))
        return false;
    std::string_view day = date.substr(0, 10);
    // Texts of the form yyyy-mm-dd sort as their dates do, so comparing them is enough, provided
    // both ends have that form, which CheckPeriod tests.
    return (from.empty() || day >= from) && (to.empty() || day <= to);
}

bool CheckPeriod(const ReportPeriod& period, std::string& error)
{
    // DayOf ignores what follows the tenth character, hence the separate test of the length.
    for (const auto& [option, value] : {std::pair{"--from", &period.from}, std::pair{"--to", &period.to}})
        if (!value->empty() && (value->size() != 10 || !DayOf(*value))) {
            error = std::string(option) + " wants a day as YYYY-MM-DD, not \"" + *value + "\"";
            return false;
        }
    if (!period.from.empty() && !period.to.empty() && period.from > period.to) {
        error = "--from " + period.from + " comes after --to " + period.to;
        return false;
    }
    return true;
}
