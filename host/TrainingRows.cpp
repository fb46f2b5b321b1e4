/*
 * Turns the JSON records of a history into training rows, one for each record and in the same
 * order, and formats numbers with a decimal comma.
 */
#include "host/TrainingRows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/History.h"
#include "host/TaskRowJson.h"
#include "platform/sys/TimeUnits.h"

TrainingRow TrainingRowOf(const nlohmann::json& j)
{
    auto Get = [&j](const char* key, auto fallback) { return HistoryValue(j, key, fallback); };
    TrainingRow r;
    r.date = Get("date", std::string());
    r.uid = Get("uid", std::string());
    r.module = Get("module", std::string());
    r.patient = Get("patient", std::string());
    r.levelStart = Get("LevelStart", 0);
    r.levelStop = Get("LevelStop", 0);
    r.correct = Get("Correct", 0);
    r.incorrect = Get("Incorrect", 0);
    r.total = Get("Total", 0);
    r.timeouts = Get("TimeExp", 0);
    r.pauses = Get("Pauses", 0);
    r.presentations = Get("Presentations", 0);
    // The record holds these durations as fractions of a day: 0.01 becomes 864 seconds. The answer
    // times below are taken unscaled.
    r.workSeconds = Get("CzasPracy", 0.0) * kSecondsPerDay;
    r.pauseSeconds = Get("PauseTime", 0.0) * kSecondsPerDay;
    r.meanTime = Get("MeanTime", 0.0);
    r.minTime = Get("MinTime", 0.0);
    r.maxTime = Get("MaxTime", 0.0);
    r.score = Get("Score", 0.0);
    r.brokenOff = Get("UsrBreak", 0) != 0;
    auto settings = j.find("settings");
    if (settings != j.end() && settings->is_array())
        for (const auto& g : *settings) {
            // Types are checked before reading, since get() on an item that is no string would
            // throw; entries of the wrong type are skipped.
            if (!g.is_object())
                continue;
            SettingsGroup group{HistoryValue(g, "group", std::string()), {}};
            auto items = g.find("items");
            if (items != g.end() && items->is_array())
                for (const auto& item : *items)
                    if (item.is_string())
                        group.items.push_back(item.get<std::string>());
            // A group left without a text item is dropped together with its name.
            if (!group.items.empty())
                r.settings.push_back(std::move(group));
        }
    r.tasks = ReadTaskRows(j);
    r.note = Get("note", std::string());
    return r;
}

std::vector<TrainingRow> TrainingRows(const std::vector<nlohmann::json>& records)
{
    std::vector<TrainingRow> rows;
    rows.reserve(records.size());
    for (const nlohmann::json& j : records)
        rows.push_back(TrainingRowOf(j));
    return rows;
}

std::string DecimalComma(double value, int decimals)
{
    // Infinity and NaN would print as words, so they count as 0.
    if (!std::isfinite(value))
        value = 0;
    // The largest double has 309 digits before the point, so there is room for the sign and up to
    // 88 decimals.
    char buf[400];
    int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    // snprintf returns the length it wanted, or a negative number on error; clamped, n stays
    // inside the buffer.
    n = std::clamp(n, 0, static_cast<int>(sizeof buf) - 1);
    // Trailing zeros of the fraction go, and the point with them when nothing is left of it.
    if (std::memchr(buf, '.', static_cast<std::size_t>(n))) {
        // 12.50 becomes 12.5 and 3.00 becomes 3; without the check for a point, 100 would shrink
        // to 1.
        while (n > 0 && buf[n - 1] == '0')
            --n;
        if (n > 0 && buf[n - 1] == '.')
            --n;
    }
    std::string s(buf, static_cast<std::size_t>(n));
    // -0.001 at two places prints as -0.00, which the trimming leaves as -0.
    if (s == "-0")
        return "0";
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}
