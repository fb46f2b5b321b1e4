#pragma once
// The progress report: one self-contained HTML page (no network, no outside fonts or images, one
// script of its own that sorts the word table and nothing else allowed to run) that prints on A4
// with the patient's name and the page number on every page. For the period it covers: the
// patient, the number of trainings, tasks and working time; charts drawn as inline SVG on a date
// axis (share of correct answers with the level thresholds, the levels each training started and
// ended at, the correct answers' times from the task rows, the time-outs) with marks where the
// settings changed; the first and the last trainings side by side; word by word what the patient
// did; a table of every training (over kByWeekOver trainings, of every week) with the therapist's
// notes; the settings of the last training in words. Polish throughout; every text from outside
// (names, words, notes, settings) is escaped.
//
// Each chart is `<svg class="chart" id="...">` (chart-correct, chart-levels, chart-answer-time,
// chart-timeouts) with one `class="point"` element a point and series that has a value: a point
// is a training with tasks, or a week over kByWeekOver trainings; the tests count them. The
// tables are `trainings-table` (or `weeks-table`), `first-last`, `words-table` (sortable; with
// recorded answers a column of `<audio class="answer">` elements whose sound is inside the page
// as a data: URL), and the word lists `review` and `mastered`.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/ReportPeriod.h"
#include "host/TrainingRows.h"

// The patient's recorded answers that the report puts into its page, each beside its attempt
// in the word table: the period's newest kReportRecordings, by the training's uid and the task's
// number, and how many the period holds in all.
struct ReportRecordings {
    std::map<std::pair<std::string, int>, std::string> files;  // Ogg Opus
    std::size_t total = 0;
};
inline constexpr std::size_t kReportRecordings = 200;

struct ReportInfo {
    std::string patient;    // UTF-8; empty: trainings under no patient
    std::string generated;  // when the report was made, "yyyy-mm-dd hh:nn"
    ReportPeriod period;    // the trainings shown; open ends: the whole history
    const ReportRecordings* recordings = nullptr;  // none: no answers were recorded
};

// More trainings than this in the period are shown by week.
inline constexpr int kByWeekOver = 200;

// The report of the trainings of `rows` (a whole history, oldest first) within the period.
std::string ProgressReportHtml(const ReportInfo& info, const std::vector<TrainingRow>& rows);
// The text with &, <, >, " and ' written as character references.
std::string HtmlEscape(const std::string& text);
