// A training's task rows and note in a history record: written, read back, and damaged members
// read defensively.
#include <gtest/gtest.h>

#include "host/TaskRowJson.h"
#include "host/TrainingRows.h"

namespace {

// A row with a value set in every field that Same compares. The quotes and Polish letters make the
// writer escape and encode, and the bar in recordings must come back as plain text.
TaskRow Sample()
{
    TaskRow r;
    r.number = 2;
    r.block = 7;
    r.level = 0;
    r.categorySet = 3;
    r.setName = "Zwierzęta \"domowe\"";
    r.word = "żółw";
    r.photo = "zolw.jpg";
    r.recordings = "a.wav|b.wav";
    r.kind = TaskKind::Declension;
    r.hint = TaskHint::FirstSyllable;
    r.plays = 3;
    r.verdict = TaskVerdict::Late;
    r.answerMs = 12345;
    r.drawnAt = "2027-01-01 10:00:00";
    return r;
}

// Compares field by field. A field added to TaskRow has to be added here and in Sample, or its
// loss in the record would go unnoticed.
bool Same(const TaskRow& a, const TaskRow& b)
{
    return a.number == b.number && a.block == b.block && a.level == b.level && a.categorySet == b.categorySet &&
           a.setName == b.setName && a.word == b.word && a.photo == b.photo && a.recordings == b.recordings &&
           a.kind == b.kind && a.hint == b.hint && a.plays == b.plays && a.verdict == b.verdict &&
           a.answerMs == b.answerMs && a.drawnAt == b.drawnAt;
}

// Builds a record as the host would store it, parses the text again with an independent JSON
// reader and lets TrainingRows turn it into rows.
TEST(TaskRowJson, WrittenRowsAndNoteReadBack)
{
    // Most fields are left alone here, so the defaults have to survive the round trip too.
    TaskRow first;
    first.number = 1;
    first.word = "kot";
    first.verdict = TaskVerdict::Correct;
    first.answerMs = 2300;
    JsonWriter json;
    json.BeginObject().Member("Total", 2).Key("tasks");
    WriteTaskRows(json, {first, Sample()});
    json.Key("note").Utf8("Lepiej niż wczoraj; \"zmęczona\"").EndObject();
    // Pins the stored words and their order. The round trip alone would still pass if a name were
    // changed in both directions at once, while records already written would no longer be read.
    EXPECT_NE(json.str().find(R"("kind":"declension","hint":"first-syllable","plays":3,"verdict":"late")"),
              std::string::npos)
        << json.str();

    std::vector<TrainingRow> rows = TrainingRows({nlohmann::json::parse(json.str())});
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].tasks.size(), 2u);
    EXPECT_TRUE(Same(rows[0].tasks[0], first));
    EXPECT_TRUE(Same(rows[0].tasks[1], Sample()));
    EXPECT_EQ(rows[0].note, "Lepiej niż wczoraj; \"zmęczona\"");
}

TEST(TaskRowJson, EveryNameReadsBackAsItsValue)
{
    // Kinds and verdicts are numbered from 1 and hints from 0. A value added to an enum needs its
    // upper bound raised here to be covered.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(TaskKindNamed(TaskKindName(static_cast<TaskKind>(k))), static_cast<TaskKind>(k));
    for (int h = 0; h <= 3; ++h)
        EXPECT_EQ(TaskHintNamed(TaskHintName(static_cast<TaskHint>(h))), static_cast<TaskHint>(h));
    for (int v = 1; v <= 6; ++v)
        EXPECT_EQ(TaskVerdictNamed(TaskVerdictName(static_cast<TaskVerdict>(v))), static_cast<TaskVerdict>(v));
    // Names are matched exactly, capitals included.
    EXPECT_FALSE(TaskVerdictNamed("Correct"));
}

// Damage inside a record never costs the whole training: each case still gives one TrainingRow,
// with the unreadable rows left out and an unreadable note read as empty.
TEST(TaskRowJson, OlderAndDamagedRecords)
{
    struct Case {
        const char* record;
        std::vector<int> numbers;  // of the rows read
        const char* note;
    };
    const Case cases[] = {
        {R"({"Total":3})", {}, ""},
        {R"({"tasks":{"kind":"naming"},"note":7})", {}, ""},
        {R"({"tasks":null,"note":null})", {}, ""},
        // Not an object, no verdict, an unknown kind, a hint of another type: skipped; the rest
        // keep their place, a missing number taking the element's place.
        {R"({"tasks":[1,{"kind":"naming","hint":"none"},{"kind":"x","hint":"none","verdict":"wrong"},)"
         R"({"kind":"naming","hint":3,"verdict":"wrong"},{"kind":"naming","hint":"none","verdict":"wrong"}],)"
         R"("note":"ok"})",
         {5}, "ok"},
    };
    for (const Case& c : cases) {
        std::vector<TrainingRow> rows = TrainingRows({nlohmann::json::parse(c.record)});
        ASSERT_EQ(rows.size(), 1u);
        std::vector<int> numbers;
        for (const TaskRow& t : rows[0].tasks)
            numbers.push_back(t.number);
        // In the last case four elements are skipped and the fifth has no number, so it gets 5,
        // its place in the array counted from one, and not 1 as the first row read.
        EXPECT_EQ(numbers, c.numbers) << c.record;
        EXPECT_EQ(rows[0].note, c.note) << c.record;
    }
    // Members of the wrong type or out of range keep the row's defaults.
    std::optional<TaskRow> r = ReadTaskRow(
        nlohmann::json::parse(R"({"number":1e20,"block":"7","word":5,"plays":-1e300,"answerMs":-5,)"
                              R"("kind":"repetition","hint":"caption","verdict":"skipped"})"),
        4);
    ASSERT_TRUE(r);
    // The number 1e20 does not fit an int, so the place given by the caller, 4, stands in for it.
    // The block is a string and the plays lie far below the range, so both stay 0, and the
    // negative answer time becomes -1, the value of a row without an answer.
    EXPECT_EQ((std::vector<int>{r->number, r->block, r->plays, r->answerMs}), (std::vector<int>{4, 0, 0, -1}));
    EXPECT_EQ(r->word, "");
    // The valid members of the same row are still taken.
    EXPECT_EQ(r->kind, TaskKind::Repetition);
}

}  // namespace
