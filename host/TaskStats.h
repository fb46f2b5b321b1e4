#pragma once
// What the task rows of trainings say, counted for the progress report: the times of the correct
// answers, word by word how the patient did (with the words to go over again and the words
// mastered), and the tasks by category set and by kind of task.
//
// An attempt is a task the patient answered or the answer time closed: correct, late, wrong or
// timed out. A skipped task and one broken off are no attempt. Correct includes late (correct,
// after the reaction time), as the results record counts it; failed is wrong or timed out.

#include <optional>
#include <string>
#include <vector>

#include "host/TrainingRows.h"

bool IsAttempt(TaskVerdict verdict);
bool IsCorrect(TaskVerdict verdict);
bool IsFailed(TaskVerdict verdict);

// The times of correct answers, in seconds.
struct AnswerTimes {
    int count = 0;
    double mean = 0, median = 0;
};
// Of answer times in milliseconds (the vector is reordered).
AnswerTimes TimesOf(std::vector<int>& ms);
// The answer times of a training's correct answers (those with a time).
void CorrectTimes(const TrainingRow& training, std::vector<int>& ms);

// Attempts and how many of them were correct.
struct Tally {
    int attempts = 0, correct = 0;
    void Add(TaskVerdict verdict);
    double Share() const { return attempts ? 100.0 * correct / attempts : 0.0; }
};

// One attempt as the word table marks it.
enum class Mark { Correct, WithHint, Late, Wrong, TimedOut };
Mark MarkOf(const TaskRow& task);
// What an attempt is worth for the trend: correct in time without a hint 2, correct otherwise 1,
// failed 0.
int WorthOf(Mark mark);

struct WordStats {
    std::string word;
    int attempts = 0, correct = 0, correctWithoutHint = 0, failed = 0;
    AnswerTimes times;           // of the correct answers
    std::vector<Mark> lastThree; // the last (up to) three attempts, oldest first
    // The later half of the attempts against the earlier half (correct without a hint counting
    // more than with one or late): 1 better, -1 worse, 0 the same; none below four attempts.
    std::optional<int> trend;
    bool review = false;    // failed in at least two of the last three attempts
    bool mastered = false;  // correct in time without a hint in each of the last three
};

// Every word with an attempt in the trainings (given oldest first), the most often failed first,
// then the most often tried, then by the word.
std::vector<WordStats> WordsOf(const std::vector<const TrainingRow*>& trainings);

// The attempts by category set ("Zestawy": tasks of category-set work, in the order of the
// sets' numbers) and by kind of task (in the kinds' order); only those with attempts.
struct NamedTally {
    std::string name;
    Tally tally;
};
std::vector<NamedTally> BySet(const std::vector<const TrainingRow*>& trainings);
std::vector<NamedTally> ByKind(const std::vector<const TrainingRow*>& trainings);
