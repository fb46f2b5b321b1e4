/*
 * Copies a results record member by member into a JSON object the caller has already opened.
 * Single-precision values pass through ShortestFloat first, so that 0.1f becomes the double 0.1
 * and not 0.10000000149011612, its plain widening.
 */
#include "host/ResultsJson.h"

#include <charconv>
#include <cstdlib>

double ShortestFloat(float value)
{
    char buf[32];
    // One byte is held back because to_chars writes no terminating zero and strtod needs one.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
    if (ec != std::errc())
        return value;
    *end = 0;
    return std::strtod(buf, nullptr);
}

void WriteResultsMembers(JsonWriter& json, const TRN_RESULTS& r)
{
    // A null text becomes an empty one before AnsiString sees it, so the member is written either
    // way.
    auto text = [](TRN_TEXT t) { return AnsiString(t ? t : ""); };
    json.Member("StartTime", r.StartTime)
        .Member("CzasPracy", r.CzasPracy)
        .Member("PauseTime", r.PauseTime)
        .Member("HostValue1", r.HostValue1)
        .Member("HostValue2", r.HostValue2)
        .Member("LevelStart", r.LevelStart)
        .Member("LevelStop", r.LevelStop)
        .Member("Correct", r.Correct)
        .Member("Incorrect", r.Incorrect)
        .Member("Total", r.Total)
        .Member("TimeExp", r.TimeExp)
        .Member("Pauses", r.Pauses)
        .Member("Presentations", r.Presentations)
        .Member("Corrections", r.Corrections)
        .Member("Score", ShortestFloat(r.Score))
        .Member("MinTime", ShortestFloat(r.MinTime))
        .Member("MaxTime", ShortestFloat(r.MaxTime))
        .Member("MeanTime", ShortestFloat(r.MeanTime))
        .Member("Script", text(r.Script))
        .Member("Props", text(r.Props))
        .Member("Percent", r.Percent)
        .Member("UsrBreak", static_cast<int>(r.UsrBreak));
}
