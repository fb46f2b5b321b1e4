// What the host makes of a history: the records read (bad lines skipped and named), the CSV
// export, and the report's escaping and chart points.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/CsvExport.h"
#include "host/History.h"
#include "host/ProgressReport.h"
#include "tests/support/TempFolder.h"

namespace {

// Sends JSON lines through ReadHistory and TrainingRows and checks what comes out as typed rows,
// CSV text and report HTML. Rows is the shared path: it writes the text to a file in a temporary
// folder, reads it back and returns the rows, so the tests of figures, exports and report start
// from what a history file would hold. The CSV tests split the export at CRLF, after the three
// bytes of the byte-order mark, and compare lines; the report test searches the page for
// fragments.
std::vector<TrainingRow> Rows(const std::string& lines)
{
    TempFolder temp;
    std::string path = (temp.Path() / "h.jsonl").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadHistory opens it.
    std::ofstream(path) << lines;
    std::vector<nlohmann::json> records;
    std::ostringstream err;
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function returning rows.
    EXPECT_TRUE(ReadHistory(path, records, err));
    return TrainingRows(records);
}

// CzasPracy is a fraction of a day: 0.0013310185 × 86400 is 115 seconds and 0.0000462963 × 86400
// is 4. The texts carry what an export must guard, a leading equals sign, semicolons and quotes,
// and the second record has a Total of 0.
const char* kTwo =
    R"j({"date":"2026-12-31 09:00:00","module":"Nomiga","patient":"=SUM(A1)","LevelStart":1,"LevelStop":3,)j"
    R"j("Correct":7,"Incorrect":0,"Total":7,"TimeExp":0,"Pauses":1,"CzasPracy":0.0013310185,"MeanTime":13.5,)j"
    R"j("Score":100,"UsrBreak":1,"note":"=zmęczona; \"dobrze\""})j"
    "\n"
    R"j({"date":"2027-01-04 10:15:30","module":"Nomiga","patient":"Kowalska; \"Ala\"","LevelStart":100,)j"
    R"j("LevelStop":0,"Total":0,"CzasPracy":0.0000462963,"Score":-55.555557,"UsrBreak":0})j"
    "\n";

TEST(History, LinesThatAreNoRecordAreSkippedAndNamed)
{
    TempFolder temp;
    std::string path = (temp.Path() / "h.jsonl").string();
    std::ofstream(path) << "{\"Total\":1}\n\n{\"Total\":\nnot json\n[1,2]\n{\"Total\":2}";
    std::vector<nlohmann::json> records;
    std::ostringstream err;
    ASSERT_TRUE(ReadHistory(path, records, err));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["Total"], 2);
    EXPECT_EQ(err.str(), "orvanta: " + path + ":3: not a training record, skipped\n" + "orvanta: " + path +
                             ":4: not a training record, skipped\n" + "orvanta: " + path +
                             ":5: not a training record, skipped\n");
    // A missing file counts as an empty history, not a failure. The vector still holds two records
    // from the call above, so this also shows that ReadHistory clears it.
    EXPECT_TRUE(ReadHistory((temp.Path() / "none.jsonl").string(), records, err));
    EXPECT_TRUE(records.empty());
}

TEST(History, NumbersOutOfRangeGiveNoValue)
{
    // 2147483648 is one more than a 32-bit int holds, so it gives 0, as do 1e300, -1e20 and the
    // string "7". A fraction within range is cut, not rounded: 3.7 gives 3.
    std::vector<TrainingRow> rows = Rows(
        R"({"date":"2026-12-31 09:00:00","Total":1e300,"Correct":-1e20,"LevelStart":2147483648,"LevelStop":3.7,)"
        R"("TimeExp":"7","CzasPracy":1e300,"MeanTime":-1e308,"Score":1e38,"UsrBreak":true})"
        "\n");
    ASSERT_EQ(rows.size(), 1u);
    const TrainingRow& r = rows[0];
    EXPECT_EQ((std::vector<int>{r.total, r.correct, r.levelStart, r.levelStop, r.timeouts}),
              (std::vector<int>{0, 0, 0, 3, 0}));
    // 888888 h 53 min 20 s is 3,200,000,000 seconds, where longer durations stop.
    EXPECT_EQ(FormatDuration(1e300), "888888:53:20");  // the most a duration shows
    // Whatever the record says, the report and the export are made.
    EXPECT_NE(ProgressReportHtml({"x", "y", {}}, rows).find("</html>"), std::string::npos);
    EXPECT_NE(TrainingsCsv(rows).find("2026-12-31 09:00"), std::string::npos);
}

TEST(Csv, PolishSpreadsheetForm)
{
    std::string csv = TrainingsCsv(Rows(kTwo));
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<std::string> lines;
    std::size_t start = 3;
    // Text after the last CRLF is not collected, so a count of three also proves that the final
    // row is terminated.
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(csv.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u);
    // rfind from position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(lines[0].rfind("Data;Moduł;Pacjent;Poziom na początku;Poziom na końcu;", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(";MeanTime: czas dobrych odpowiedzi przez liczbę odpowiedzi w czasie [s];"), std::string::npos);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 16), ";Przerwany;Uwagi");
    // The apostrophe before the equals sign makes a spreadsheet take the cell as text, not as a
    // formula. The note also has a semicolon and quotes, so the whole field is quoted and its
    // inner quotes doubled, with the apostrophe inside. Decimals use a comma, as in 13,5.
    EXPECT_EQ(lines[1], "2026-12-31 09:00;Nomiga;'=SUM(A1);1;3;7;0;7;100;0;1;0;115;0;13,5;0;0;100;tak;"
                        "\"'=zmęczona; \"\"dobrze\"\"\"");
    // Broken off before its first task: no levels, share, answer times or score, only counts.
    EXPECT_EQ(lines[2], "2027-01-04 10:15;Nomiga;\"Kowalska; \"\"Ala\"\"\";;;0;0;0;;0;0;0;4;0;;;;;nie;");
}

