// The report's tables of trainings: one row a training, or a week over a long period, and the
// first and the last trainings side by side.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "host/History.h"
#include "host/ProgressReport.h"
#include "host/ReportParts.h"
#include "host/ReportPeriod.h"
#include "host/SettingsChanges.h"
#include "host/TaskStats.h"
#include "platform/sys/TimeUnits.h"

namespace {

// The text goes into the cell as it stands, so free text such as notes and dates has to pass
// through HtmlEscape first, while markup put in on purpose, like the line break in a Column's
// span, survives. A null css gives a cell without a class.
std::string Cell(const std::string& text, const char* css = nullptr)
{
    return css ? std::string("<td class=\"") + css + "\">" + text + "</td>" : "<td>" + text + "</td>";
}

// "mean / median" of the correct answers' times, empty without any.
std::string Times(std::vector<int>& ms)
{
    AnswerTimes t = TimesOf(ms);
    return t.count ? DecimalComma(t.mean, 1) + " / " + DecimalComma(t.median, 1) : "";
}

// A percentage with one decimal: 3 of 8 is 37.5. A whole of zero gives an empty cell instead of a
// division by zero, and the clamp holds the result between 0 and 100 even when the part is greater
// than the whole.
std::string Share(double part, double whole)
{
    return whole > 0 ? DecimalComma(std::clamp(100.0 * part / whole, 0.0, 100.0), 1) : "";
}

const char* kExplanation =
    "<p class=\"note\" id=\"explanation\">Nr: numer treningu w historii pacjenta. Poziom: najniższy poziom, od "
    "którego zaczął się blok zadań, – poziom ostatniego zadania. Czas: średnia / mediana czasu dobrych odpowiedzi "
    "w sekundach. <b>Wynik</b>: ocena treningu od −100 (same złe odpowiedzi) do 100 (same dobre odpowiedzi w "
    "czasie); odpowiedzi po czasie go obniżają; średnia z bloków zadań jednego poziomu. <b>Przerwany</b>: „tak”, "
    "gdy trening zakończono klawiszem Escape, a nie po upływie czasu treningu lub po wyczerpaniu materiału. "
    "Trening przerwany przed pierwszym zadaniem ma puste pola.</p>\n";

} // namespace

std::string TrainingsTableHtml(const std::vector<ReportTraining>& trainings)
{
    // One training in sets is enough to bring in the set column. The heading and every row test
    // this same flag, which keeps the cells under their headings.
    bool sets = std::any_of(trainings.begin(), trainings.end(), [](const ReportTraining& t) { return InSets(*t.row); });
    std::string h = "<table id=\"trainings-table\" class=\"trainings\">\n<thead><tr><th>Nr</th><th>Data</th>"
                    "<th>Poziom</th>";
    if (sets)
        h += "<th>Zestaw</th>";
    h += "<th>Dobrze / zadania</th><th>Po czasie</th><th>Czas [s]</th><th>Pauzy</th><th>Czas pracy</th>"
         "<th>Wynik</th><th>Przerwany</th><th>Uwagi</th></tr></thead>\n<tbody>\n";
    for (const ReportTraining& t : trainings) {
        const TrainingRow& r = *t.row;
        // Without tasks the level, answer, timeout and score cells stay blank, because zeros there
        // would read as real results. Pauses, working time, the broken-off mark and the note are
        // written all the same.
        bool tasks = r.HasTasks();
        // A new vector for each row, so no training's times carry over into the next one.
        std::vector<int> ms;
        CorrectTimes(r, ms);
        h += "<tr>" + Cell(std::to_string(t.number)) + Cell(HtmlEscape(r.Minute()), "text") +
             Cell(tasks ? std::to_string(r.levelStart) + "–" + std::to_string(r.levelStop) : "");
        if (sets)
            h += Cell(HtmlEscape(SetsOf(r)), "text");
        // FormatDuration is handed days, hence the division by kSecondsPerDay.
        h += Cell(tasks ? std::to_string(r.correct) + " / " + std::to_string(r.total) : "") +
             Cell(tasks ? std::to_string(r.timeouts) : "") + Cell(Times(ms)) + Cell(std::to_string(r.pauses)) +
             Cell(FormatDuration(r.workSeconds / kSecondsPerDay)) + Cell(tasks ? DecimalComma(r.score, 1) : "") +
             Cell(r.brokenOff ? "tak" : "nie") + Cell(HtmlEscape(r.note), "text note") + "</tr>\n";
    }
    return h + "</tbody>\n</table>\n" + kExplanation;
}

