/*
 * Builds the report's sections about single words as HTML, together with the script that sorts the
 * table of words in the browser. WordSectionsHtml is the way in: it takes the statistics from
 * WordsOf, picks out the words to review and the mastered ones, then writes the two lists, the
 * full table and the tallies by set and by kind. Recordings are matched to attempts by training
 * and task number and embedded in the page. The table and the script are tied by the data-v
 * attributes, which hold the sort keys of the cells, so a change to one has to suit the other.
 */
#include "host/ReportParts.h"

#include <cmath>
#include <map>

#include "host/Base64.h"
#include "host/ProgressReport.h"
#include "host/TaskStats.h"

// The script's text between its tags must stay byte for byte what its hash was taken of:
// after a change, take the hash anew (python3: base64 of hashlib.sha256(text).digest()); the
// end-to-end test of the report checks the two agree, and the browser runs nothing that differs.
const char* const kSortScript = R"js(
document.querySelectorAll("table.sortable").forEach(function (table) {
  var heads = table.tHead.rows[0].cells;
  Array.prototype.forEach.call(heads, function (head, column) {
    var text = head.dataset.sort === "text";
    head.tabIndex = 0;
    head.onclick = function () {
      var now = head.getAttribute("aria-sort");
      var down = now ? now === "ascending" : !text;
      Array.prototype.forEach.call(heads, function (h) { h.removeAttribute("aria-sort"); });
      head.setAttribute("aria-sort", down ? "descending" : "ascending");
      var body = table.tBodies[0], rows = Array.prototype.slice.call(body.rows);
      var key = function (row) {
        var v = row.cells[column].dataset.v;
        if (text) return v;
        var n = parseFloat(v);
        return isNaN(n) ? -1e9 : n;
      };
      rows.sort(function (a, b) {
        var p = key(a), q = key(b), order = text ? p.localeCompare(q, "pl") : p - q;
        return down ? -order : order;
      });
      rows.forEach(function (row) { body.appendChild(row); });
    };
    head.onkeydown = function (e) { if (e.key === "Enter") head.onclick(); };
  });
});
)js";
// The hashed text includes the line break right after the opening delimiter and the one before the
// closing delimiter. The inner single quotes are part of the value, as a Content-Security-Policy
// source expression is written with them.
const char* const kSortScriptHash = "'sha256-FGEzxYCNhMffxFq1RMj0lSye6+M0J7OUijCChv38L5c='";

