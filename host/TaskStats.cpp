/*
 * Computes practice statistics from the task rows of trainings: answer times, results per word,
 * per category set and per task kind. The verdict tests at the top decide what counts as an
 * attempt, and the tallies and word statistics build on them, so a change there shifts every
 * figure. WordsOf gathers marks and times per word in one pass and derives the rest in a second.
 * It takes the trainings in the order given, so they must come oldest first for the last three
 * marks and the trend to mean what they say.
 */
#include "host/TaskStats.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

#include "host/TaskRowText.h"

// Skipped and broken-off tasks are neither correct nor failed and so are no attempts.
bool IsAttempt(TaskVerdict v)
{
    return IsCorrect(v) || IsFailed(v);
}

bool IsCorrect(TaskVerdict v)
{
    return v == TaskVerdict::Correct || v == TaskVerdict::Late;
}

bool IsFailed(TaskVerdict v)
{
    return v == TaskVerdict::Wrong || v == TaskVerdict::TimedOut;
}

// Takes milliseconds and gives seconds, reordering `ms` in place. For 1000, 2000, 3000 and 6000
// the mean is 3.0 and the median 2.5; an empty list returns only the count 0.
AnswerTimes TimesOf(std::vector<int>& ms)
{
    AnswerTimes t;
    t.count = static_cast<int>(ms.size());
    if (ms.empty())
        return t;
    t.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size()) / 1000.0;
    std::size_t half = ms.size() / 2;
    // Puts the upper middle value at `half` with nothing greater before it, so for an even count
    // the lower middle value is the maximum of the front part and no full sort is needed.
    std::nth_element(ms.begin(), ms.begin() + half, ms.end());
    double upper = ms[half];
    if (ms.size() % 2)
        t.median = upper / 1000.0;
    else
        t.median = (*std::max_element(ms.begin(), ms.begin() + half) + upper) / 2000.0;
    return t;
}

// Appends without clearing, so times of several trainings can be gathered in one list. A negative
// answerMs means no answer time and is left out.
void CorrectTimes(const TrainingRow& training, std::vector<int>& ms)
{
    for (const TaskRow& task : training.tasks)
        if (IsCorrect(task.verdict) && task.answerMs >= 0)
            ms.push_back(task.answerMs);
}

void Tally::Add(TaskVerdict verdict)
{
    if (!IsAttempt(verdict))
        return;
    ++attempts;
    correct += IsCorrect(verdict);
}

// Meant for attempts: a skipped or broken-off task would fall to the default and be marked wrong,
// which is why WordsOf filters with IsAttempt first. A late answer is marked late whether or not a
// hint was given.
Mark MarkOf(const TaskRow& task)
{
    switch (task.verdict) {
    case TaskVerdict::Correct: return task.hint == TaskHint::None ? Mark::Correct : Mark::WithHint;
    case TaskVerdict::Late: return Mark::Late;
    case TaskVerdict::TimedOut: return Mark::TimedOut;
    default: return Mark::Wrong;
    }
}

int WorthOf(Mark m)
{
    return m == Mark::Correct ? 2 : m == Mark::WithHint || m == Mark::Late ? 1 : 0;
}

namespace {

struct WordAttempts {
    WordStats stats;
    std::vector<Mark> marks;
    std::vector<int> correctMs;
};

} // namespace

std::vector<WordStats> WordsOf(const std::vector<const TrainingRow*>& trainings)
{
    std::vector<WordAttempts> words;
    std::unordered_map<std::string, std::size_t> index;
    for (const TrainingRow* training : trainings)
        for (const TaskRow& task : training->tasks) {
            if (!IsAttempt(task.verdict) || task.word.empty())
                continue;
            // The map holds positions, not pointers, because `words` may move its elements as it
            // grows.
            auto [at, added] = index.try_emplace(task.word, words.size());
            if (added) {
                words.emplace_back();
                words.back().stats.word = task.word;
            }
            WordAttempts& w = words[at->second];
            ++w.stats.attempts;
            if (IsCorrect(task.verdict)) {
                ++w.stats.correct;
                w.stats.correctWithoutHint += task.hint == TaskHint::None;
                if (task.answerMs >= 0)
                    w.correctMs.push_back(task.answerMs);
            } else {
                ++w.stats.failed;
            }
            w.marks.push_back(MarkOf(task));
        }

    std::vector<WordStats> out;
    out.reserve(words.size());
    for (WordAttempts& w : words) {
        WordStats& s = w.stats;
        s.times = TimesOf(w.correctMs);
        std::size_t n = w.marks.size();
        // Takes fewer than three marks when the word has fewer attempts.
        s.lastThree.assign(w.marks.end() - std::min<std::size_t>(n, 3), w.marks.end());
        int failedOfLast = 0, masteredOfLast = 0;
        for (Mark m : s.lastThree) {
            failedOfLast += m == Mark::Wrong || m == Mark::TimedOut;
            masteredOfLast += m == Mark::Correct;
        }
        // Two failures suffice even with only two attempts, whereas mastery needs three marks, all
        // correct in time and without a hint.
        s.review = failedOfLast >= 2;
        s.mastered = masteredOfLast == 3;
        // Compares the first and last n/2 marks and leaves out the middle one when n is odd.
        // Wrong, correct, late, correct, correct gives 0+2 against 2+2, so the trend is 1; a fall
        // gives -1 and equal sums 0.
        if (n >= 4) {
            std::size_t half = n / 2;
            int early = 0, late = 0;
            for (std::size_t i = 0; i < half; ++i) {
                early += WorthOf(w.marks[i]);
                late += WorthOf(w.marks[n - half + i]);
            }
            s.trend = (late > early) - (late < early);
        }
        out.push_back(std::move(s));
    }
    // Most failures first, then most attempts. Each word occurs once, so the last comparison
    // settles every tie and the order is the same on each run.
    std::sort(out.begin(), out.end(), [](const WordStats& a, const WordStats& b) {
        if (a.failed != b.failed)
            return a.failed > b.failed;
        if (a.attempts != b.attempts)
            return a.attempts > b.attempts;
        return a.word < b.word;
    });
    return out;
}

std::vector<NamedTally> BySet(const std::vector<const TrainingRow*>& trainings)
{
    // Keyed by number and name together, so one set number stored under two names gives two
    // entries; the result is ordered by number, then name.
    std::map<std::pair<int, std::string>, Tally> sets;
    for (const TrainingRow* training : trainings)
        for (const TaskRow& task : training->tasks)
            if (task.categorySet > 0)
                sets[{task.categorySet, task.setName}].Add(task.verdict);
    std::vector<NamedTally> out;
    // A set with only skipped or broken-off tasks has an entry but no attempts and is left out.
    // One without a name is labelled by its number, as "zestaw 3".
    for (const auto& [key, tally] : sets)
        if (tally.attempts)
            out.push_back({key.second.empty() ? "zestaw " + std::to_string(key.first) : key.second, tally});
    return out;
}

std::vector<NamedTally> ByKind(const std::vector<const TrainingRow*>& trainings)
{
    // The map sorts by the enum's value, which fixes the order of the result whatever order the
    // tasks came in.
    std::map<TaskKind, Tally> kinds;
    for (const TrainingRow* training : trainings)
        for (const TaskRow& task : training->tasks)
            kinds[task.kind].Add(task.verdict);
    std::vector<NamedTally> out;
    for (const auto& [kind, tally] : kinds)
        if (tally.attempts)
            out.push_back({TaskKindText(kind), tally});
    return out;
}
