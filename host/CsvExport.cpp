/*
 * Both exports start with the byte-order mark and a heading, then build each line from cells
 * through one row writer. Free texts pass through a guard for formulas and quoting, while numbers
 * and fixed words go in as they are. The cells must follow the order of the heading, since nothing
 * ties them together but position.
 */
#include "host/CsvExport.h"

#include <string_view>

#include "host/TaskRowText.h"

namespace {

// The apostrophe comes before the quoting, so it ends up inside the quotes: =A1;B1 becomes
// "'=A1;B1". A quote within the text is doubled, so a"b becomes "a""b".
std::string Text(const std::string& s)
{
    std::string v = s;
    // "=...", "+...", "-...", "@..." would run as a formula in a spreadsheet.
    if (!v.empty() && (v[0] == '=' || v[0] == '+' || v[0] == '-' || v[0] == '@' || v[0] == '\t' || v[0] == '\r'))
        v.insert(v.begin(), '\'');
    if (v.find_first_of(";\"\r\n") == std::string::npos)
        return v;
    std::string q = "\"";
    for (char c : v) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + "\"";
}

// The cells of one row, ";" between them, and the line end.
void AppendRow(std::string& out, std::initializer_list<std::string_view> cells)
{
    // The cells are only views, often of temporary strings that live until the calling statement
    // ends, so they are copied into `out` here and not kept.
    bool first = true;
    for (std::string_view c : cells) {
        if (!first)
            out += ';';
        out += c;
        first = false;
    }
    out += "\r\n";
}

// A record's number, or an empty cell for a training without tasks, where the record keeps a
// placeholder rather than a value.
std::string Measured(const TrainingRow& r, std::string value) { return r.HasTasks() ? value : std::string(); }

} // namespace

std::string TrainingsCsv(const std::vector<TrainingRow>& rows)
{
    std::string out = "\xEF\xBB\xBF";
    AppendRow(out, {"Data", "Moduł", "Pacjent", "Poziom na początku", "Poziom na końcu", "Dobrze", "Źle", "Zadania",
                    "Dobrze [%]", "Po czasie", "Pauzy", "Prezentacje", "Czas pracy [s]", "Czas pauz [s]",
                    "MeanTime: czas dobrych odpowiedzi przez liczbę odpowiedzi w czasie [s]",
                    "Najkrótszy czas odpowiedzi [s]", "Najdłuższy czas odpowiedzi [s]", "Wynik", "Przerwany",
                    "Uwagi"});
    // The counts and the work and pause times are written even for a training without tasks, where
    // zero is a true value; the cells through Measured stay empty.
    for (const TrainingRow& r : rows)
        AppendRow(out, {Text(r.Minute()), Text(r.module), Text(r.patient), Measured(r, std::to_string(r.levelStart)),
                        Measured(r, std::to_string(r.levelStop)), std::to_string(r.correct),
                        std::to_string(r.incorrect), std::to_string(r.total),
                        Measured(r, DecimalComma(r.CorrectShare(), 1)), std::to_string(r.timeouts),
                        std::to_string(r.pauses), std::to_string(r.presentations), DecimalComma(r.workSeconds, 1),
                        DecimalComma(r.pauseSeconds, 1), Measured(r, DecimalComma(r.meanTime, 2)),
                        Measured(r, DecimalComma(r.minTime, 2)), Measured(r, DecimalComma(r.maxTime, 2)),
                        Measured(r, DecimalComma(r.score, 2)), r.brokenOff ? "tak" : "nie", Text(r.note)});
    return out;
}

std::string TasksCsv(const std::vector<TrainingRow>& rows)
{
    std::string out = "\xEF\xBB\xBF";
    std::size_t tasks = 0;
    for (const TrainingRow& r : rows)
        tasks += r.tasks.size();
    // A rough guess that spares repeated growth; longer rows still fit, as the string grows when
    // needed.
    out.reserve(out.size() + 100 + tasks * 96);
    AppendRow(out, {"Data", "Trening", "Poziom", "Zestaw", "Słowo", "Zadanie", "Podpowiedź", "Odsłuchania", "Ocena",
                    "Czas odpowiedzi [s]"});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TrainingRow& r = rows[i];
        // The number is the position in `rows`, so it matches the line order of TrainingsCsv only
        // when both get the same vector. A training without tasks uses up its number but adds no
        // line.
        std::string training = std::to_string(i + 1);
        // A task without its own drawing time takes the training's date. A negative `answerMs`
        // means no answer and leaves the cell empty, while 0 is written; 1234 ms is passed on as
        // 1.234 seconds with three decimals.
        for (const TaskRow& t : r.tasks)
            AppendRow(out, {Text(t.drawnAt.empty() ? r.date : t.drawnAt), training,
                            t.level > 0 ? std::to_string(t.level) : std::string(), Text(t.setName), Text(t.word),
                            TaskKindText(t.kind), TaskHintText(t.hint), std::to_string(t.plays),
                            TaskVerdictText(t.verdict),
                            t.answerMs >= 0 ? DecimalComma(t.answerMs / 1000.0, 3) : std::string()});
    }
    return out;
}

