#pragma once
// The fixed layout of the scenario's blocks. The block index alone decides how a block's item
// lines are read and which recordings its items need; the boundaries are counted from the
// highest level of the settings page (kMaxLevel, 33), which makes 44 blocks:
//
//   0 .. 13        levels 1 to 14                          naming lines
//   14 .. L-17     levels 15 to 17                         text lines
//   L-16 .. L-8    category sets 1 to 9                    naming lines
//   L-7            category set 10                         prefixed text lines
//   L-6            category set 11                         naming lines
//   L-5 ..         levels 18 to 33 and category sets 12 to 27   declension lines

#include "content/MaxLevel.h"

enum class ItemLineFormat { Naming, Text, PrefixedText, Declension };

inline constexpr int kScenarioBlocks = kMaxLevel + 11;
inline constexpr int kFirstTextBlock = 14;
inline constexpr int kLastTextBlock = kMaxLevel - 17;
inline constexpr int kPrefixedTextBlock = kMaxLevel - 7;
inline constexpr int kLastNamingSetBlock = kMaxLevel - 6;
inline constexpr int kFirstDeclensionBlock = kMaxLevel - 5;

constexpr ItemLineFormat ItemLineFormatOf(int block)
{
    if (block >= kFirstDeclensionBlock)
        return ItemLineFormat::Declension;
    if (block == kPrefixedTextBlock)
        return ItemLineFormat::PrefixedText;
    if (block >= kFirstTextBlock && block <= kLastTextBlock)
        return ItemLineFormat::Text;
    return ItemLineFormat::Naming;
}

static_assert(kScenarioBlocks == 44);
static_assert(ItemLineFormatOf(13) == ItemLineFormat::Naming);
static_assert(ItemLineFormatOf(16) == ItemLineFormat::Text);
static_assert(ItemLineFormatOf(17) == ItemLineFormat::Naming);
static_assert(ItemLineFormatOf(26) == ItemLineFormat::PrefixedText);
static_assert(ItemLineFormatOf(27) == ItemLineFormat::Naming);
static_assert(ItemLineFormatOf(28) == ItemLineFormat::Declension);
