#pragma once
// The progress report: one self-contained HTML page (no network, no scripts, no outside fonts or
// images) that prints on A4: the patient, the period, the number of trainings and the working
// time; charts drawn as inline SVG (share of correct answers, the levels each training started
// and ended at, the mean answer time, the time-outs), one point a training with tasks; a table
// of every training; the settings of the last training in words. Polish throughout; every text
// from outside (names, settings) is escaped.
//
// Each chart is `<svg class="chart" id="...">` with one `class="point"` element a training and
// series; the tests count them.

#include <string>
#include <vector>

#include "host/TrainingRows.h"

struct ReportInfo {
    std::string patient;    // UTF-8; empty: trainings under no patient
    std::string generated;  // when the report was made, "yyyy-mm-dd hh:nn"
};

std::string ProgressReportHtml(const ReportInfo& info, const std::vector<TrainingRow>& rows);
// The text with &, <, >, " and ' written as character references.
std::string HtmlEscape(const std::string& text);
