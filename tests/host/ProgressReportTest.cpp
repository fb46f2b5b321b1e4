// The progress report's page: its period, its sections by the size of the period, what a training
// without tasks shows, the marks of changed settings, and texts from outside kept as text.
#include <gtest/gtest.h>

#include "host/ProgressReport.h"
#include "host/ReportPeriod.h"
#include "tests/host/ReportRows.h"

namespace {

using namespace reportrows;
using V = TaskVerdict;

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size())
        ++n;
    return n;
}

// The part of the page from `start` to the next `end`.
std::string Part(const std::string& html, const std::string& start, const std::string& end)
{
    std::size_t at = html.find(start);
    return at == std::string::npos ? "" : html.substr(at, html.find(end, at) - at);
}

std::string Points(const std::string& html, const char* chart)
{
    return Part(html, std::string("id=\"") + chart + "\"", "</svg>");
}

// `count` trainings of two tasks, two a day from 2027-01-04.
std::vector<TrainingRow> Days(int count)
{
    std::vector<TrainingRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(Training(DayText(*DayOf("2027-01-04") + i / 2) + (i % 2 ? " 15:00:00" : " 09:00:00"),
                                {Task("kot", V::Correct), Task("pies", i % 3 ? V::Correct : V::Wrong)}));
    return rows;
}

TEST(ProgressReport, ATrainingPerPointUpToTheLimitThenAWeek)
{
    struct Case {
        int trainings;
        bool byWeek;
        std::size_t points;
    };
    // 201 trainings, two a day from a Monday: 101 days, 15 weeks.
    const Case cases[] = {{1, false, 1}, {kByWeekOver, false, std::size_t(kByWeekOver)}, {kByWeekOver + 1, true, 15}};
    for (const Case& c : cases) {
        std::string html = ProgressReportHtml({"Ala", "x", {}}, Days(c.trainings));
        SCOPED_TRACE(c.trainings);
        EXPECT_EQ(html.find("id=\"weeks-table\"") != std::string::npos, c.byWeek);
        EXPECT_EQ(html.find("id=\"trainings-table\"") != std::string::npos, !c.byWeek);
        EXPECT_EQ(Count(Points(html, "chart-correct"), "class=\"point"), c.points);
        EXPECT_EQ(Count(Points(html, "chart-answer-time"), "class=\"point"), 2 * c.points);  // mean and median
        EXPECT_EQ(Count(Points(html, "chart-correct"), "class=\"average\""), c.points > 20 ? 1u : 0u);
    }
    // The weeks of the table: Monday to Sunday, four trainings on the first of 2027.
    std::string weeks = Part(ProgressReportHtml({"Ala", "x", {}}, Days(kByWeekOver + 1)), "id=\"weeks-table\"", "</table>");
    EXPECT_NE(weeks.find("<tr><td class=\"text\">2027-01-04 – 2027-01-10</td><td>14</td><td>28</td>"), std::string::npos);
    EXPECT_EQ(Count(weeks, "<tr>"), 16u);
}

TEST(ProgressReport, PeriodNumberedAsTheWholeHistory)
{
    std::vector<TrainingRow> rows = Days(10);  // 4 to 8 January
    std::string html = ProgressReportHtml({"Ala", "x", {"2027-01-05", "2027-01-06"}}, rows);
    EXPECT_NE(html.find("<dd id=\"period\">2027-01-05 – 2027-01-06</dd>"), std::string::npos);
    EXPECT_NE(html.find("<dd id=\"trainings\">4</dd>"), std::string::npos);
    EXPECT_NE(html.find("<dt>W całej historii</dt><dd>10</dd>"), std::string::npos);
    std::string table = Part(html, "id=\"trainings-table\"", "</table>");
    for (int number = 3; number <= 6; ++number)
        EXPECT_NE(table.find("<tr><td>" + std::to_string(number) + "</td>"), std::string::npos) << number;
    EXPECT_EQ(Count(table, "<tr><td>"), 4u);
    // The first and the last trainings side by side: the first ten and the last ten of 25.
    std::string compare = Part(ProgressReportHtml({"Ala", "x", {}}, Days(25)), "id=\"first-last\"", "</table>");
    EXPECT_NE(compare.find("<td>nr 1–10<br>"), std::string::npos);
    EXPECT_NE(compare.find("<td>nr 16–25<br>"), std::string::npos);
}

TEST(ProgressReport, ATrainingBrokenOffBeforeItsFirstTaskShowsNoPlaceholders)
{
    std::vector<TrainingRow> rows = {Training("2027-01-04 09:00:00", {Task("kot", V::Correct)}),
                                     Training("2027-01-04 10:00:00", {Task("kot", V::BrokenOff)})};
    rows[1].score = -55.5;
    std::string html = ProgressReportHtml({"Ala", "x", {}}, rows);
    std::string row = Part(html, "<tr><td>2</td>", "</tr>");
    EXPECT_EQ(row, "<tr><td>2</td><td class=\"text\">2027-01-04 10:00</td><td></td><td></td><td></td><td></td>"
                   "<td>0</td><td>0:01:00</td><td></td><td>nie</td><td class=\"text note\"></td>");
    EXPECT_EQ(html.find("100–0"), std::string::npos);
    EXPECT_EQ(Count(Points(html, "chart-levels"), "class=\"point"), 2u);  // the other training only
}

