/*
 * Writes one training as a line of JSON, reads such lines back and prints them as a table. All
 * reading ends in ParseHistoryEach, which hands over one record at a time; ReadHistory and
 * ParseHistory only add a sink that moves each record into a vector. Damaged data does not stop
 * the work: a bad line is skipped with a warning, and PrintHistory takes its fields through
 * HistoryValue, with fallbacks.
 */
#include "host/History.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/Patients.h"
#include "host/PrivateFiles.h"
#include "host/ResultsJson.h"
#include "host/TaskRowJson.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"
#include "platform/sys/TimeUnits.h"

namespace fs = std::filesystem;

std::string HistoryLine(const TRN_RESULTS& results, const std::string& moduleId, const std::string& title,
                        const Patient* patient, const std::vector<SettingsGroup>* settings,
                        const std::vector<TaskRow>* tasks)
{
    JsonWriter json;
    json.BeginObject()
        .Member("date", FormatDateTime("yyyy-mm-dd hh:nn:ss", results.StartTime))
        .Key("module")
        .Utf8(moduleId)
        .Key("title")
        .Utf8(title);
    if (patient)
        json.Key("patient").Utf8(patient->name).Member("patientId", static_cast<long long>(patient->id));
    WriteResultsMembers(json, results);
    // Null leaves the member out, while an empty page still gives an empty array. Each group
    // becomes an object with its title under "group" and its texts under "items".
    if (settings) {
        json.Key("settings").BeginArray();
        for (const SettingsGroup& g : *settings) {
            json.BeginObject().Key("group").Utf8(g.title).Key("items").BeginArray();
            for (const std::string& item : g.items)
                json.Utf8(item);
            json.EndArray().EndObject();
        }
        json.EndArray();
    }
    if (tasks) {
        json.Key("tasks");
        WriteTaskRows(json, *tasks);
    }
    json.EndObject();
    return json.str();
}

std::string CleanNote(const std::string& note)
{
    std::string clean = note;
    // The cast matters: where char is signed, the bytes of UTF-8 letters are negative and would
    // otherwise be blanked as control characters. "\tgood\nday " ends up as "good day".
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    std::size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

// A damaged value cannot overflow the rounding: infinity and NaN count as 0, and the cap gives at
// most 888888:53:20. Hours are not folded into days.
std::string FormatDuration(double days)
{
    // Beyond a hundred years a damaged record, not a training: shown as the most there is.
    double seconds = std::isfinite(days) ? std::clamp(days * kSecondsPerDay, 0.0, 3.2e9) : 0.0;
    long long s = std::llround(seconds);
    char buf[32];
    // For 5400 seconds: 5400 / 3600 = 1, 90 % 60 = 30 and 5400 % 60 = 0, shown as 1:30:00.
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

bool ReadHistory(const std::string& path, std::vector<nlohmann::json>& records, std::ostream& err)
{
    // Cleared even when the reading then fails, so no older records are left; ParseHistory, by
    // contrast, appends to what it is given.
    records.clear();
    return ReadHistoryEach(path, [&records](nlohmann::json& j) { records.push_back(std::move(j)); }, err);
}

bool ReadHistoryEach(const std::string& path, const HistoryRecordSink& take, std::ostream& err)
{
    std::string bytes, error;
    bool missing = false;
    if (!privatefiles::ReadWholeFile(path, bytes, missing, error)) {
        if (missing)
            return true;
        err << "orvanta: " << error << "\n";
        return false;
    }
    ParseHistoryEach(bytes, path, take, err);
    return true;
}

void ParseHistory(std::string_view bytes, const std::string& path, std::vector<nlohmann::json>& records,
                  std::ostream& err)
{
    ParseHistoryEach(bytes, path, [&records](nlohmann::json& j) { records.push_back(std::move(j)); }, err);
}

void ParseHistoryEach(std::string_view bytes, const std::string& path, const HistoryRecordSink& take,
                      std::ostream& err)
{
    std::size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        // With exceptions off, a broken line comes back as a discarded value, and the loop can go
        // on.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            err << "orvanta: " << path << ":" << number << ": not a training record, skipped\n";
            continue;
        }
        take(j);
    }
}

void PrintHistory(const std::vector<nlohmann::json>& records, const std::string& where, std::ostream& out)
{
    if (records.empty()) {
        out << "No trainings recorded yet (" << where << ").\n";
        return;
    }
    char row[256];
    std::snprintf(row, sizeof row, "%-19s  %-8s  %-7s  %7s  %5s  %9s  %6s  %8s  %6s  %7s  %s\n", "date", "module",
                  "levels", "correct", "total", "time-outs", "pauses", "duration", "score", "percent", "broken off");
    out << row;
    for (const nlohmann::json& j : records) {
        // The fallback also sets the type: 0 reads an int, 0.0 a double and a std::string a text,
        // so a text where a number belongs shows the fallback.
        auto Get = [&j](const char* key, auto fallback) { return HistoryValue(j, key, fallback); };
        std::string levels = std::to_string(Get("LevelStart", 0)) + "-" + std::to_string(Get("LevelStop", 0));
        // With a Total of 0, or none that can be read, a range such as "1-3" gives way to a dash.
        if (Get("Total", 0) == 0)
            levels = "-";
        // The temporary strings live until the end of this full expression, so the pointers from
        // c_str() stay valid for the call.
        std::snprintf(row, sizeof row, "%-19s  %-8s  %-7s  %7d  %5d  %9d  %6d  %8s  %6.1f  %7.0f  %s\n",
                      Get("date", std::string("?")).c_str(), Get("module", std::string("?")).c_str(), levels.c_str(),
                      Get("Correct", 0), Get("Total", 0), Get("TimeExp", 0), Get("Pauses", 0),
                      FormatDuration(Get("CzasPracy", 0.0)).c_str(), Get("Score", 0.0), Get("Percent", 0.0),
                      Get("UsrBreak", 0) ? "yes" : "no");
        out << row;
    }
    std::size_t rows = records.size();
    out << rows << (rows == 1 ? " training" : " trainings") << " in " << where << "\n";
}
