#pragma once
// The units of the date-time values every clock, timer, log and record uses: a value is days
// (since 30 December 1899), so a second is 1 / 86400 of one.

inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kMillisecondsPerDay = 86400000.0;
// One second and one hour as date-time values.
inline constexpr double kOneSecond = 1.0 / kSecondsPerDay;
inline constexpr double kOneHour = 1.0 / 24.0;
