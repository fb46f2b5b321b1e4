#include "host/CsvExport.h"

namespace {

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

} // namespace

std::string TrainingsCsv(const std::vector<TrainingRow>& rows)
{
    std::string out = "\xEF\xBB\xBF";
    const char* heading[] = {"Data", "Moduł", "Pacjent", "Poziom na początku", "Poziom na końcu", "Dobrze",
                             "Źle", "Zadania", "Dobrze [%]", "Po czasie", "Pauzy", "Prezentacje",
                             "Czas pracy [s]", "Czas pauz [s]", "Średni czas odpowiedzi [s]",
                             "Najkrótszy czas odpowiedzi [s]", "Najdłuższy czas odpowiedzi [s]", "Wynik",
                             "Przerwany"};
    for (std::size_t i = 0; i < std::size(heading); ++i)
        out += (i ? ";" : "") + std::string(heading[i]);
    out += "\r\n";
    for (const TrainingRow& r : rows) {
        std::string fields[] = {Text(r.Minute()),
                                Text(r.module),
                                Text(r.patient),
                                std::to_string(r.levelStart),
                                std::to_string(r.levelStop),
                                std::to_string(r.correct),
                                std::to_string(r.incorrect),
                                std::to_string(r.total),
                                DecimalComma(r.CorrectShare(), 1),
                                std::to_string(r.timeouts),
                                std::to_string(r.pauses),
                                std::to_string(r.presentations),
                                DecimalComma(r.workSeconds, 1),
                                DecimalComma(r.pauseSeconds, 1),
                                DecimalComma(r.meanTime, 2),
                                DecimalComma(r.minTime, 2),
                                DecimalComma(r.maxTime, 2),
                                DecimalComma(r.score, 2),
                                r.brokenOff ? "tak" : "nie"};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            out += (i ? ";" : "") + fields[i];
        out += "\r\n";
    }
    return out;
}
