#pragma once
// The category sets of sets-mode work, by their number from 1: what the settings page lists
// for the choice of a set and what a training calls the set it draws from.

#include "platform/text/AnsiString.h"

inline constexpr int kCategorySets = 27;

// The set's name ("Ludzie", ..., "Odmiana rzecz. (cz.16)"); empty outside 1 to kCategorySets.
AnsiString CategorySetName(int category);
