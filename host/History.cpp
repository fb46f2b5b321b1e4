#include "host/History.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/ResultsJson.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"

namespace fs = std::filesystem;

std::string HistoryLine(const TRN_RESULTS& results, const std::string& moduleId, const std::string& title)
{
    JsonWriter json;
    json.BeginObject()
        .Member("date", FormatDateTime("yyyy-mm-dd hh:nn:ss", results.StartTime))
        .Key("module")
        .Utf8(moduleId)
        .Key("title")
        .Utf8(title);
    WriteResultsMembers(json, results);
    json.EndObject();
    return json.str();
}

bool AppendHistory(const std::string& path, const std::string& line, std::string& error)
{
    std::error_code ec;
    fs::create_directories(Utf8Path(path).parent_path(), ec);
    std::ofstream out(Utf8Path(path), std::ios::app | std::ios::binary);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    out << line << '\n';
    out.flush();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string FormatDuration(double days)
{
    long long s = std::llround(std::max(0.0, days) * 86400.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

namespace {

template <class T>
T Get(const nlohmann::json& j, const char* key, T fallback)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return fallback;
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

} // namespace

bool PrintHistory(const std::string& path, std::ostream& out, std::ostream& err)
{
    std::ifstream in(Utf8Path(path), std::ios::binary);
    if (!in) {
        if (!fs::exists(Utf8Path(path))) {
            out << "No trainings recorded yet (" << path << ").\n";
            return true;
        }
        err << "orvanta: cannot read " << path << "\n";
        return false;
    }
    char row[256];
    std::snprintf(row, sizeof row, "%-19s  %-8s  %-7s  %7s  %5s  %9s  %6s  %8s  %6s  %7s  %s\n", "date", "module",
                  "levels", "correct", "total", "time-outs", "pauses", "duration", "score", "percent", "broken off");
    out << row;
    std::string line;
    int rows = 0, bad = 0;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            ++bad;
            continue;
        }
        std::string levels = std::to_string(Get<int>(j, "LevelStart", 0)) + "-" + std::to_string(Get<int>(j, "LevelStop", 0));
        if (Get<int>(j, "Total", 0) == 0)
            levels = "-";
        std::snprintf(row, sizeof row, "%-19s  %-8s  %-7s  %7d  %5d  %9d  %6d  %8s  %6.1f  %7.0f  %s\n",
                      Get<std::string>(j, "date", "?").c_str(), Get<std::string>(j, "module", "?").c_str(),
                      levels.c_str(), Get<int>(j, "Correct", 0), Get<int>(j, "Total", 0), Get<int>(j, "TimeExp", 0),
                      Get<int>(j, "Pauses", 0), FormatDuration(Get<double>(j, "CzasPracy", 0)).c_str(),
                      Get<double>(j, "Score", 0), Get<double>(j, "Percent", 0),
                      Get<int>(j, "UsrBreak", 0) ? "yes" : "no");
        out << row;
        ++rows;
    }
    out << rows << (rows == 1 ? " training" : " trainings") << " in " << path << "\n";
    if (bad)
        err << "orvanta: " << bad << (bad == 1 ? " line" : " lines") << " of " << path << " could not be read\n";
    return true;
}