// Adds the trainings up by week and writes one row for each week that has any; weeks without
// trainings get no row. The number of trainings is not compared with kByWeekOver here, so choosing
// between this table and the one by training is up to the caller.
std::string WeeksTableHtml(const std::vector<ReportTraining>& trainings)
{
    // The sums are doubles, so they go to Share and DecimalComma as they are and the working time
    // divides into a fraction of a day.
    struct Week {
        int trainings = 0, brokenOff = 0;
        double correct = 0, total = 0, timeouts = 0, work = 0;
        std::vector<int> ms;
        std::string notes;
    };
    std::map<int, Week> weeks;  // by the Monday; trainings without a readable date under the lowest key
    for (const ReportTraining& t : trainings) {
        const TrainingRow& r = *t.row;
        // The floor drops the time of day, so 45000.75 counts as day 45000 before WeekStart finds
        // its week. The map creates a zeroed Week at the first training of a week and keeps the
        // weeks in ascending order, with the undated ones first.
        Week& w = weeks[t.at ? WeekStart(int(std::floor(*t.at))) : std::numeric_limits<int>::min()];
        ++w.trainings;
        w.brokenOff += r.brokenOff;
        // A training without tasks still counts among the trainings, the broken-off ones and the
        // working time, but adds nothing to the answer sums.
        if (r.HasTasks()) {
            w.correct += r.correct;
            w.total += r.total;
            w.timeouts += r.timeouts;
        }
        w.work += r.workSeconds;
        // One vector serves the whole week, and Times reads it after the loop, so the mean and
        // median are not averages of each training's figures.
        CorrectTimes(r, w.ms);
        // Each note is escaped here together with its date, the first ten characters of Minute().
        // The joined text is therefore already HTML and must not be escaped again when it goes
        // into its cell.
        if (!r.note.empty())
            w.notes += (w.notes.empty() ? "" : "; ") + HtmlEscape(r.Minute().substr(0, 10) + ": " + r.note);
    }
    std::string h = "<p class=\"note\">Ponad " + std::to_string(kByWeekOver) +
                    " treningów w okresie: zestawienie tygodniami (od poniedziałku).</p>\n"
                    "<table id=\"weeks-table\" class=\"trainings\">\n<thead><tr><th>Tydzień</th><th>Treningi</th>"
                    "<th>Zadania</th><th>Dobrze [%]</th><th>Po czasie</th><th>Czas [s]</th><th>Czas pracy</th>"
                    "<th>Przerwane</th><th>Uwagi</th></tr></thead>\n<tbody>\n";
    // The reference is not const because Times takes the vector of times by non-const reference.
    for (auto& [monday, w] : weeks) {
        // The lowest key stands for no date at all, so it is tested before DayText or the addition
        // of six days, which gives the Sunday, can see it.
        std::string week = monday == std::numeric_limits<int>::min()
                               ? "data nieczytelna"
                               : DayText(monday) + " – " + DayText(monday + 6);
        // The share comes from the week's sums, so longer trainings weigh more: 9 of 10 and 10 of
        // 30 give 19 of 40, or 47.5, not the mean of 90 and 33.3.
        h += "<tr>" + Cell(week, "text") + Cell(std::to_string(w.trainings)) + Cell(DecimalComma(w.total, 0)) +
             Cell(Share(w.correct, w.total)) + Cell(DecimalComma(w.timeouts, 0)) + Cell(Times(w.ms)) +
             Cell(FormatDuration(w.work / kSecondsPerDay)) + Cell(std::to_string(w.brokenOff)) +
             Cell(w.notes, "text note") + "</tr>\n";
    }
    return h + "</tbody>\n</table>\n" + kExplanation;
}

