#include "host/ProgressReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/History.h"
#include "platform/sys/TimeUnits.h"

namespace {

// The drawing area of every chart, in the SVG's own units (it scales to the page's width).
constexpr double kWidth = 360, kHeight = 200;
constexpr double kLeft = 38, kRight = 352, kTop = 10, kBottom = 166;

std::string Num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

struct Series {
    std::string name;
    std::string css;  // the class that colours it
    std::vector<double> values;
};

// A step of the value axis that gives four to eight grid lines (whole numbers for counts).
double NiceStep(double range, bool whole)
{
    double raw = range / 5;
    if (whole && raw <= 1)
        return 1;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

std::string Chart(const std::string& id, const std::string& title, const std::vector<Series>& series, double top,
                  bool bars, bool whole, const std::vector<std::string>& labels, const std::string& unit)
{
    std::size_t n = labels.size();
    double step = NiceStep(top, whole);
    top = std::ceil(top / step) * step;
    auto x = [&](std::size_t i) {
        return n <= 1 ? (kLeft + kRight) / 2 : kLeft + 12 + (kRight - kLeft - 24) * double(i) / double(n - 1);
    };
    auto y = [&](double v) { return kBottom - (kBottom - kTop) * std::clamp(v, 0.0, top) / top; };

    std::string s = "<figure>\n<figcaption>" + HtmlEscape(title) + "</figcaption>\n";
    s += "<svg class=\"chart\" id=\"" + id + "\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kHeight) +
         "\" role=\"img\" aria-label=\"" + HtmlEscape(title) + "\" data-trainings=\"" + std::to_string(n) + "\">\n";
    for (double v = 0; v <= top + step / 2; v += step) {
        s += "<line class=\"grid\" x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kRight) + "\" y1=\"" + Num(y(v)) +
             "\" y2=\"" + Num(y(v)) + "\"/>";
        char label[32];
        std::snprintf(label, sizeof label, step < 1 ? "%.1f" : "%.0f", v);
        std::string text = label;
        std::replace(text.begin(), text.end(), '.', ',');
        s += "<text class=\"axis\" x=\"" + Num(kLeft - 6) + "\" y=\"" + Num(y(v) + 4) + "\" text-anchor=\"end\">" +
             text + unit + "</text>\n";
    }
    s += "<line class=\"frame\" x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kLeft) + "\" y1=\"" + Num(kTop) + "\" y2=\"" +
         Num(kBottom) + "\"/><line class=\"frame\" x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kRight) + "\" y1=\"" +
         Num(kBottom) + "\" y2=\"" + Num(kBottom) + "\"/>\n";
    // Training numbers (as in the table) along the bottom, thinned out to about ten.
    std::size_t every = std::max<std::size_t>(1, (n + 9) / 10);
    for (std::size_t i = 0; i < n; ++i)
        if (i % every == 0 || i + 1 == n)
            s += "<text class=\"axis\" x=\"" + Num(x(i)) + "\" y=\"" + Num(kBottom + 15) +
                 "\" text-anchor=\"middle\">" + labels[i].substr(0, labels[i].find('.')) + "</text>";
    s += "\n<text class=\"axis\" x=\"" + Num((kLeft + kRight) / 2) + "\" y=\"" + Num(kHeight - 2) +
         "\" text-anchor=\"middle\">trening</text>\n";

    double slot = n ? (kRight - kLeft - 24) / double(std::max<std::size_t>(1, n - 1)) : 0;
    double barWidth = std::clamp(slot * 0.6 / double(series.size()), 3.0, 22.0);
    for (std::size_t k = 0; k < series.size(); ++k) {
        const Series& sr = series[k];
        if (bars) {
            for (std::size_t i = 0; i < n; ++i) {
                double left = x(i) - barWidth * series.size() / 2 + barWidth * double(k);
                double v = sr.values[i];
                s += "<rect class=\"point " + sr.css + "\" x=\"" + Num(left) + "\" y=\"" + Num(y(v)) + "\" width=\"" +
                     Num(barWidth) + "\" height=\"" + Num(kBottom - y(v)) + "\"><title>" + labels[i] + ": " +
                     HtmlEscape(DecimalComma(v, 2)) + "</title></rect>";
            }
        } else {
            std::string points;
            for (std::size_t i = 0; i < n; ++i)
                points += Num(x(i)) + "," + Num(y(sr.values[i])) + " ";
            s += "<polyline class=\"line " + sr.css + "\" points=\"" + points + "\"/>\n";
            // The first series' points larger, so that equal values of two series both show.
            std::string radius = k == 0 ? "4.5" : "2.8";
            for (std::size_t i = 0; i < n; ++i)
                s += "<circle class=\"point " + sr.css + "\" cx=\"" + Num(x(i)) + "\" cy=\"" + Num(y(sr.values[i])) +
                     "\" r=\"" + radius + "\"><title>" + labels[i] + ": " + HtmlEscape(DecimalComma(sr.values[i], 2)) +
                     "</title></circle>";
        }
        s += "\n";
    }
    s += "</svg>\n";
    if (series.size() > 1) {
        s += "<div class=\"legend\">";
        for (const Series& sr : series)
            s += "<span><i class=\"" + sr.css + "\"></i>" + HtmlEscape(sr.name) + "</span>";
        s += "</div>\n";
    }
    return s + "</figure>\n";
}

const char* kStyle = R"(
@page { size: A4; margin: 14mm; }
* { box-sizing: border-box; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: #1a1a1a; margin: 0 auto;
       max-width: 182mm; padding: 8mm 0; font-size: 11pt; line-height: 1.35; background: #fff; }
h1 { font-size: 20pt; margin: 0 0 2mm; }
h2 { font-size: 14pt; margin: 7mm 0 2mm; border-bottom: 1.5pt solid #777; padding-bottom: 1mm; }
h3 { font-size: 11pt; margin: 3mm 0 1mm; }
.facts { display: grid; grid-template-columns: auto 1fr; gap: 1mm 6mm; margin: 3mm 0; }
.facts dt { font-weight: bold; }
.facts dd { margin: 0; }
.charts { display: grid; grid-template-columns: 1fr 1fr; gap: 4mm 6mm; }
figure { margin: 0; break-inside: avoid; }
figcaption { font-weight: bold; font-size: 10.5pt; margin-bottom: 1mm; }
svg.chart { width: 100%; height: auto; display: block; }
.grid { stroke: #d9d9d9; stroke-width: 0.8; }
.frame { stroke: #555; stroke-width: 1; }
.axis { font-size: 10.5px; fill: #333; }
.line { fill: none; stroke-width: 2; }
.line.a { stroke: #2b5d8c; } .line.b { stroke: #c0392b; stroke-dasharray: 5 3; }
circle.a { fill: #2b5d8c; } circle.b { fill: #fff; stroke: #c0392b; stroke-width: 2; }
rect.a { fill: #2b5d8c; } rect.b { fill: #c0392b; }
.legend { font-size: 9.5pt; margin-top: 1mm; }
.legend span { margin-right: 5mm; }
.legend i { display: inline-block; width: 9pt; height: 9pt; margin-right: 1.5mm; vertical-align: -1pt; }
.legend i.a { background: #2b5d8c; } .legend i.b { background: #c0392b; }
table { border-collapse: collapse; width: 100%; font-size: 9.5pt; }
th, td { border: 0.5pt solid #999; padding: 1mm 1.5mm; text-align: right; }
th { background: #e8eef4; text-align: center; }
td.text { text-align: left; }
tr { break-inside: avoid; }
thead { display: table-header-group; }
.settings { columns: 2; column-gap: 8mm; }
.settings section { break-inside: avoid; }
.settings ul { margin: 0 0 2mm; padding-left: 5mm; }
.note { color: #555; font-size: 9.5pt; }
footer { margin-top: 8mm; color: #555; font-size: 9pt; }
)";

std::string Levels(const TrainingRow& r)
{
    return r.HasTasks() ? std::to_string(r.levelStart) + "–" + std::to_string(r.levelStop) : "–";
}

std::string Period(const std::vector<TrainingRow>& rows)
{
    if (rows.empty())
        return "–";
    std::string first = rows.front().date.substr(0, 10), last = rows.back().date.substr(0, 10);
    return first == last ? first : first + " – " + last;
}

} // namespace

std::string HtmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string ProgressReportHtml(const ReportInfo& info, const std::vector<TrainingRow>& rows)
{
    std::string who = info.patient.empty() ? "treningi bez wybranego pacjenta" : info.patient;
    double work = 0;
    for (const TrainingRow& r : rows)
        work += r.workSeconds;

    std::string h = "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
                    "<title>Postępy: " + HtmlEscape(who) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    h += "<h1>Postępy w terapii</h1>\n<dl class=\"facts\">\n";
    h += "<dt>Pacjent</dt><dd id=\"patient\">" + HtmlEscape(who) + "</dd>\n";
    h += "<dt>Okres</dt><dd>" + HtmlEscape(Period(rows)) + "</dd>\n";
    h += "<dt>Liczba treningów</dt><dd id=\"trainings\">" + std::to_string(rows.size()) + "</dd>\n";
    h += "<dt>Łączny czas pracy</dt><dd>" + FormatDuration(work / kSecondsPerDay) + "</dd>\n</dl>\n";

    std::vector<const TrainingRow*> charted;
    for (const TrainingRow& r : rows)
        if (r.HasTasks())
            charted.push_back(&r);
    h += "<h2>Wykresy</h2>\n";
    if (charted.empty()) {
        h += "<p class=\"note\">Nie ma jeszcze treningu z zadaniami.</p>\n";
    } else {
        std::vector<std::string> labels;
        Series correct{"dobrze", "a", {}}, start{"na początku", "a", {}}, stop{"na końcu", "b", {}};
        Series mean{"średni czas", "a", {}}, timeouts{"po czasie", "a", {}};
        double topLevel = 1, topMean = 1, topTimeouts = 1;
        for (std::size_t i = 0; i < charted.size(); ++i) {
            const TrainingRow& r = *charted[i];
            labels.push_back(std::to_string(charted[i] - rows.data() + 1) + ". " + HtmlEscape(r.Minute()));
            correct.values.push_back(r.CorrectShare());
            start.values.push_back(r.levelStart);
            stop.values.push_back(r.levelStop);
            mean.values.push_back(r.meanTime);
            timeouts.values.push_back(r.timeouts);
            // Axes of sensible sizes whatever a damaged record says (the points are kept inside).
            topLevel = std::clamp(std::max({topLevel, double(r.levelStart), double(r.levelStop)}), 1.0, 1000.0);
            topMean = std::clamp(std::max(topMean, r.meanTime), 1.0, 3600.0);
            topTimeouts = std::clamp(std::max(topTimeouts, double(r.timeouts)), 1.0, 10000.0);
        }
        h += "<div class=\"charts\">\n";
        h += Chart("chart-correct", "Odsetek poprawnych odpowiedzi", {correct}, 100, false, false, labels, "%");
        h += Chart("chart-levels", "Poziom na początku i na końcu treningu", {start, stop}, topLevel + 1, false, true, labels, "");
        h += Chart("chart-mean-time", "Średni czas odpowiedzi [s]", {mean}, topMean * 1.1, false, false, labels, "");
        h += Chart("chart-timeouts", "Odpowiedzi po czasie", {timeouts}, topTimeouts, true, true, labels, "");
        h += "</div>\n";
        if (charted.size() < rows.size())
            h += "<p class=\"note\">Treningi bez zadań (przerwane od razu) są tylko w tabeli.</p>\n";
    }

    h += "<h2>Treningi</h2>\n<table id=\"trainings-table\">\n<thead><tr><th>Lp.</th><th>Data</th><th>Poziom</th>"
         "<th>Dobrze / zadania</th><th>Po czasie</th><th>Pauzy</th><th>Czas pracy</th><th>Wynik</th>"
         "<th>Przerwany</th></tr></thead>\n<tbody>\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TrainingRow& r = rows[i];
        h += "<tr><td>" + std::to_string(i + 1) + "</td><td class=\"text\">" + HtmlEscape(r.Minute()) + "</td><td>" +
             Levels(r) + "</td><td>" + std::to_string(r.correct) + " / " + std::to_string(r.total) + "</td><td>" +
             std::to_string(r.timeouts) + "</td><td>" + std::to_string(r.pauses) + "</td><td>" +
             FormatDuration(r.workSeconds / kSecondsPerDay) + "</td><td>" + DecimalComma(r.score, 1) + "</td><td>" +
             (r.brokenOff ? "tak" : "nie") + "</td></tr>\n";
    }
    h += "</tbody>\n</table>\n";

    h += "<h2>Ustawienia ostatniego treningu</h2>\n";
    if (rows.empty() || rows.back().settings.empty()) {
        h += "<p class=\"note\">Brak zapisanych ustawień.</p>\n";
    } else {
        h += "<div class=\"settings\">\n";
        for (const SettingsGroup& g : rows.back().settings) {
            h += "<section>";
            if (!g.title.empty())
                h += "<h3>" + HtmlEscape(g.title) + "</h3>";
            h += "<ul>";
            for (const std::string& item : g.items)
                h += "<li>" + HtmlEscape(item) + "</li>";
            h += "</ul></section>\n";
        }
        h += "</div>\n";
    }
    h += "<footer>Raport z " + HtmlEscape(info.generated) + ". Dane pozostają na tym komputerze.</footer>\n";
    h += "</body>\n</html>\n";
    return h;
}
