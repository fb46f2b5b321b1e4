// The report's four charts, a point a training with tasks or, over a long period, a week.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "host/ProgressReport.h"
#include "host/ReportChart.h"
#include "host/ReportParts.h"
#include "host/ReportPeriod.h"
#include "host/SettingsChanges.h"
#include "host/TaskStats.h"

namespace {

// The trainings of one point.
struct Bucket {
    // In days on the date axis: a training's own place within its day, or for a week the middle of
    // it, its first day plus 3.5.
    double at = 0;
    std::string label;
    // In date order and never empty once Buckets() returns, which Mean() and rows.back() rely on.
    // The rows belong to the caller.
    std::vector<const TrainingRow*> rows;
};

// Where each training with a readable date lies on the date axis: on its day, the trainings of
// a day spread evenly over it in the order of their times (several trainings a day, or a day's
// trainings recorded within the same minute, stay apart).
std::unordered_map<const ReportTraining*, double> Placed(const std::vector<ReportTraining>& trainings)
{
    // A training without a readable date gets no place, so it yields neither a point nor a mark.
    // The keys are addresses of the caller's elements, so that vector must not grow or move while
    // the map is in use.
    std::vector<const ReportTraining*> dated;
    for (const ReportTraining& t : trainings)
        if (t.at)
            dated.push_back(&t);
    // Stable, so trainings with the same time keep their order in the history.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const ReportTraining* a, const ReportTraining* b) { return *a->at < *b->at; });
    std::unordered_map<const ReportTraining*, double> placed;
    for (std::size_t i = 0, end; i < dated.size(); i = end) {
        double day = std::floor(*dated[i]->at);
        for (end = i; end < dated.size() && std::floor(*dated[end]->at) == day; ++end) {
        }
        // Three trainings on day 100 land at 100.17, 100.5 and 100.83, a lone one at 100.5. None
        // reaches 101, so the floor of a place still gives its day. Trainings without tasks take a
        // share too, because a settings mark may stand on them.
        for (std::size_t k = i; k < end; ++k)
            placed[dated[k]] = day + (double(k - i) + 0.5) / double(end - i);
    }
    return placed;
}

std::vector<Bucket> Buckets(const std::vector<ReportTraining>& trainings,
                            const std::unordered_map<const ReportTraining*, double>& placed, bool byWeek)
{
    std::vector<std::pair<double, const ReportTraining*>> charted;
    for (const ReportTraining& t : trainings)
        if (auto at = placed.find(&t); at != placed.end() && t.row->HasTasks())
            charted.push_back({at->second, &t});
    // The places are all different, so a plain sort gives one definite order.
    std::sort(charted.begin(), charted.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Bucket> buckets;
    for (const auto& [at, t] : charted) {
        if (!byWeek) {
            // The number counts from the start of the whole history, not of the period.
            buckets.push_back({at, std::to_string(t->number) + ". " + HtmlEscape(t->row->Minute()), {t->row}});
            continue;
        }
        int week = WeekStart(int(std::floor(at)));
        // The input is sorted, so a week's trainings come in one run and comparing with the last
        // bucket is enough. A whole number plus 3.5 is exact in a double, which makes the
        // inequality reliable. A week without charted trainings gets no bucket.
        if (buckets.empty() || buckets.back().at != week + 3.5)
            buckets.push_back({week + 3.5, "tydzień od " + DayText(week), {}});
        buckets.back().rows.push_back(t->row);
    }
    return buckets;
}

template <class F>
double Mean(const Bucket& b, F value)
{
    // Each training weighs the same, however many tasks it had. An empty bucket would divide by
    // zero.
    double sum = 0;
    for (const TrainingRow* r : b.rows)
        sum += value(*r);
    return sum / double(b.rows.size());
}

double Highest(const std::vector<ChartSeries>& series)
{
    // Missing values are skipped, and with no values at all the result is 0; the callers set their
    // own lower limit for the axis.
    double top = 0;
    for (const ChartSeries& s : series)
        for (const std::optional<double>& v : s.values)
            if (v)
                top = std::max(top, *v);
    return top;
}

} // namespace

std::string ChartsHtml(const std::vector<ReportTraining>& trainings, const std::vector<SettingsChange>& changes,
                       bool byWeek)
{
    std::unordered_map<const ReportTraining*, double> placed = Placed(trainings);
    std::vector<Bucket> buckets = Buckets(trainings, placed, byWeek);
    std::string h = "<h2>Wykresy</h2>\n";
    // Must come before points.front() and points.back() below, which need at least one point.
    if (buckets.empty())
        return h + "<p class=\"note\">W tym okresie nie ma treningu z zadaniami.</p>\n";

    // Every series gets exactly one entry a bucket, empty if need be, so entry i of a series
    // belongs to point i.
    std::vector<ChartPoint> points;
    ChartSeries correct{"dobrze", "a", {}}, up{"próg wyższy", "up", {}}, down{"próg niższy", "down", {}};
    ChartSeries start{"na początku", "a", {}}, stop{"na końcu", "b", {}};
    ChartSeries mean{"średnia", "a", {}}, median{"mediana", "b", {}}, timeouts{"po czasie", "a", {}};
    for (const Bucket& b : buckets) {
        points.push_back({b.at, b.label});
        double right = 0, all = 0;
        std::vector<int> ms;
        for (const TrainingRow* r : b.rows) {
            right += r->correct;
            all += r->total;
            CorrectTimes(*r, ms);
        }
        // Pooled over the tasks, not averaged over trainings: 8 of 10 and 10 of 40 give 18 of 50,
        // 36%, where the mean of 80% and 25% would be 52.5%. The division relies on Buckets()
        // taking only trainings with tasks.
        correct.values.push_back(std::clamp(100.0 * right / all, 0.0, 100.0));
        // A week shows the thresholds of its latest training; they are not averaged.
        std::optional<Thresholds> t = ThresholdsOf(*b.rows.back());
        up.values.push_back(t ? std::optional<double>(t->up) : std::nullopt);
        down.values.push_back(t ? std::optional<double>(t->down) : std::nullopt);
        // Clamped before averaging, so that one absurd record cannot stretch the axis for all the
        // others.
        start.values.push_back(Mean(b, [](const TrainingRow& r) { return std::clamp(r.levelStart, 0, 1000); }));
        stop.values.push_back(Mean(b, [](const TrainingRow& r) { return std::clamp(r.levelStop, 0, 1000); }));
        AnswerTimes times = TimesOf(ms);
        // Without a recorded time the value stays empty, since a zero would read as an instant
        // answer.
        mean.values.push_back(times.count ? std::optional<double>(times.mean) : std::nullopt);
        median.values.push_back(times.count ? std::optional<double>(times.median) : std::nullopt);
        timeouts.values.push_back(Mean(b, [](const TrainingRow& r) { return std::clamp(r.timeouts, 0, 10000); }));
    }
    // The days from the first point's to the last one's (for weeks: from Monday to Sunday).
    int from = int(std::floor(points.front().at)), to = int(std::floor(points.back().at)) + 1;
    // The end is exclusive. With weeks starting on days 700 and 714, the points at 703.5 and 717.5
    // give 700 to 721.
    if (byWeek) {
        from = WeekStart(from);
        to = WeekStart(to - 1) + 7;
    }
    std::vector<ChartMark> marks;
    // A change may belong to a training without tasks and so lie outside the charted days; it then
    // gets no mark but stays in the list of changes. Marks keep their exact day even when the
    // points are weeks.
    for (const SettingsChange& c : changes)
        if (auto at = placed.find(c.training); at != placed.end() && at->second >= from && at->second < to)
            marks.push_back({at->second, c.number});

    std::string of = byWeek ? " (średnie tygodni)" : "";
    ChartSpec correctChart{"chart-correct", "Odsetek poprawnych odpowiedzi" + of, "%", 100, false, false, true,
                           {correct}, {up, down}};
    ChartSpec levelChart{"chart-levels", "Poziom na początku i na końcu treningu" + of, "",
                         std::max(1.0, Highest({start, stop})) + 1, false, !byWeek, false, {start, stop}, {}};
    // A tenth of headroom above the highest value: 5 s gives an axis to 5.5.
    ChartSpec timeChart{"chart-answer-time", "Czas dobrych odpowiedzi [s]" + of, "",
                        std::clamp(Highest({mean, median}) * 1.1, 1.0, 3600.0), false, false, true, {mean, median}, {}};
    ChartSpec timeoutChart{"chart-timeouts", "Odpowiedzi po czasie" + of, "", std::max(1.0, Highest({timeouts})),
                           true, !byWeek, true, {timeouts}, {}};
    h += "<div class=\"charts\">\n";
    for (const ChartSpec* chart : {&correctChart, &levelChart, &timeChart, &timeoutChart})
        h += ChartSvg(*chart, points, marks, from, to);
    h += "</div>\n<p class=\"note\">Punkty według dnia treningu";
    h += byWeek ? "; jeden punkt to tydzień treningów." : ".";
    h += " Czas dobrych odpowiedzi: od otwarcia odpowiedzi do oceny, bez pauz, z zapisu zadań (starsze treningi "
         "go nie mają). Treningi bez zadań (przerwane od razu) są tylko w tabeli.";
    if (!marks.empty())
        h += " Pionowe kreski: zmiany ustawień (lista „Zmiany ustawień”).";
    return h + "</p>\n";
}

std::string ChangesListHtml(const std::vector<SettingsChange>& changes)
{
    if (changes.empty())
        return "";
    std::string h = "<h3 id=\"changes-heading\">Zmiany ustawień</h3>\n<p class=\"note\">Co terapeuta zmienił przed "
                    "treningiem; na wykresach zaznaczone numerem.</p>\n<ol id=\"changes\" class=\"changes\">\n";
    for (const SettingsChange& c : changes) {
        std::string what;
        for (const std::string& w : c.what)
            what += (what.empty() ? "" : "; ") + HtmlEscape(w);
        // The explicit value makes the item's number the one on the chart's mark.
        h += "<li value=\"" + std::to_string(c.number) + "\">" + HtmlEscape(c.training->row->date.substr(0, 10)) +
             " (nr " + std::to_string(c.training->number) + "): " + what + "</li>\n";
    }
    return h + "</ol>\n";
}
