#pragma once
// The period a progress report covers, in whole calendar days with both ends included, and the
// days of the trainings' dates. A day is a count of days since 1970-01-01, so that the report
// can place trainings on a date axis and group them by week.

#include <optional>
#include <string>
#include <string_view>

struct ReportPeriod {
    std::string from;  // "yyyy-mm-dd", empty: from the first training
    std::string to;    // "yyyy-mm-dd", empty: to the last one

    // Whether a training of that date ("yyyy-mm-dd ...") lies in the period.
    bool Contains(std::string_view date) const;
};

// The day of a "yyyy-mm-dd" text (anything after the tenth character is not looked at); none
// when the text is no such date or names a day that does not exist.
std::optional<int> DayOf(std::string_view date);
// The day and the time of day of "yyyy-mm-dd hh:nn:ss" as days (noon of day d is d + 0.5); a
// missing or damaged time counts as midnight.
std::optional<double> DayAndTimeOf(std::string_view date);
// "yyyy-mm-dd" of a day.
std::string DayText(int day);
// The Monday that begins the day's week.
int WeekStart(int day);
// The day `months` calendar months before `day` (the last day of the month where that month is
// shorter): "Postępy" covers the last three months up to today.
int MonthsBefore(int day, int months);
// False with the reason when `from` or `to` is not empty and no "yyyy-mm-dd" date, or `from`
// comes after `to`.
bool CheckPeriod(const ReportPeriod& period, std::string& error);