namespace {

struct MarkLook {
    const char* css;
    const char* sign;
    const char* meaning;
};

// The legend in WordSectionsHtml repeats these signs and classes by hand, so a change here has to
// be made there too.
MarkLook LookOf(Mark m)
{
    switch (m) {
    case Mark::Correct: return {"ok", "+", "dobrze"};
    case Mark::WithHint: return {"hint", "p", "dobrze z podpowiedzią"};
    case Mark::Late: return {"late", "c", "dobrze, po czasie"};
    case Mark::Wrong: return {"wrong", "−", "źle"};
    case Mark::TimedOut: return {"out", "×", "czas minął"};
    }
    // Reached only by a value outside the cases above; the empty strings still give Marks valid
    // pointers to join.
    return {"", "", ""};
}

// Keeps the order of the marks it is given. Nothing is escaped, since the class, title and sign
// all come from the literals in LookOf.
std::string Marks(const std::vector<Mark>& marks)
{
    std::string s;
    for (Mark m : marks) {
        MarkLook look = LookOf(m);
        s += std::string("<span class=\"m ") + look.css + "\" title=\"" + look.meaning + "\">" + look.sign + "</span>";
    }
    return s;
}

// Without a timed answer the cell stays empty, because a zero would look like an instant answer.
std::string Seconds(const AnswerTimes& t)
{
    return t.count ? DecimalComma(t.mean, 1) : "";
}

// Each word's attempts that were recorded, oldest first, as audio elements with the sound inside.
std::map<std::string, std::string> AnswersByWord(const std::vector<const TrainingRow*>& trainings,
                                                 const ReportRecordings& recordings)
{
    // Keyed by the word as recorded, not escaped, because WordTable looks it up by the unescaped
    // w.word. The order within a word follows the trainings as passed in, so they have to come
    // oldest first.
    std::map<std::string, std::string> answers;
    for (const TrainingRow* t : trainings)
        for (const TaskRow& task : t->tasks) {
            if (!IsAttempt(task.verdict) || task.word.empty())
                continue;
            // The task number is looked up together with the training's uid, so equal task numbers
            // in two trainings do not mix up their sounds. An attempt without a recording is
            // passed over.
            auto it = recordings.files.find({t->uid, task.number});
            if (it == recordings.files.end())
                continue;
            // The data address holds the sound itself, so the page plays it without a separate
            // file. Base64 turns every 3 bytes into 4 characters, so a recording of 30000 bytes
            // adds 40000 characters to the page.
            answers[task.word] += "<audio class=\"answer\" controls preload=\"metadata\" title=\"" +
                                  HtmlEscape(t->Minute() + ", zadanie " + std::to_string(task.number)) +
                                  "\" src=\"data:audio/ogg;base64," + Base64(it->second) + "\"></audio>";
        }
    return answers;
}

// Writes one row a word in the order given. A null answers leaves out the recordings column,
// heading and cells alike; an empty map would keep the column with empty cells.
std::string WordTable(const std::vector<WordStats>& words, const std::map<std::string, std::string>* answers)
{
    std::string h = "<table id=\"words-table\" class=\"sortable words\">\n<thead><tr>"
                    "<th data-sort=\"text\">Słowo</th><th>Próby</th><th>Dobrze</th><th>Dobrze bez podpowiedzi</th>"
                    "<th>Źle</th><th>Czas dobrych odpowiedzi [s]</th><th>Ostatnie trzy</th><th>Trend</th>" +
                    std::string(answers ? "<th>Nagrania</th>" : "") + "</tr></thead>\n<tbody>\n";
    for (const WordStats& w : words) {
        // The sum of the marks' worth is the sort key of the last-three column, since the signs
        // themselves have no numeric order.
        int recent = 0;
        for (Mark m : w.lastThree)
            recent += WorthOf(m);
        // A missing trend is told apart from a trend of zero: the first gives a dash, the second a
        // level arrow.
        const char* trend = !w.trend ? "–" : *w.trend > 0 ? "↑" : *w.trend < 0 ? "↓" : "→";
        std::string word = HtmlEscape(w.word);
        // The sort keys are kept apart from the shown text because the script reads them with
        // parseFloat, which stops at a decimal comma. A mean of 2.3456 s gets the key 2346 in
        // whole milliseconds. An empty key, for no times or no trend, is not a number to the
        // script and ranks as -1e9, below the real values.
        h += "<tr><td class=\"text\" data-v=\"" + word + "\">" + word + "</td><td data-v=\"" +
             std::to_string(w.attempts) + "\">" + std::to_string(w.attempts) + "</td><td data-v=\"" +
             std::to_string(w.correct) + "\">" + std::to_string(w.correct) + "</td><td data-v=\"" +
             std::to_string(w.correctWithoutHint) + "\">" + std::to_string(w.correctWithoutHint) + "</td><td data-v=\"" +
             std::to_string(w.failed) + "\">" + std::to_string(w.failed) + "</td><td data-v=\"" +
             (w.times.count ? std::to_string(std::lround(w.times.mean * 1000)) : "") + "\">" + Seconds(w.times) +
             "</td><td class=\"marks\" data-v=\"" + std::to_string(recent) + "\">" + Marks(w.lastThree) +
             "</td><td data-v=\"" + (w.trend ? std::to_string(*w.trend) : "") + "\">" + trend + "</td>";
        if (answers) {
            // A word without recordings still gets its cell, so the row has as many cells as the
            // heading.
            auto it = answers->find(w.word);
            h += "<td class=\"answers\" data-v=\"\">" + (it == answers->end() ? std::string() : it->second) + "</td>";
        }
        h += "</tr>\n";
    }
    return h + "</tbody>\n</table>\n";
}

// The id is present in both forms, on the list or on the paragraph that says there are none, so a
// link or test can rely on it.
std::string WordList(const char* id, const std::vector<const WordStats*>& words)
{
    if (words.empty())
        return std::string("<p class=\"note\" id=\"") + id + "\">Brak.</p>\n";
    std::string h = std::string("<ul class=\"word-list\" id=\"") + id + "\">";
    for (const WordStats* w : words)
        h += "<li>" + HtmlEscape(w->word) + " " + Marks(w->lastThree) + "</li>";
    return h + "</ul>\n";
}

// The names of the tallies are escaped, while id and heading go in as they stand and must be plain
// literals or ready HTML.
std::string TallyTable(const char* id, const char* heading, const std::vector<NamedTally>& tallies)
{
    std::string h = std::string("<table id=\"") + id + "\" class=\"tally\">\n<thead><tr><th>" + heading +
                    "</th><th>Próby</th><th>Dobrze [%]</th></tr></thead>\n<tbody>\n";
    for (const NamedTally& t : tallies)
        h += "<tr><td class=\"text\">" + HtmlEscape(t.name) + "</td><td>" + std::to_string(t.tally.attempts) +
             "</td><td>" + DecimalComma(t.tally.Share(), 1) + "</td></tr>\n";
    return h + "</tbody>\n</table>\n";
}

} // namespace

