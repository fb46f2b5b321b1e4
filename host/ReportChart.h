#pragma once
// One chart of the progress report as inline SVG: the points placed by their day and time on a
// date axis, the value axis labelled at its gridlines' true values (whole numbers for counts),
// a moving average when there are many points, step lines for guides such as the thresholds,
// and numbered marks where the settings changed.
//
// The chart is `<svg class="chart" id="...">` with one `class="point ..."` element a point and
// series that has a value there; averages, guides and marks are no points.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct ChartSeries {
    std::string name;
    std::string css;                          // the class that colours it
    std::vector<std::optional<double>> values; // a value a point; none: nothing drawn there
};

struct ChartSpec {
    std::string id;
    std::string title;
    std::string unit;      // after the value axis' numbers ("%"), or empty
    double top = 1;        // the value axis reaches at least this far
    bool bars = false;     // bars instead of points joined by a line
    bool whole = false;    // whole numbers only: whole-number gridlines
    bool average = false;  // a moving average of the first series when there are many points
    std::vector<ChartSeries> series;
    std::vector<ChartSeries> guides;  // step lines, drawn under the series
};

struct ChartPoint {
    double at = 0;      // the day and the time of day, in days (see DayAndTimeOf)
    std::string label;  // the point's tooltip before its value (escaped already)
};

struct ChartMark {
    double at = 0;
    int number = 0;  // shown at the top of the mark, the number of its line in the list of changes
};

// Points are in their order on the axis. With more than kAverageOver points the average is taken
// over the last kAverageWindow points at each.
inline constexpr int kAverageOver = 20;
inline constexpr int kAverageWindow = 7;
// Up to this many marks are drawn across the chart with their numbers; more as ticks at its top.
inline constexpr std::size_t kNumberedMarks = 30;
// The date axis runs from the day `from` to the day before `to`.
std::string ChartSvg(const ChartSpec& chart, const std::vector<ChartPoint>& points, const std::vector<ChartMark>& marks,
                     int from, int to);

// The step between gridlines for values from 0 to `range`: 1, 2, 2.5 or 5 times a power of ten
// giving about five lines; for whole numbers 1, 2 or 5 times a power of ten, and at least 1.
double GridStep(double range, bool whole);
