/*
 * Builds the whole report page as one string: it picks the period's trainings, finds where the
 * settings changed, sums up the facts and appends the sections in reading order. The training list
 * is filled first, then a second pass compares each training with the one before it in the full
 * history, and the charts, tables and lists are made from those results. Trainings point into the
 * caller's rows and changes point into the training list, so both must stay in place until the
 * page is done. Names and settings pass through HtmlEscape() in the markup and CssString() in the
 * style sheet.
 */
#include "host/ProgressReport.h"

#include <cstdio>

#include "host/History.h"
#include "host/ReportParts.h"
#include "host/SettingsChanges.h"
#include "platform/sys/TimeUnits.h"

namespace {

// The class names are shared with the markup of the charts and tables. A series' colour stands
// here more than once, for the drawing and for its legend (.line.a, circle.a and .legend i.a, for
// example), and has to be changed in all of them together.
const char* kStyle = R"(
@page { size: A4; margin: 16mm 14mm; }
@page {
  @top-right { content: "strona " counter(page) " z " counter(pages); font-size: 8pt; color: #555; }
}
* { box-sizing: border-box; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: #1a1a1a; margin: 0 auto;
       max-width: 182mm; padding: 8mm 0; font-size: 11pt; line-height: 1.35; background: #fff; }
@media print { body { padding: 0; } }
h1 { font-size: 20pt; margin: 0 0 2mm; }
h2 { font-size: 14pt; margin: 7mm 0 2mm; border-bottom: 1.5pt solid #777; padding-bottom: 1mm; break-after: avoid; }
h3 { font-size: 11pt; margin: 3mm 0 1mm; break-after: avoid; }
.facts { display: grid; grid-template-columns: auto 1fr; gap: 1mm 6mm; margin: 3mm 0; }
.facts dt { font-weight: bold; }
.facts dd { margin: 0; }
.charts { display: grid; grid-template-columns: 1fr 1fr; gap: 4mm 6mm; }
figure { margin: 0; break-inside: avoid; }
figcaption { font-weight: bold; font-size: 10.5pt; margin-bottom: 1mm; }
svg.chart { width: 100%; height: auto; display: block; }
.grid { stroke: #e0e0e0; stroke-width: 0.8; }
.frame { stroke: #555; stroke-width: 1; }
.axis { font-size: 10px; fill: #333; }
.line { fill: none; stroke-width: 1.6; }
.line.a { stroke: #2b5d8c; } .line.b { stroke: #c0392b; stroke-dasharray: 5 3; }
circle.a { fill: #2b5d8c; } circle.b { fill: #fff; stroke: #c0392b; stroke-width: 1.6; }
rect.a { fill: #2b5d8c; } rect.b { fill: #c0392b; }
.average { fill: none; stroke: #e69500; stroke-width: 2.4; }
.guide { fill: none; stroke-width: 1.2; stroke-dasharray: 2 2; }
.guide.up { stroke: #2e8b57; } .guide.down { stroke: #b03060; }
line.change { stroke: #7a4fa0; stroke-width: 1; stroke-dasharray: 1 2; }
text.change { font-size: 9px; fill: #7a4fa0; font-weight: bold; }
.legend { font-size: 9pt; margin-top: 1mm; }
.legend span { margin-right: 4mm; white-space: nowrap; }
.legend i { display: inline-block; width: 9pt; height: 9pt; margin-right: 1.5mm; vertical-align: -1pt; }
.legend i.a { background: #2b5d8c; } .legend i.b { background: #c0392b; }
.legend i.average { background: #e69500; height: 3pt; vertical-align: 2pt; }
.legend i.guide { height: 0; border-top: 1.5pt dashed; vertical-align: 3pt; }
.legend i.guide.up { border-color: #2e8b57; } .legend i.guide.down { border-color: #b03060; }
table { border-collapse: collapse; width: 100%; font-size: 9.5pt; }
th, td { border: 0.5pt solid #999; padding: 0.8mm 1.5mm; text-align: right; }
th { background: #e8eef4; text-align: center; }
td.text { text-align: left; }
td.note { font-size: 8.5pt; }
tr { break-inside: avoid; }
thead { display: table-header-group; }
table.trainings, table.words { font-size: 8.5pt; }
table.compare, table.tally { width: auto; min-width: 50%; }
table.sortable th { cursor: pointer; }
table.sortable th[aria-sort="ascending"]::after { content: " ▲"; font-size: 7pt; }
table.sortable th[aria-sort="descending"]::after { content: " ▼"; font-size: 7pt; }
.m { display: inline-block; min-width: 1.2em; text-align: center; font-weight: bold; }
.m.ok { color: #1e7b34; } .m.hint { color: #5a8f29; } .m.late { color: #b8860b; }
.m.wrong, .m.out { color: #c0392b; }
td.marks { text-align: left; white-space: nowrap; }
td.answers { text-align: left; }
audio.answer { display: block; width: 15em; height: 2em; margin: 0.3mm 0; }
@media print { audio.answer { display: none; } }
ol.changes { font-size: 8.5pt; line-height: 1.25; columns: 2; column-gap: 8mm; padding-left: 9mm; margin: 0; }
ol.changes li { break-inside: avoid; }
@media print {
  table.words, table.trainings { font-size: 8pt; }
  table.words td, table.words th, table.trainings td, table.trainings th { padding: 0.25mm 1mm; }
}
.word-list { columns: 3; column-gap: 6mm; margin: 0 0 2mm; padding-left: 5mm; }
.tallies { display: grid; grid-template-columns: 1fr 1fr; gap: 4mm 6mm; align-items: start; }
.tallies table { width: 100%; }
.settings { columns: 2; column-gap: 8mm; }
.settings section { break-inside: avoid; }
.settings ul { margin: 0 0 2mm; padding-left: 5mm; }
.note { color: #555; font-size: 9.5pt; }
footer { margin-top: 8mm; color: #555; font-size: 9pt; }
)";

// A text as a CSS string: everything but letters, digits, blanks and non-ASCII as a hex escape,
// so that nothing in it can end the string or the style sheet.
std::string CssString(const std::string& text)
{
    // A quote becomes \22 and a blank. The blank ends the escape, so a following letter such as A
    // is not read as one more hex digit. Escaping < also keeps a name from closing the style
    // element.
    std::string out = "\"";
    for (unsigned char c : text) {
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 letters whole.
        if (c >= 0x80 || c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            out += char(c);
        } else {
            // The longest escape, \fffd with its blank, takes 6 characters and the terminator, so
            // 8 bytes suffice.
            char buf[8];
            // CSS cannot express a zero character, so the replacement character stands in for it.
            std::snprintf(buf, sizeof buf, "\\%x ", c ? c : 0xFFFD);
            out += buf;
        }
    }
    return out + "\"";
}

// The period as asked for, its open ends taken from the first and the last training.
std::string Period(const ReportInfo& info, const std::vector<ReportTraining>& trainings)
{
    // An end that was asked for stays as it is, even when no training lies near it.
    std::string first = info.period.from, last = info.period.to;
    for (const ReportTraining& t : trainings) {
        if (!t.at)
            continue;
        // Days written year first sort as text in the order of time, so plain string comparison
        // finds the earliest and the latest.
        std::string day = t.row->date.substr(0, 10);
        if (info.period.from.empty() && (first.empty() || day < first))
            first = day;
        if (info.period.to.empty() && (last.empty() || day > last))
            last = day;
    }
    if (first.empty() && last.empty())
        return "–";
    // A single day is written once. An open end that no dated training could fill shows as an
    // ellipsis.
    return first == last ? first : (first.empty() ? "…" : first) + " – " + (last.empty() ? "…" : last);
}

std::string LastSettings(const std::vector<ReportTraining>& trainings)
{
    std::string h = "<h2>Ustawienia ostatniego treningu</h2>\n";
    // This is the last training of the period, which need not be the last of the history. The
    // empty check comes first because back() needs an element.
    if (trainings.empty() || trainings.back().row->settings.empty())
        return h + "<p class=\"note\">Brak zapisanych ustawień.</p>\n";
    h += "<div class=\"settings\">\n";
    for (const SettingsGroup& g : trainings.back().row->settings) {
        h += "<section>";
        if (!g.title.empty())
            h += "<h3>" + HtmlEscape(g.title) + "</h3>";
        h += "<ul>";
        for (const std::string& item : g.items)
            h += "<li>" + HtmlEscape(item) + "</li>";
        h += "</ul></section>\n";
    }
    return h + "</div>\n";
}

} // namespace

std::string HtmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // One pass over the source, so the & of a reference just written is not escaped again: a<b
        // gives a&lt;b. With both kinds of quotes covered, the result also fits inside a quoted
        // attribute.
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
    // Must be complete before the first change is recorded: changes keep pointers to its elements,
    // and a later push_back could move them.
    std::vector<ReportTraining> trainings;
    std::vector<SettingsChange> changes;
    // The number is the place in the whole history, counted from 1, so a training keeps it
    // whatever period is chosen.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (info.period.Contains(rows[i].date))
            trainings.push_back({&rows[i], int(i + 1), DayAndTimeOf(rows[i].date)});
    // Working time counts every training of the period; tasks and correct answers only those with
    // tasks.
    double work = 0, tasks = 0, correct = 0;
    std::vector<const TrainingRow*> plain;
    for (const ReportTraining& t : trainings) {
        // Back to the index in the full history, so the first training of the period is compared
        // with its real predecessor even when that lies outside: number 41 is rows[40], compared
        // with rows[39]. Only the very first training has none. The changes themselves are
        // numbered from 1 within the report.
        std::size_t i = std::size_t(t.number - 1);
        if (i > 0)
            if (std::vector<std::string> what = SettingsChanged(rows[i - 1], rows[i]); !what.empty())
                changes.push_back({&t, int(changes.size() + 1), std::move(what)});
        work += t.row->workSeconds;
        if (t.row->HasTasks()) {
            tasks += t.row->total;
            correct += t.row->correct;
        }
        plain.push_back(t.row);
    }
    // Decided once for the charts and the table, so both show the same units: 200 trainings are
    // still shown singly, 201 by week.
    bool byWeek = trainings.size() > std::size_t(kByWeekOver);

    std::string who = info.patient.empty() ? "treningi bez wybranego pacjenta" : info.patient;
    // The policy blocks everything but inline styles, media from data: URLs and the script whose
    // hash it names. kSortScriptHash therefore has to change together with kSortScript, or the
    // browser refuses to run the script.
    std::string h = "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                    "style-src 'unsafe-inline'; media-src data:; script-src " + std::string(kSortScriptHash) + "\">\n"
                    "<title>Postępy: " + HtmlEscape(who) + "</title>\n<style>" + kStyle +
                    "@page { @top-left { content: " + CssString("Postępy: " + who) +
                    "; font-size: 8pt; color: #555; } }\n</style>\n</head>\n<body>\n";
    h += "<h1>Postępy w terapii</h1>\n<dl class=\"facts\">\n";
    h += "<dt>Pacjent</dt><dd id=\"patient\">" + HtmlEscape(who) + "</dd>\n";
    h += "<dt>Okres</dt><dd id=\"period\">" + HtmlEscape(Period(info, trainings)) + "</dd>\n";
    h += "<dt>Liczba treningów</dt><dd id=\"trainings\">" + std::to_string(trainings.size()) + "</dd>\n";
    // Shown only when the period leaves some trainings out; otherwise it would repeat the number
    // above.
    if (trainings.size() < rows.size())
        h += "<dt>W całej historii</dt><dd>" + std::to_string(rows.size()) + "</dd>\n";
    // The share is left out when there are no tasks, which would divide zero by zero. 45 correct
    // of 60 gives 75%.
    h += "<dt>Zadania</dt><dd>" + DecimalComma(tasks, 0) +
         (tasks > 0 ? ", dobrze " + DecimalComma(100.0 * correct / tasks, 1) + "%" : "") + "</dd>\n";
    // FormatDuration() is given days, hence the division.
    h += "<dt>Łączny czas pracy</dt><dd>" + FormatDuration(work / kSecondsPerDay) + "</dd>\n</dl>\n";

    // A period without trainings still gets its facts and footer, but no sections.
    if (trainings.empty()) {
        h += "<p class=\"note\" id=\"no-trainings\">W tym okresie nie ma treningów.</p>\n";
    } else {
        h += ChartsHtml(trainings, changes, byWeek);
        // A long list of changes moves behind the training table instead of pushing the other
        // sections down. The two conditions exclude each other, so the list and its ids appear at
        // most once.
        bool changesAtEnd = changes.size() > kChangesUnderCharts;
        if (!changesAtEnd)
            h += ChangesListHtml(changes);
        h += FirstAndLastHtml(trainings);
        h += WordSectionsHtml(plain, info.recordings);
        h += "<h2>Treningi</h2>\n";
        h += byWeek ? WeeksTableHtml(trainings) : TrainingsTableHtml(trainings);
        if (changesAtEnd)
            h += ChangesListHtml(changes);
        h += LastSettings(trainings);
    }
    h += "<footer>Raport z " + HtmlEscape(info.generated) + ". Dane pozostają na tym komputerze.</footer>\n";
    // Put in unescaped, since the hash covers the exact text. It stands last, so the tables
    // already exist when it runs.
    h += "<script>" + std::string(kSortScript) + "</script>\n</body>\n</html>\n";
    return h;
}