std::string WordSectionsHtml(const std::vector<const TrainingRow*>& trainings, const ReportRecordings* recordings)
{
    // The lists below hold pointers into this vector, so it must neither grow nor be reordered
    // while they are in use.
    std::vector<WordStats> words = WordsOf(trainings);
    std::string h = "<h2>Słowa</h2>\n";
    // Without word-by-word records the section ends here, with a note instead of empty lists and
    // tables.
    if (words.empty())
        return h + "<p class=\"note\">Treningi tego okresu nie mają zapisanych zadań słowo po słowie.</p>\n";
    std::vector<const WordStats*> review, mastered;
    // Both flags are tested on their own, and each list keeps the order of words.
    for (const WordStats& w : words) {
        if (w.review)
            review.push_back(&w);
        if (w.mastered)
            mastered.push_back(&w);
    }
    h += "<h3>Do powtórki</h3>\n<p class=\"note\">Słowa nazwane źle (lub bez odpowiedzi w czasie) w co najmniej "
         "dwóch z trzech ostatnich prób.</p>\n" +
         WordList("review", review);
    h += "<h3>Opanowane</h3>\n<p class=\"note\">Słowa nazwane dobrze, w czasie i bez podpowiedzi trzy razy z "
         "rzędu.</p>\n" +
         WordList("mastered", mastered);
    h += "<h3>Wszystkie słowa</h3>\n<p class=\"note\">Najpierw słowa najczęściej nazwane źle; kliknięcie nagłówka "
         "sortuje tabelę według tej kolumny. Czas: średni czas dobrych odpowiedzi. Ostatnie trzy próby: "
         "<span class=\"m ok\">+</span> dobrze, <span class=\"m hint\">p</span> dobrze z podpowiedzią, "
         "<span class=\"m late\">c</span> dobrze po czasie, <span class=\"m wrong\">−</span> źle, "
         "<span class=\"m out\">×</span> czas minął. Trend: druga połowa prób wobec pierwszej (↑ lepiej, "
         "↓ gorzej, → tak samo; – mniej niż cztery próby).</p>\n";
    // Declared outside the block because WordTable gets its address further down.
    std::map<std::string, std::string> answers;
    if (recordings && recordings->total > 0) {
        answers = AnswersByWord(trainings, *recordings);
        h += "<p class=\"note\" id=\"recordings-note\">Nagrania: odpowiedzi pacjenta przy próbach, od początku "
             "odpowiedzi do oceny.";
        // total counts the recordings of the period and files holds the ones embedded here. With
        // 250 and 200 the note says that 200 of 250 are in the report; with equal numbers the
        // sentence is left out.
        if (recordings->total > recordings->files.size())
            h += " W raporcie jest " + std::to_string(recordings->files.size()) + " ostatnich z " +
                 std::to_string(recordings->total) + " nagrań tego okresu; wszystkie zapisuje polecenie orvanta "
                 "--export-recordings.";
        h += "</p>\n";
    }
    // The same condition as for the note above, so the note and the recordings column appear
    // together.
    h += WordTable(words, recordings && recordings->total > 0 ? &answers : nullptr);
    std::vector<NamedTally> sets = BySet(trainings), kinds = ByKind(trainings);
    h += "<div class=\"tallies\">\n";
    // The sets may be absent and their section goes with them, while the table of kinds is written
    // whenever there are words.
    if (!sets.empty())
        h += "<section><h3>Zestawy</h3>\n" + TallyTable("by-set", "Zestaw", sets) + "</section>\n";
    h += "<section><h3>Rodzaje zadań</h3>\n" + TallyTable("by-kind", "Zadanie", kinds) + "</section>\n";
    return h + "</div>\n";
}
