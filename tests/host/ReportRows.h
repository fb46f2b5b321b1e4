#pragma once
// Trainings with task rows made in code for the report's tests: the record's totals agree with the
// rows, as the host keeps them.

#include <string>
#include <vector>

#include "host/TrainingRows.h"

namespace reportrows {

inline TaskRow Task(const std::string& word, TaskVerdict verdict, TaskHint hint = TaskHint::None, int ms = 2000,
                    TaskKind kind = TaskKind::Naming)
{
    TaskRow t;
    t.word = word;
    t.verdict = verdict;
    t.hint = hint;
    t.kind = kind;
    t.level = 3;
    t.answerMs = verdict == TaskVerdict::Skipped || verdict == TaskVerdict::BrokenOff ? -1 : ms;
    return t;
}

// The page in words with the settings the report reads.
inline std::vector<SettingsGroup> Settings(const std::string& mode = "nadzorowany", const std::string& hint = "",
                                           bool sets = false, int level = 3, int up = 80, int down = 60)
{
    auto yes = [&](const char* h) { return std::string(h) + (hint == h ? ": tak" : ": nie"); };
    return {{"Ustawienia podstawowe", {"Poziom trudności: " + (sets ? "nie (" + std::to_string(level) + ")"
                                                                    : std::to_string(level))}},
            {"Podpowiedzi", {yes("pierwsza litera"), yes("pierwsza sylaba"), yes("podpis")}},
            {"Tryb pracy", {mode}},
            {"Materiał ćwiczeniowy", {std::string("Zestawy: ") + (sets ? "tak" : "nie"), "Materiał ćwiczeniowy: Dom"}},
            {"Progi poziomu trudności", {"wyższy: " + std::to_string(up), "niższy: " + std::to_string(down)}}};
}

inline TrainingRow Training(const std::string& date, std::vector<TaskRow> tasks,
                            std::vector<SettingsGroup> settings = Settings())
{
    TrainingRow r;
    r.date = date;
    r.module = "Nomiga";
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        TaskRow& t = tasks[i];
        t.number = int(i + 1);
        bool judged = t.verdict != TaskVerdict::Skipped && t.verdict != TaskVerdict::BrokenOff;
        r.total += judged;
        r.correct += t.verdict == TaskVerdict::Correct || t.verdict == TaskVerdict::Late;
        r.timeouts += t.verdict == TaskVerdict::Late || t.verdict == TaskVerdict::TimedOut;
    }
    r.incorrect = r.total - r.correct;
    // A training without a judged task has the placeholders of an empty record.
    r.levelStart = r.total ? 3 : 100;
    r.levelStop = r.total ? 3 : 0;
    r.minTime = r.total ? 1 : 60;
    r.workSeconds = 60;
    r.tasks = std::move(tasks);
    r.settings = std::move(settings);
    return r;
}

} // namespace reportrows