TEST(ProgressReport, ChangedSettingsMarkedAndListed)
{
    std::vector<TrainingRow> rows = Days(3);
    rows[2].settings = Settings("samodzielny");
    rows[2].tasks[0].level = 5;
    std::string html = ProgressReportHtml({"Ala", "x", {}}, rows);
    EXPECT_NE(html.find("<li value=\"1\">2027-01-05 (nr 3): poziom ustawiony ręcznie: 3 → 5; tryb pracy: nadzorowany "
                        "→ samodzielny</li>"),
              std::string::npos);
    for (const char* chart : {"chart-correct", "chart-levels", "chart-answer-time", "chart-timeouts"})
        EXPECT_EQ(Count(Points(html, chart), "<line class=\"change\""), 1u) << chart;
    // The thresholds of the trainings on the chart of correct answers.
    EXPECT_NE(Points(html, "chart-correct").find("<polyline class=\"guide up\" points=\"38.0,44.4 "), std::string::npos);
}

TEST(ProgressReport, EachRecordedAttemptHasItsAnswerInsideThePage)
{
    std::vector<TrainingRow> rows = {
        Training("2027-01-04 09:00:00", {Task("kot", V::Correct), Task("pies", V::Skipped), Task("kot", V::Wrong)}),
        Training("2027-01-05 09:00:00", {Task("pies", V::TimedOut)}),
        Training("2027-01-05 09:00:00", {Task("pies", V::Correct)})};  // the same moment, unrecorded
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].uid = "u" + std::to_string(i);
    ReportRecordings recordings;
    recordings.files = {{{"u0", 1}, std::string("Ogg\0\xff", 5)},
                        {{"u0", 2}, "skipped: no attempt"},
                        {{"u0", 3}, "kot again"},
                        {{"u1", 1}, "pies"}};
    recordings.total = recordings.files.size();
    std::string table = Part(ProgressReportHtml({"Ala", "x", {}, &recordings}, rows), "id=\"words-table\"", "</table>");
    EXPECT_NE(table.find("<th>Nagrania</th>"), std::string::npos);
    EXPECT_EQ(Count(table, "<audio class=\"answer\""), 3u);
    // The word's attempts in their order, each with its training and task, the sound as base64.
    std::string kot = Part(table, "data-v=\"kot\"", "</tr>");
    EXPECT_LT(kot.find("title=\"2027-01-04 09:00, zadanie 1\" src=\"data:audio/ogg;base64,T2dnAP8=\""),
              kot.find("title=\"2027-01-04 09:00, zadanie 3\""));
    EXPECT_EQ(Count(Part(table, "data-v=\"pies\"", "</tr>"), "<audio"), 1u);

    // More than the page takes: it says how many it holds of how many; none at all: no column.
    recordings.total = 250;
    std::string html = ProgressReportHtml({"Ala", "x", {}, &recordings}, rows);
    EXPECT_NE(html.find("W raporcie jest 4 ostatnich z 250 nagrań tego okresu"), std::string::npos);
    EXPECT_NE(html.find("media-src data:"), std::string::npos);
    html = ProgressReportHtml({"Ala", "x", {}}, rows);
    EXPECT_EQ(html.find("Nagrania"), std::string::npos);
}

TEST(ProgressReport, TextsFromOutsideStayText)
{
    std::string word = "\"><script>alert(1)</script>", note = "</td><img src=x onerror=alert(2)>";
    std::vector<TrainingRow> rows = {Training("2027-01-04 09:00:00", {Task(word, V::Wrong), Task(word, V::Wrong)})};
    rows[0].note = note;
    rows[0].settings.push_back({"<b>", {"</li><script>x</script>"}});
    std::string name = "\"; } </style><script>alert(3)</script> \\ Żółć";
    std::string html = ProgressReportHtml({name, "x", {}}, rows);
    EXPECT_EQ(Count(html, "<script"), 1u);  // the page's own, at its end
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_EQ(Count(html, "</style>"), 1u);
    EXPECT_NE(html.find("<td class=\"text\" data-v=\"&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">"),
              std::string::npos);
    EXPECT_NE(html.find("<li>&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt; "), std::string::npos);  // to go over
    EXPECT_NE(html.find("<td class=\"text note\">&lt;/td&gt;&lt;img src=x onerror=alert(2)&gt;</td>"), std::string::npos);
    // The name on every printed page, as a CSS string that nothing in it can end.
    EXPECT_NE(html.find("@top-left { content: \"Postępy\\3a  \\22 \\3b  \\7d  \\3c \\2f style\\3e \\3c script\\3e "
                        "alert\\28 3\\29 \\3c \\2f script\\3e  \\5c  Żółć\";"),
              std::string::npos);
    EXPECT_NE(html.find("<dd id=\"patient\">&quot;; } &lt;/style&gt;&lt;script&gt;alert(3)&lt;/script&gt; \\ Żółć</dd>"),
              std::string::npos);
}

} // namespace
