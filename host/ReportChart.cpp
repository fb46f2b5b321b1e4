/*
 * Turns a chart's description, points and marks into a figure of SVG text. ChartSvg first settles
 * the two scales, the value axis through GridStep and the date axis from `from` and `to`, and
 * places what it draws through the local functions x and y built on them. DateTicks picks the days
 * that get a gridline. The parts are appended in painting order (grid, marks, guides, series,
 * average), so a later one covers an earlier one, and nothing is kept between calls.
 */
#include "host/ReportChart.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "host/ProgressReport.h"
#include "host/ReportPeriod.h"
#include "host/TrainingRows.h"

namespace {

// The drawing area, in the SVG's own units (it scales to the page's width).
constexpr double kWidth = 360, kHeight = 200;
// SVG's y grows downwards, so value 0 lies at kBottom and the top of the axis at kTop. kInset
// keeps both ends of the date range 8 units inside the frame, leaving 352 - 38 - 16 = 298 units.
constexpr double kLeft = 38, kRight = 352, kTop = 14, kBottom = 166, kInset = 8;

std::string Num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

using namespace std::chrono;

year_month_day Ymd(int d)
{
    return year_month_day{sys_days(days(d))};
}

int DayNumber(year_month_day ymd)
{
    return sys_days(ymd).time_since_epoch().count();
}

struct Tick {
    int day;
    std::string text;
};

// Gridlines of the date axis from `first` to `last` (days): every day or second day, every
// Monday or second Monday, or the first of every 1, 2, 3, 6 or 12 months, whichever gives at
// most seven.
std::vector<Tick> DateTicks(int first, int last)
{
    std::vector<Tick> ticks;
    auto dayText = [](int d) {
        year_month_day ymd = Ymd(d);
        return std::to_string(unsigned(ymd.day())) + "." + (unsigned(ymd.month()) < 10 ? "0" : "") +
               std::to_string(unsigned(ymd.month()));
    };
    int span = last - first;
    for (int step : {1, 2, 7, 14}) {
        // Whole division: a span of 13 days passes at step 2 (13 / 2 = 6, seven lines), one of 14
        // days goes on to Mondays.
        if (span / step > 6)
            continue;
        // WeekStart looks back, so unless `first` is a Monday the lines begin at the next one; a
        // line before `first` would fall left of the dates.
        int start = step < 7 || WeekStart(first) == first ? first : WeekStart(first) + 7;
        for (int d = start; d <= last; d += step)
            ticks.push_back({d, dayText(d)});
        return ticks;
    }
    for (int months : {1, 2, 3, 6, 12, 24, 60, 120, 600, 1200}) {
        year_month_day a = Ymd(first), b = Ymd(last);
        int count = (int(b.year()) - int(a.year())) * 12 + int(unsigned(b.month())) - int(unsigned(a.month()));
        // From 2026-01-15 to 2026-12-20 count is 11: step 1 is refused, step 2 gives 5 and is
        // taken, with lines from March to November.
        if (count / months > 6)
            continue;
        year_month m{a.year(), a.month()};
        m += std::chrono::months(1);  // the first whole month
        // Moves on to a month that fits the step counted from January, such as April or July for
        // 3. Steps over 12 are held to 12 here, so they start at the next January, whatever its
        // year.
        while ((int(unsigned(m.month())) - 1) % std::min(months, 12) != 0)
            m += std::chrono::months(1);
        for (; DayNumber(m / 1) <= last; m += std::chrono::months(months)) {
            char text[16];
            if (months >= 12)
                std::snprintf(text, sizeof text, "%d", int(m.year()));
            else
                std::snprintf(text, sizeof text, "%02u.%d", unsigned(m.month()), int(m.year()));
            ticks.push_back({DayNumber(m / 1), text});
        }
        return ticks;
    }
    return ticks;
}

} // namespace

double GridStep(double range, bool whole)
{
    // The lower bound keeps log10 away from a zero or negative range.
    double raw = std::max(range, 1e-9) / 5;
    if (whole && raw <= 1)
        return 1;
    // For range 12, raw is 2.4 and power 1: the step is 2.5, or 5 for whole numbers. Whole numbers
    // get here only with raw over 1, so power is at least 1 and the step stays whole.
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (whole && m == 2.5)
            continue;
        if (m * power >= raw)
            return m * power;
    }
    return 10 * power;
}

