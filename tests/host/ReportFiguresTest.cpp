// The figures behind the progress report: words counted attempt by attempt, answer times, what
// changed between two trainings, the period's days, and the axes of a chart.
#include <gtest/gtest.h>

#include "host/ReportChart.h"
#include "host/ReportPeriod.h"
#include "host/SettingsChanges.h"
#include "host/TaskStats.h"
#include "tests/host/ReportRows.h"

namespace {

using namespace reportrows;
using V = TaskVerdict;
using H = TaskHint;

// Computes the report's figures from trainings built in code and compares them with results worked
// out by hand: tallies and times per word, kind and set, changes of settings, day numbers, and the
// SVG of a chart. The reportrows helpers supply the rows, so no history file is read. Trainings
// are passed oldest first, because last marks, trends and changes depend on their order. Days are
// counted from 1970-01-01 with the time of day as a fraction, and the chart tests use the same
// numbers for points and axis ends.
TEST(TaskStats, WordsCountedAttemptByAttempt)
{
    TrainingRow first = Training("2027-01-04 10:00:00", {Task("kot", V::Correct, H::None, 2000),
                                                         Task("pies", V::Wrong), Task("dom", V::Correct),
                                                         Task("ryba", V::Skipped), Task("kot", V::Correct, H::None, 4000)});
    TrainingRow second = Training("2027-01-05 10:00:00",
                                  {Task("pies", V::Correct, H::FirstLetter, 3000), Task("dom", V::Late, H::None, 9000),
                                   Task("pies", V::Wrong), Task("kot", V::Correct, H::None, 3000),
                                   Task("ryba", V::BrokenOff), Task("pies", V::TimedOut), Task("dom", V::Correct),
                                   Task("dom", V::Correct)});
    std::vector<WordStats> words = WordsOf({&first, &second});

    // lastThree runs from older to newer, so the first wrong answer to "pies" has already dropped
    // out. A late answer counts as correct but has a mark of its own, which is why "dom" is right
    // four times out of four and still not mastered. Its mean of 3.75 is 15 seconds over four
    // answers, the late 9 seconds included. "kot", with three attempts, has no trend; the words
    // with four have one.
    struct Expected {
        const char* word;
        int attempts, correct, withoutHint, failed;
        double meanSeconds;
        std::vector<Mark> lastThree;
        std::optional<int> trend;
        bool review, mastered;
    };
    // The most often failed first; a word only skipped or broken off is no word tried.
    const Expected expected[] = {
        {"pies", 4, 1, 0, 3, 3.0, {Mark::WithHint, Mark::Wrong, Mark::TimedOut}, -1, true, false},
        {"dom", 4, 4, 4, 0, 3.75, {Mark::Late, Mark::Correct, Mark::Correct}, 1, false, false},
        {"kot", 3, 3, 3, 0, 3.0, {Mark::Correct, Mark::Correct, Mark::Correct}, std::nullopt, false, true},
    };
    ASSERT_EQ(words.size(), std::size(expected));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordStats& w = words[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.word);
        EXPECT_EQ(w.word, e.word);
        EXPECT_EQ((std::vector<int>{w.attempts, w.correct, w.correctWithoutHint, w.failed}),
                  (std::vector<int>{e.attempts, e.correct, e.withoutHint, e.failed}));
        EXPECT_DOUBLE_EQ(w.times.mean, e.meanSeconds);
        EXPECT_EQ(w.lastThree, e.lastThree);
        EXPECT_EQ(w.trend, e.trend);
        EXPECT_EQ(w.review, e.review);
        EXPECT_EQ(w.mastered, e.mastered);
    }

    std::vector<NamedTally> kinds = ByKind({&first, &second});
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].name, "nazywanie");
    // The two trainings hold 13 tasks. Without the skipped and the broken-off one, 11 are
    // attempts, and 1 + 4 + 3 of them are correct.
    EXPECT_EQ((std::pair{kinds[0].tally.attempts, kinds[0].tally.correct}), (std::pair{11, 8}));
    EXPECT_TRUE(BySet({&first, &second}).empty());  // no category-set work
}

