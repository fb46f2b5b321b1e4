/*
 * Converts task rows to and from the JSON objects of a history record, and checks rows against the
 * record's counts. Three tables pair each enum value with its stored name and serve both
 * directions, NameOf for writing and Named for reading. ReadTaskRows passes each array element
 * through ReadTaskRow and keeps those that can be understood. TaskRowsAgree works on rows already
 * read and touches no JSON.
 */
#include "host/TaskRowJson.h"

#include <array>
#include <utility>

#include "host/History.h"

namespace {

// A value absent from the table gets the first entry's name, so the result is never null and the
// order of the tables matters.
template <class Enum, std::size_t N>
const char* NameOf(const std::array<std::pair<Enum, const char*>, N>& names, Enum value)
{
    for (const auto& [v, name] : names)
        if (v == value)
            return name;
    return names[0].second;
}

// The match is exact, including case; an unknown name gives nullopt rather than a fallback, unlike
// NameOf.
template <class Enum, std::size_t N>
std::optional<Enum> Named(const std::array<std::pair<Enum, const char*>, N>& names, std::string_view name)
{
    for (const auto& [v, n] : names)
        if (name == n)
            return v;
    return std::nullopt;
}

// These names are the stored format. Renaming one makes ReadTaskRow drop the rows already saved
// under the old name.
constexpr std::array<std::pair<TaskKind, const char*>, 4> kKinds{{
    {TaskKind::Naming, "naming"},
    {TaskKind::Repetition, "repetition"},
    {TaskKind::Association, "association"},
    {TaskKind::Declension, "declension"},
}};
constexpr std::array<std::pair<TaskHint, const char*>, 4> kHints{{
    {TaskHint::None, "none"},
    {TaskHint::FirstLetter, "first-letter"},
    {TaskHint::FirstSyllable, "first-syllable"},
    {TaskHint::Caption, "caption"},
}};
constexpr std::array<std::pair<TaskVerdict, const char*>, 6> kVerdicts{{
    {TaskVerdict::Correct, "correct"},
    {TaskVerdict::Wrong, "wrong"},
    {TaskVerdict::Late, "late"},
    {TaskVerdict::TimedOut, "timed-out"},
    {TaskVerdict::Skipped, "skipped"},
    {TaskVerdict::BrokenOff, "broken-off"},
}};

}  // namespace

const char* TaskKindName(TaskKind kind) { return NameOf(kKinds, kind); }
const char* TaskHintName(TaskHint hint) { return NameOf(kHints, hint); }
const char* TaskVerdictName(TaskVerdict verdict) { return NameOf(kVerdicts, verdict); }
std::optional<TaskKind> TaskKindNamed(std::string_view name) { return Named(kKinds, name); }
std::optional<TaskHint> TaskHintNamed(std::string_view name) { return Named(kHints, name); }
std::optional<TaskVerdict> TaskVerdictNamed(std::string_view name) { return Named(kVerdicts, name); }

// The keys must stay the same as those ReadTaskRow asks for: a key changed on one side only would
// read back as a default, or lose the row if it is the kind, hint or verdict.
void WriteTaskRow(JsonWriter& json, const TaskRow& r)
{
    json.BeginObject()
        .Member("number", r.number)
        .Member("block", r.block)
        .Member("level", r.level)
        .Member("categorySet", r.categorySet)
        .Key("setName")
        .Utf8(r.setName)
        .Key("word")
        .Utf8(r.word)
        .Key("photo")
        .Utf8(r.photo)
        .Key("recordings")
        .Utf8(r.recordings)
        .Key("kind")
        .Utf8(TaskKindName(r.kind))
        .Key("hint")
        .Utf8(TaskHintName(r.hint))
        .Member("plays", r.plays)
        .Key("verdict")
        .Utf8(TaskVerdictName(r.verdict))
        .Member("answerMs", r.answerMs)
        .Key("drawnAt")
        .Utf8(r.drawnAt)
        .EndObject();
}

void WriteTaskRows(JsonWriter& json, const std::vector<TaskRow>& rows)
{
    json.BeginArray();
    for (const TaskRow& r : rows)
        WriteTaskRow(json, r);
    json.EndArray();
}

std::optional<TaskRow> ReadTaskRow(const nlohmann::json& o, int place)
{
    if (!o.is_object())
        return std::nullopt;
    auto text = [&o](const char* key) { return HistoryValue(o, key, std::string()); };
    // A missing name arrives as the empty default, which no table contains, so missing and unknown
    // names are both refused by the one test below.
    std::optional<TaskKind> kind = TaskKindNamed(text("kind"));
    std::optional<TaskHint> hint = TaskHintNamed(text("hint"));
    std::optional<TaskVerdict> verdict = TaskVerdictNamed(text("verdict"));
    if (!kind || !hint || !verdict)
        return std::nullopt;
    TaskRow r;
    r.number = HistoryValue(o, "number", place);
    r.block = HistoryValue(o, "block", 0);
    r.level = HistoryValue(o, "level", 0);
    r.categorySet = HistoryValue(o, "categorySet", 0);
    r.setName = text("setName");
    r.word = text("word");
    r.photo = text("photo");
    r.recordings = text("recordings");
    r.kind = *kind;
    r.hint = *hint;
    r.plays = HistoryValue(o, "plays", 0);
    r.verdict = *verdict;
    r.answerMs = HistoryValue(o, "answerMs", -1);
    // -1 is the one value for "no answer", so lower numbers are brought back to it.
    if (r.answerMs < -1)
        r.answerMs = -1;
    r.drawnAt = text("drawnAt");
    return r;
}

std::vector<TaskRow> ReadTaskRows(const nlohmann::json& record)
{
    std::vector<TaskRow> rows;
    // On a record that is not a JSON object, find gives end(), so such a record yields no rows
    // instead of an exception.
    auto tasks = record.find("tasks");
    if (tasks == record.end() || !tasks->is_array())
        return rows;
    rows.reserve(tasks->size());
    int place = 0;
    // The place is counted before the element is read, so a damaged one still uses up its place:
    // if the second of three is damaged, a third without a number gets 3, not 2.
    for (const nlohmann::json& t : *tasks)
        if (std::optional<TaskRow> r = ReadTaskRow(t, ++place))
            rows.push_back(std::move(*r));
    return rows;
}

// Rows that are correct with 1 play, late with 2, timed out with 1 and skipped with 3 give 2
// correct, 1 incorrect, 2 timeouts, 3 in total and 4 presentations. One differing count is enough
// for false.
bool TaskRowsAgree(const std::vector<TaskRow>& rows, const RecordCounts& record)
{
    int c = 0, w = 0, t = 0, n = 0, p = 0;
    for (const TaskRow& r : rows) {
        bool right = r.verdict == TaskVerdict::Correct || r.verdict == TaskVerdict::Late;
        bool notRight = r.verdict == TaskVerdict::Wrong || r.verdict == TaskVerdict::TimedOut;
        c += right;
        w += notRight;
        // Overlaps the two sums above on purpose of the record's counting: a late row is also
        // correct and a timed-out one also incorrect, so timeouts are not added to the total.
        t += r.verdict == TaskVerdict::Late || r.verdict == TaskVerdict::TimedOut;
        n += right || notRight;
        // The condition is the whole of `right || notRight`, as ?: binds more loosely than ||;
        // plays of skipped and broken-off rows add nothing.
        p += right || notRight ? r.plays : 0;
    }
    return c == record.correct && w == record.incorrect && t == record.timeouts && n == record.total &&
           p == record.presentations;
}