TEST(Report, NamesEscapedAndOnePointATrainingWithTasks)
{
    std::string html = ProgressReportHtml({"<script>alert(1)</script> & co", "2027-01-05 12:00", {}}, Rows(kTwo));
    // First and last match are the same place, so the name adds no second script tag.
    EXPECT_EQ(html.find("<script"), html.rfind("<script"));  // the page's own alone
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; co"), std::string::npos);
    EXPECT_NE(html.find("<dd id=\"period\">2026-12-31 – 2027-01-04</dd>"), std::string::npos);
    EXPECT_NE(html.find("<dd>0:01:59</dd>"), std::string::npos);  // 1:55 and 0:04
    // The records have no task rows: the answer-time chart has nothing (the record's MeanTime is
    // no mean of the answers' times and is not drawn).
    for (auto [chart, expected] : {std::pair{"chart-correct", 1u}, {"chart-answer-time", 0u}, {"chart-timeouts", 1u}}) {
        std::size_t at = html.find(std::string("id=\"") + chart + "\"");
        ASSERT_NE(at, std::string::npos) << chart;
        // The text is cut at the chart's closing tag, or the points of the charts after it would
        // be counted too.
        std::string svg = html.substr(at, html.find("</svg>", at) - at);
        std::size_t points = 0;
        // The search text has no closing quote, so it also finds points that carry further class
        // names.
        for (std::size_t p = 0; (p = svg.find("class=\"point", p)) != std::string::npos; ++p)
            ++points;
        EXPECT_EQ(points, expected) << chart;  // the training without a task is in the table only
    }
    EXPECT_EQ(ProgressReportHtml({"", "x", {}}, {}).find("<svg"), std::string::npos);
}

} // namespace

namespace {

// Quoting is not looked at: a CRLF inside a quoted field would split the row in two.
std::vector<std::string> CsvLines(const std::string& csv)
{
    std::vector<std::string> lines;
    std::size_t start = 3;  // after the byte-order mark
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(csv.substr(start, end - start));
    return lines;
}

} // namespace

// The Trening column is the training's place in the whole history. The oldest one has no tasks and
// gives no rows but still takes place 1, so the first row shows 2.
TEST(Csv, TasksOneRowATaskWithItsTrainingsPlace)
{
    auto task = [](const char* rest) {
        return std::string(R"({"number":1,"block":0,"level":3,"categorySet":0,"setName":"","word":"kot",)") + rest +
               "}";
    };
    std::string history =
        R"({"date":"2026-12-31 09:00:00","Total":0})" "\n"  // older, without tasks: no rows
        R"({"date":"2027-01-02 10:00:00","Total":3,"tasks":[)" +
        task(R"("kind":"naming","hint":"none","plays":1,"verdict":"correct","answerMs":2300,"drawnAt":"2027-01-02 10:00:05")") + "," +
        task(R"("kind":"repetition","hint":"first-letter","plays":3,"verdict":"wrong","answerMs":12345,"drawnAt":"2027-01-02 10:00:20")") + "," +
        task(R"("kind":"association","hint":"first-syllable","plays":0,"verdict":"late","answerMs":61000,"drawnAt":"2027-01-02 10:01:30")") + "," +
        task(R"("kind":"declension","hint":"caption","plays":2,"verdict":"timed-out","answerMs":0,"drawnAt":"2027-01-02 10:02:40")") + "," +
        task(R"("kind":"naming","hint":"none","plays":1,"verdict":"skipped","answerMs":-1,"drawnAt":"2027-01-02 10:03:00")") + "]}\n" +
        R"({"date":"2027-01-03 10:00:00","Total":0,"tasks":[{"number":1,"block":20,"level":0,"categorySet":4,)"
        R"("setName":"Dom","word":"=stół; \"duży\"","kind":"naming","hint":"none","plays":0,)"
        R"("verdict":"broken-off","answerMs":-1,"drawnAt":"2027-01-03 10:00:02"}]})" "\n";
    std::vector<std::string> lines = CsvLines(TasksCsv(Rows(history)));
    // Milliseconds become seconds without trailing zeros: 2300 gives 2,3 and 61000 gives 61. An
    // answerMs of 0 is a value and is printed, while -1 leaves the field empty. Late and timed-out
    // share one wording. Level 0, in the task from a category set, is left blank.
    const std::vector<std::string> expected = {
        "Data;Trening;Poziom;Zestaw;Słowo;Zadanie;Podpowiedź;Odsłuchania;Ocena;Czas odpowiedzi [s]",
        "2027-01-02 10:00:05;2;3;;kot;nazywanie;brak;1;dobrze;2,3",
        "2027-01-02 10:00:20;2;3;;kot;powtarzanie;pierwsza litera;3;źle;12,345",
        "2027-01-02 10:01:30;2;3;;kot;skojarzenie;pierwsza sylaba;0;po czasie;61",
        "2027-01-02 10:02:40;2;3;;kot;odmiana;podpis;2;po czasie;0",
        "2027-01-02 10:03:00;2;3;;kot;nazywanie;brak;1;pominięte;",
        "2027-01-03 10:00:02;3;;Dom;\"'=stół; \"\"duży\"\"\";nazywanie;brak;0;przerwane;",
    };
    EXPECT_EQ(lines, expected);
}