TEST(TaskStats, MeanAndMedianOfTheCorrectAnswersTimes)
{
    struct Case {
        std::vector<int> ms;
        int count;
        double mean, median;
    };
    // With an even count the median is the mean of the middle two: 2000 and 3000 ms give 2.5 s.
    // The last case separates the two figures, as one slow answer lifts the mean to 3 and leaves
    // the median at 1. No times at all give zeros, not a division by zero.
    const Case cases[] = {
        {{}, 0, 0, 0}, {{3000, 1000, 2000}, 3, 2, 2}, {{4000, 1000, 2000, 3000}, 4, 2.5, 2.5}, {{1000, 1000, 7000}, 3, 3, 1}};
    for (Case c : cases) {
        AnswerTimes t = TimesOf(c.ms);
        EXPECT_EQ(t.count, c.count);
        EXPECT_DOUBLE_EQ(t.mean, c.mean);
        EXPECT_DOUBLE_EQ(t.median, c.median);
    }
    // A training's correct answers only: late ones too, wrong ones and those without a time not.
    TrainingRow r = Training("2027-01-04 10:00:00", {Task("a", V::Correct, H::None, 1000), Task("b", V::Late, H::None, 5000),
                                                     Task("c", V::Wrong, H::None, 100), Task("d", V::Skipped)});
    std::vector<int> ms;
    CorrectTimes(r, ms);
    // The wrong answer does have a time, 100 ms, so it is left out for its verdict and not for
    // want of a time.
    EXPECT_EQ(ms, (std::vector<int>{1000, 5000}));
}

TEST(TaskStats, CategorySetsInTheirOrder)
{
    // The tasks run through sets 4, 1 and 4. BySet merges the two visits to Dom and orders by set
    // number, so Ludzie comes first, which neither the alphabet nor the order of work would give.
    // SetsOf keeps the order of work and names Dom twice.
    TaskRow dom = Task("dom", V::Correct), kot = Task("kot", V::Wrong), auto_ = Task("auto", V::Correct);
    dom.categorySet = 4;
    dom.setName = "Dom";
    kot.categorySet = 1;
    kot.setName = "Ludzie";
    auto_.categorySet = 4;
    auto_.setName = "Dom";
    TrainingRow r = Training("2027-01-04 10:00:00", {dom, kot, auto_}, Settings("nadzorowany", "", true));
    std::vector<NamedTally> sets = BySet({&r});
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].name, "Ludzie");
    EXPECT_EQ(sets[1].name, "Dom");
    EXPECT_DOUBLE_EQ(sets[1].tally.Share(), 100);
    EXPECT_EQ(SetsOf(r), "Dom → Ludzie → Dom");
    EXPECT_TRUE(InSets(r));
}

