#pragma once
// A task row as a member of a history record: an object under the record's "tasks" array, one a
// task in order, texts UTF-8:
//   {"number":1,"block":0,"level":1,"categorySet":0,"setName":"","word":"kot","photo":"kot.jpg",
//    "recordings":"a.wav|b.wav","kind":"naming","hint":"none","plays":1,"verdict":"correct",
//    "answerMs":2300,"drawnAt":"2027-01-01 10:00:00"}
// The same object is what any store of the trainings keeps and hands back.

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/TaskRow.h"
#include "platform/backend/JsonWriter.h"

// The names the record uses: "naming" | "repetition" | "association" | "declension";
// "none" | "first-letter" | "first-syllable" | "caption"; "correct" | "wrong" | "late" |
// "timed-out" | "skipped" | "broken-off".
const char* TaskKindName(TaskKind kind);
const char* TaskHintName(TaskHint hint);
const char* TaskVerdictName(TaskVerdict verdict);
std::optional<TaskKind> TaskKindNamed(std::string_view name);
std::optional<TaskHint> TaskHintNamed(std::string_view name);
std::optional<TaskVerdict> TaskVerdictNamed(std::string_view name);

// Writes the row as one object (the value of an array element or of a key `json` expects).
void WriteTaskRow(JsonWriter& json, const TaskRow& row);
// The rows as the array of the member "tasks".
void WriteTaskRows(JsonWriter& json, const std::vector<TaskRow>& rows);

// The row an object holds; none when it is no object or its kind, hint or verdict is missing or
// unknown (a row that cannot be told apart counts for nothing rather than as a wrong verdict).
// Other members missing or damaged keep the row's defaults; a missing number is `place`.
std::optional<TaskRow> ReadTaskRow(const nlohmann::json& object, int place);
// The rows of a record's "tasks" member, damaged elements skipped; none for an older record.
std::vector<TaskRow> ReadTaskRows(const nlohmann::json& record);

// The counts of a training's record that its task rows must agree with.
struct RecordCounts {
    int correct = 0, incorrect = 0, timeouts = 0, total = 0, presentations = 0;
};
// Whether the rows count as the training's record does: the correct and late rows are its
// Correct, the wrong and timed-out ones its Incorrect, the late and timed-out ones its TimeExp,
// all four its Total and their plays its Presentations (skipped and broken-off rows are not in
// the record).
bool TaskRowsAgree(const std::vector<TaskRow>& rows, const RecordCounts& record);
