#pragma once
// The highest level a training can be set to. The settings page offers levels 1 to kMaxLevel,
// and the block layout of the scenario text is counted from it.

inline constexpr int kMaxLevel = 33;