std::string ChartSvg(const ChartSpec& chart, const std::vector<ChartPoint>& points, const std::vector<ChartMark>& marks,
                     int from, int to)
{
    std::size_t n = points.size();
    double step = GridStep(chart.top, chart.whole);
    // Rounds up to a gridline: 12 with step 5 becomes 15. The 1e-9 stops a quotient a hair over a
    // whole number from adding an empty step, and the minimum of one step keeps y from dividing by
    // zero.
    double top = std::max(step, std::ceil(chart.top / step - 1e-9) * step);
    to = std::max(to, from + 1);
    int first = from, lastDay = to - 1;
    // Midnight of `first` maps to 46 and midnight of `to` to 344, so any time on the last day
    // still fits. In a range of ten days, noon of the first is at 46 + 298 * 0.05 = 60.9.
    auto x = [&](double at) {
        return kLeft + kInset + (kRight - kLeft - 2 * kInset) * (at - first) / double(to - first);
    };
    // The axis follows chart.top and not the values: one outside 0 to `top` is drawn at the edge,
    // while its tooltip keeps the real number.
    auto y = [&](double v) { return kBottom - (kBottom - kTop) * std::clamp(v, 0.0, top) / top; };

    std::string s = "<figure>\n<figcaption>" + HtmlEscape(chart.title) + "</figcaption>\n";
    s += "<svg class=\"chart\" id=\"" + chart.id + "\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kHeight) +
         "\" role=\"img\" aria-label=\"" + HtmlEscape(chart.title) + "\" data-points=\"" + std::to_string(n) + "\">\n";
    // The value axis, labelled with each gridline's own value.
    for (int i = 0; i * step <= top + step / 2; ++i) {
        double v = i * step;
        s += "<line class=\"grid\" x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kRight) + "\" y1=\"" + Num(y(v)) +
             "\" y2=\"" + Num(y(v)) + "\"/><text class=\"axis\" x=\"" + Num(kLeft - 5) + "\" y=\"" + Num(y(v) + 3.5) +
             "\" text-anchor=\"end\">" + DecimalComma(v, 2) + HtmlEscape(chart.unit) + "</text>\n";
    }
    // The date axis.
    for (const Tick& t : DateTicks(first, lastDay)) {
        double at = x(t.day);
        s += "<line class=\"grid\" x1=\"" + Num(at) + "\" x2=\"" + Num(at) + "\" y1=\"" + Num(kTop) + "\" y2=\"" +
             Num(kBottom) + "\"/><text class=\"axis\" x=\"" + Num(at) + "\" y=\"" + Num(kBottom + 13) +
             "\" text-anchor=\"middle\">" + t.text + "</text>\n";
    }
    s += "<line class=\"frame\" x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kLeft) + "\" y1=\"" + Num(kTop) + "\" y2=\"" +
         Num(kBottom) + "\"/><line class=\"frame\" x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kRight) + "\" y1=\"" +
         Num(kBottom) + "\" y2=\"" + Num(kBottom) + "\"/>\n";
    std::string range = DayText(first) + (first == lastDay ? "" : " – " + DayText(lastDay));
    s += "<text class=\"axis\" x=\"" + Num((kLeft + kRight) / 2) + "\" y=\"" + Num(kHeight - 4) +
         "\" text-anchor=\"middle\">" + range + "</text>\n";

    // Marks as lines across the chart with their number above, or when there are many as short
    // ticks along its top (their numbers would overlap).
    bool numbered = marks.size() <= kNumberedMarks;
    for (const ChartMark& m : marks) {
        double at = x(m.at);
        s += "<line class=\"change\" x1=\"" + Num(at) + "\" x2=\"" + Num(at) + "\" y1=\"" + Num(numbered ? kTop : kTop - 6) +
             "\" y2=\"" + Num(numbered ? kBottom : kTop) + "\"/>";
        if (numbered)
            s += "<text class=\"change\" x=\"" + Num(at) + "\" y=\"" + Num(kTop - 3) + "\" text-anchor=\"middle\">" +
                 std::to_string(m.number) + "</text>";
    }
    if (!marks.empty())
        s += "\n";

    // Guides as steps: each point's value holds from it to the next point.
    for (const ChartSeries& g : chart.guides) {
        std::string line;
        std::optional<double> held;
        for (std::size_t i = 0; i < n && i < g.values.size(); ++i) {
            // A missing or unchanged value adds nothing, so a level runs on across gaps. The
            // values 80, 80, 90 give the left edge at 80, the third point's x at 80 and again at
            // 90 (the upright of the step), then the right edge at 90.
            if (!g.values[i] || (held && *held == *g.values[i]))
                continue;
            double at = held ? x(points[i].at) : kLeft;
            if (held)
                line += Num(at) + "," + Num(y(*held)) + " ";
            line += Num(at) + "," + Num(y(*g.values[i])) + " ";
            held = g.values[i];
        }
        if (held)
            s += "<polyline class=\"guide " + g.css + "\" points=\"" + line + Num(kRight) + "," + Num(y(*held)) +
                 "\"/>\n";
    }

    int days = to - first;
    // Divides by days or points, whichever are more, as a day can hold several points. With 30
    // days, 12 points and two series, slot is 298 / 30 = 9.9 and a bar 9.9 * 0.7 / 2 = 3.5 wide.
    double slot = (kRight - kLeft - 2 * kInset) / double(std::max<std::size_t>(n, std::size_t(days)));
    double barWidth = std::clamp(slot * 0.7 / double(std::max<std::size_t>(1, chart.series.size())), 1.0, 10.0);
    for (std::size_t k = 0; k < chart.series.size(); ++k) {
        const ChartSeries& sr = chart.series[k];
        std::string line, shapes;
        for (std::size_t i = 0; i < n && i < sr.values.size(); ++i) {
            if (!sr.values[i])
                continue;
            double v = *sr.values[i], px = x(points[i].at);
            std::string title = "<title>" + points[i].label + ": " + DecimalComma(v, 2) + "</title>";
            if (chart.bars) {
                // Centres the group of bars on the point: two bars 4 wide at px 100 start at 96
                // and 100.
                double left = px - barWidth * double(chart.series.size()) / 2 + barWidth * double(k);
                shapes += "<rect class=\"point " + sr.css + "\" x=\"" + Num(left) + "\" y=\"" + Num(y(v)) +
                          "\" width=\"" + Num(barWidth) + "\" height=\"" + Num(kBottom - y(v)) + "\">" + title +
                          "</rect>";
            } else {
                line += Num(px) + "," + Num(y(v)) + " ";
                // The first series' points larger, so that equal values of two series both show.
                shapes += "<circle class=\"point " + sr.css + "\" cx=\"" + Num(px) + "\" cy=\"" + Num(y(v)) +
                          "\" r=\"" + (n > 60 ? "1.6" : k == 0 ? "4" : "2.6") + "\">" + title + "</circle>";
            }
        }
        // Goes in before the circles so that they lie on top of it; bars leave it empty.
        if (!line.empty())
            s += "<polyline class=\"line " + sr.css + "\" points=\"" + line + "\"/>\n";
        s += shapes + "\n";
    }

    bool averaged = false;
    if (chart.average && !chart.series.empty()) {
        const ChartSeries& sr = chart.series.front();
        std::vector<std::size_t> valued;
        for (std::size_t i = 0; i < n && i < sr.values.size(); ++i)
            if (sr.values[i])
                valued.push_back(i);
        // Counts the points that have a value, so a gap neither helps to reach the limit nor takes
        // a place in the window.
        if (valued.size() > std::size_t(kAverageOver)) {
            std::string line;
            double sum = 0;
            for (std::size_t j = 0; j < valued.size(); ++j) {
                sum += *sr.values[valued[j]];
                // From the eighth value on, the one leaving the window is taken off the running
                // sum; the first six means cover fewer values, the third only three.
                if (j >= std::size_t(kAverageWindow))
                    sum -= *sr.values[valued[j - kAverageWindow]];
                double mean = sum / double(std::min<std::size_t>(j + 1, kAverageWindow));
                line += Num(x(points[valued[j]].at)) + "," + Num(y(mean)) + " ";
            }
            s += "<polyline class=\"average\" points=\"" + line + "\"/>\n";
            averaged = true;
        }
    }
    s += "</svg>\n";

    std::string legend;
    // A single series without average or guides needs no legend, as the title speaks for it.
    if (chart.series.size() > 1 || averaged || !chart.guides.empty())
        for (const ChartSeries& sr : chart.series)
            legend += "<span><i class=\"" + sr.css + "\"></i>" + HtmlEscape(sr.name) + "</span>";
    if (averaged)
        legend += "<span><i class=\"average\"></i>średnia z " + std::to_string(kAverageWindow) + " ostatnich</span>";
    for (const ChartSeries& g : chart.guides)
        legend += "<span><i class=\"guide " + g.css + "\"></i>" + HtmlEscape(g.name) + "</span>";
    if (!legend.empty())
        s += "<div class=\"legend\">" + legend + "</div>\n";
    return s + "</figure>\n";
}