// Compares the first k trainings that have tasks with the last k, taking them in the order the
// caller gives. With fewer than two such trainings there is nothing to compare and the result is
// empty, heading included.
std::string FirstAndLastHtml(const std::vector<ReportTraining>& trainings)
{
    std::vector<const ReportTraining*> withTasks;
    for (const ReportTraining& t : trainings)
        if (t.row->HasTasks())
            withTasks.push_back(&t);
    // Half the count keeps the two groups from sharing a training, and ten is the most either
    // takes. Seven trainings give k = 3: positions 0 to 2 and 4 to 6, with the middle one left
    // out. Twenty-five give k = 10.
    std::size_t k = std::min<std::size_t>(10, withTasks.size() / 2);
    if (k == 0)
        return "";
    struct Column {
        std::string span;
        double correct = 0, total = 0, timeouts = 0, start = 0, stop = 0, score = 0;
        int attempts = 0, withoutHint = 0;
        std::vector<int> ms;
    };
    // Sums k trainings starting at position from, so from + k must not exceed the size of
    // withTasks. Both calls below keep to that.
    auto sum = [&](std::size_t from) {
        Column c;
        const TrainingRow &first = *withTasks[from]->row, &last = *withTasks[from + k - 1]->row;
        c.span = "nr " + std::to_string(withTasks[from]->number) + "–" + std::to_string(withTasks[from + k - 1]->number) +
                 "<br>" + HtmlEscape(first.date.substr(0, 10)) + " – " + HtmlEscape(last.date.substr(0, 10));
        for (std::size_t i = from; i < from + k; ++i) {
            const TrainingRow& r = *withTasks[i]->row;
            c.correct += r.correct;
            c.total += r.total;
            c.timeouts += r.timeouts;
            c.start += r.levelStart;
            c.stop += r.levelStop;
            c.score += r.score;
            CorrectTimes(r, c.ms);
            // Hints are known only task by task, so this figure has its own base: attempts counts
            // the task rows, not the training's total. A training without task rows adds nothing
            // to either counter.
            for (const TaskRow& task : r.tasks)
                if (IsAttempt(task.verdict)) {
                    ++c.attempts;
                    c.withoutHint += IsCorrect(task.verdict) && task.hint == TaskHint::None;
                }
        }
        return c;
    };
    Column columns[] = {sum(0), sum(withTasks.size() - k)};
    std::string n = std::to_string(k);
    std::string h = "<h2>Pierwsze i ostatnie treningi</h2>\n<table id=\"first-last\" class=\"compare\">\n<thead><tr>"
                    "<th></th><th>Pierwsze " + n + "</th><th>Ostatnie " + n + "</th></tr></thead>\n<tbody>\n";
    // Appends one row to h, calling value once for each column. Both the label and the returned
    // text go in unescaped, so they have to be valid HTML already.
    auto row = [&](const char* what, auto value) {
        h += std::string("<tr><td class=\"text\">") + what + "</td>";
        for (Column& c : columns)
            h += Cell(value(c));
        h += "</tr>\n";
    };
    // k is at least 1 after the early return, so the means below never divide by zero. They are
    // means over trainings, each weighing the same whatever its number of tasks.
    double count = double(k);
    row("Treningi", [](Column& c) { return c.span; });
    row("Zadania", [](Column& c) { return DecimalComma(c.total, 0); });
    row("Dobrze [%]", [](Column& c) { return Share(c.correct, c.total); });
    row("Dobrze bez podpowiedzi [%]", [](Column& c) { return Share(c.withoutHint, c.attempts); });
    row("Po czasie [%]", [](Column& c) { return Share(c.timeouts, c.total); });
    row("Czas dobrych odpowiedzi [s]: średnia / mediana", [](Column& c) { return Times(c.ms); });
    row("Poziom na początku (średnio)", [&](Column& c) { return DecimalComma(c.start / count, 1); });
    row("Poziom na końcu (średnio)", [&](Column& c) { return DecimalComma(c.stop / count, 1); });
    row("Wynik (średnio)", [&](Column& c) { return DecimalComma(c.score / count, 1); });
    return h + "</tbody>\n</table>\n";
}