TEST(SettingsChanges, WhatTheTherapistChangedBetweenTwoTrainings)
{
    // Each training has a single task, so its level is the one the training starts at.
    auto trainingAt = [](int firstLevel, std::vector<SettingsGroup> settings) {
        TaskRow t = Task("kot", V::Correct);
        t.level = firstLevel;
        return Training("2027-01-04 10:00:00", {t}, std::move(settings));
    };
    struct Case {
        const char* what;
        TrainingRow before, after;
        std::vector<std::string> changes;
    };
    // Each change gives one line, mode before hints, and an empty hint setting is shown as "brak".
    // Moving into sets takes the level from 3 to 0 but gives only the line about sets, since that
    // drop is no level set by hand.
    const Case cases[] = {
        {"nothing", trainingAt(3, Settings()), trainingAt(3, Settings()), {}},
        // The page carries the level the training before ended on (3): a first task at 7 was set by hand.
        {"level", trainingAt(3, Settings()), trainingAt(7, Settings()), {"poziom ustawiony ręcznie: 3 → 7"}},
        {"mode and hints", trainingAt(3, Settings("nadzorowany", "pierwsza litera")),
         trainingAt(3, Settings("samodzielny", "")),
         {"tryb pracy: nadzorowany → samodzielny", "podpowiedzi: pierwsza litera → brak"}},
        {"into sets", trainingAt(3, Settings()), trainingAt(0, Settings("nadzorowany", "", true)),
         {"zestawy: nie → tak"}},
        {"thresholds are no such change", trainingAt(3, Settings()),
         trainingAt(3, Settings("nadzorowany", "", false, 3, 90, 70)), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsChanged(c.before, c.after), c.changes) << c.what;

    // Without the settings the level the training before ended on is its last task's.
    TrainingRow older = trainingAt(3, {}), after = trainingAt(5, {});
    // levelStop is 4 while the only task is at 3, so the expected "4 → 5" shows which of the two
    // is used.
    older.levelStop = 4;
    EXPECT_EQ(SettingsChanged(older, after), (std::vector<std::string>{"poziom ustawiony ręcznie: 4 → 5"}));
    EXPECT_EQ(ThresholdsOf(trainingAt(3, Settings("nadzorowany", "", false, 3, 90, 70)))->up, 90);
    // A training without settings has no thresholds, so a caller must test the result before
    // reading from it.
    EXPECT_FALSE(ThresholdsOf(older));
}

TEST(ReportPeriod, Days)
{
    struct Case {
        const char* text;
        std::optional<int> day;
    };
    // From 1970 to 2027 there are 57 × 365 days and 14 leap days, 20819 in all; three more reach 4
    // January. Text after the date is ignored, but month and day need two digits and the day must
    // exist: 2023 has no 29 February.
    const Case cases[] = {{"1970-01-01", 0},         {"2027-01-04 10:00:00", 20822}, {"2024-02-29", 19782},
                          {"2023-02-29", std::nullopt}, {"2027-13-01", std::nullopt}, {"2027-1-04", std::nullopt},
                          {"", std::nullopt},           {"2027-01-0", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(DayOf(c.text), c.day) << c.text;
    EXPECT_EQ(DayText(20822), "2027-01-04");
    EXPECT_EQ(WeekStart(*DayOf("2027-01-10")), *DayOf("2027-01-04"));  // Sunday: the Monday before
    EXPECT_EQ(WeekStart(*DayOf("2027-01-04")), *DayOf("2027-01-04"));
    // 18 of 24 hours is 0.75 of a day.
    EXPECT_DOUBLE_EQ(*DayAndTimeOf("2027-01-04 18:00:00"), 20822.75);
    // An hour that cannot be read falls back to the start of the day, so the training keeps its
    // place by date.
    EXPECT_DOUBLE_EQ(*DayAndTimeOf("2027-01-04 99:00:00"), 20822);
    // Where the target month is too short, its last day is taken: three months before 31 December
    // would be 31 September, so it is the 30th. The first case stays in one year, the last crosses
    // into the year before.
    for (auto [today, back] : {std::pair{"2026-12-31", "2026-09-30"}, std::pair{"2027-05-31", "2027-02-28"},
                               std::pair{"2027-01-15", "2026-10-15"}})
        EXPECT_EQ(DayText(MonthsBefore(*DayOf(today), 3)), back) << today;

    ReportPeriod september{"2026-09-01", "2026-09-30"};
    // The end date is inclusive and covers its whole day, up to the last second.
    EXPECT_TRUE(september.Contains("2026-09-30 23:59:59"));
    EXPECT_FALSE(september.Contains("2026-10-01 00:00:00"));
    EXPECT_FALSE(september.Contains("9999-99-99"));  // a date that cannot be read is in no bounded period
    EXPECT_TRUE(ReportPeriod{}.Contains("damaged"));
    std::string error;
    EXPECT_TRUE(CheckPeriod(september, error));
    EXPECT_FALSE(CheckPeriod({"2026-09-31", ""}, error));
    EXPECT_FALSE(CheckPeriod({"", "2026-9-30"}, error));
    // Both dates are valid by themselves; only their order is refused. The message checked next
    // comes from this call, since it replaces what the earlier ones left.
    EXPECT_FALSE(CheckPeriod({"2026-10-01", "2026-09-30"}, error));
    EXPECT_EQ(error, "--from 2026-10-01 comes after --to 2026-09-30");
}

// The labels of a chart's value axis, bottom to top.
std::vector<std::string> ValueLabels(const std::string& svg)
{
    std::vector<std::string> labels;
    // The loop header has no step: the body moves past the match, by the 18 characters of the
    // search text, or the same label would be found forever.
    for (std::size_t at = 0; (at = svg.find("text-anchor=\"end\">", at)) != std::string::npos;) {
        at += 18;
        labels.push_back(svg.substr(at, svg.find('<', at) - at));
    }
    return labels;
}

TEST(ReportChart, ValueAxisLabelledAtItsGridlines)
{
    struct Case {
        double top;
        bool whole;
        double step;
        std::vector<std::string> labels;
    };
    // The axis ends at the first multiple of the step that reaches the top value: 34 with a step
    // of 10 ends at 40. For a similar top, 12.5 may use steps of 2.5, while whole numbers go up to
    // 5 and the axis ends at 15.
    const Case cases[] = {
        {12.5, false, 2.5, {"0", "2,5", "5", "7,5", "10", "12,5"}},
        {12, true, 5, {"0", "5", "10", "15"}},  // whole numbers: never a step of 2.5
        {4, true, 1, {"0", "1", "2", "3", "4"}},
        {0.9, false, 0.2, {"0", "0,2", "0,4", "0,6", "0,8", "1"}},
        {34, true, 10, {"0", "10", "20", "30", "40"}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(GridStep(c.top, c.whole), c.step) << c.top;
        ChartSpec chart{"c", "t", "", c.top, false, c.whole, false, {{"s", "a", {1.0}}}, {}};
        EXPECT_EQ(ValueLabels(ChartSvg(chart, {{20822.5, "x"}}, {}, 20822, 20823)), c.labels) << c.top;
    }
}

TEST(ReportChart, DateAxisAndWhatIsDrawnOnIt)
{
    // Collects the date labels of an empty chart. pop_back needs at least one match, which the
    // range text provides.
    auto dayLabels = [](int from, int to) {
        ChartSpec chart{"c", "t", "", 1, false, false, false, {}, {}};
        std::string svg = ChartSvg(chart, {}, {}, from, to);
        std::vector<std::string> labels;
        for (std::size_t at = 0; (at = svg.find("text-anchor=\"middle\">", at)) != std::string::npos;) {
            at += 21;
            labels.push_back(svg.substr(at, svg.find('<', at) - at));
        }
        labels.pop_back();  // the range under the axis
        return labels;
    };
    int monday = *DayOf("2027-01-04");
    // The end day is exclusive: three days from Monday give three labels.
    EXPECT_EQ(dayLabels(monday, monday + 3), (std::vector<std::string>{"4.01", "5.01", "6.01"}));
    // Over 38 days only Mondays are labelled. The axis starts on a Wednesday, so the first label
    // is the Monday after it.
    EXPECT_EQ(dayLabels(monday + 2, monday + 40), (std::vector<std::string>{"11.01", "18.01", "25.01", "1.02", "8.02"}));
    // Over 400 days every second month is labelled at its start. 1 January 2027 lies before the
    // axis, so the first label is March.
    EXPECT_EQ(dayLabels(monday, monday + 400),
              (std::vector<std::string>{"03.2027", "05.2027", "07.2027", "09.2027", "11.2027", "01.2028"}));

    // Many points: a moving average of the first series, drawn as no point; guides as steps.
    std::vector<ChartPoint> points;
    ChartSeries s{"s", "a", {}}, guide{"g", "up", {}};
    // Points and values are matched by position, so each round adds one of each. The half day puts
    // every point at noon.
    for (int i = 0; i < 21; ++i) {
        points.push_back({monday + i + 0.5, "p"});
        s.values.push_back(i % 2 ? 100.0 : 0.0);
        guide.values.push_back(80.0);
    }
    ChartSpec chart{"c", "t", "%", 100, false, false, true, {s}, {guide}};
    std::string svg = ChartSvg(chart, points, {{monday + 5.5, 1}}, monday, monday + 21);
    EXPECT_NE(svg.find("class=\"average\""), std::string::npos);
    // The coordinates are exact, so a change to the plot's margins or height changes this string
    // too.
    EXPECT_NE(svg.find("<polyline class=\"guide up\" points=\"38.0,44.4 "), std::string::npos);
    EXPECT_NE(svg.find("<line class=\"change\""), std::string::npos);
    // At 21 points the average is drawn, at 20 it is not. The value and its point go together to
    // stay paired, and chart.series is assigned again because the chart holds its own copy of s.
    s.values.pop_back();
    points.pop_back();
    chart.series = {s};
    EXPECT_EQ(ChartSvg(chart, points, {}, monday, monday + 21).find("class=\"average\""), std::string::npos);
}

} // namespace
