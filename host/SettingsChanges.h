#pragma once
// What a training's settings in words (the page as it ended the training) say for the progress
// report: the thresholds of the level, the category sets worked on, and what the therapist
// changed between two trainings (the level set by hand, the work mode, the hints, category-set
// work), each said as "what: before → after".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/TrainingRows.h"

// The value of the setting "caption: value" in the group of that title; none when it is not there.
std::optional<std::string> SettingValue(const TrainingRow& training, std::string_view group, std::string_view caption);

// The share of correct answers (per cent) at which the level rises and below which it falls.
struct Thresholds {
    int up = 0, down = 0;
};
std::optional<Thresholds> ThresholdsOf(const TrainingRow& training);

// Whether the training was category-set work ("Zestawy").
bool InSets(const TrainingRow& training);
// The category sets of a training in "Zestawy" work in the order they were worked on ("Ludzie →
// Dom"), from its tasks, or without them from the set its page ended on; empty outside such work.
std::string SetsOf(const TrainingRow& training);

// The changes from the training `before` to the next one, `after`, in the order listed above.
std::vector<std::string> SettingsChanged(const TrainingRow& before, const TrainingRow& after);
