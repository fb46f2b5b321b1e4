// The small rules of a training: level kinds, hint kinds, the caption of an open task, waits
// at each pace, font sizes and the cutting of recording names.
#include <gtest/gtest.h>

#include "platform/text/Cp1250.h"
#include "training/TaskRules.h"

using namespace training;

// The rows sit on the edges of each range: levels 0-10, 11-13, 14-16 and 17-32, categories 1-9,
// 10, 11 and 12-27. The two association kinds come in opposite order: before then after by level,
// after then before by category.
TEST(TaskRules, LevelKindsByLevelAndByCategory)
{
    struct Case {
        bool sets;
        int value;
        LevelKind kind;
    } cases[] = {
        {false, 0, LevelKind::Naming}, {false, 10, LevelKind::Naming}, {false, 11, LevelKind::AssociationBefore}, {false, 13, LevelKind::AssociationBefore}, {false, 14, LevelKind::AssociationAfter}, {false, 16, LevelKind::AssociationAfter},
        {false, 17, LevelKind::Declension}, {false, 32, LevelKind::Declension}, {true, 1, LevelKind::Naming}, {true, 9, LevelKind::Naming}, {true, 10, LevelKind::AssociationAfter}, {true, 11, LevelKind::AssociationBefore},
        {true, 12, LevelKind::Declension}, {true, 27, LevelKind::Declension},
    };
    // The argument not under test is held at level 0 or category 1, both of which mean naming, so
    // reading the wrong one fails every row that expects another kind.
    for (const Case& c : cases)
        EXPECT_EQ(LevelKindOf(c.sets, c.sets ? 0 : c.value, c.sets ? c.value : 1), c.kind)
            << (c.sets ? "category " : "level ") << c.value;
}

TEST(TaskRules, HintKindTakesTheFirstSwitchThatIsOn)
{
    // Switches are added and none is cleared, so each step shows the new one outranking those
    // already on.
    CThisProperties s;
    EXPECT_EQ(HintKindOf(s), HintKind::None);
    s.caption = true;
    EXPECT_EQ(HintKindOf(s), HintKind::WholeName);
    s.firstSyllable = true;
    EXPECT_EQ(HintKindOf(s), HintKind::FirstSyllable);
    s.firstLetter = true;
    EXPECT_EQ(HintKindOf(s), HintKind::FirstLetter);
}

TEST(TaskRules, OpenCaptionCutsTheHintAtItsFirstGap)
{
    EXPECT_EQ(OpenCaption("p _ _ _", HintKind::FirstLetter), "p ...");
    // The space before the first gap survives the cut; a hint without a gap, as in the last case,
    // gets its dots directly.
    EXPECT_EQ(OpenCaption("kot _ _", HintKind::FirstSyllable), "kot ...");
    EXPECT_EQ(OpenCaption("  ", HintKind::None), "...");
    EXPECT_EQ(OpenCaption("pies", HintKind::WholeName), "pies");
    EXPECT_EQ(OpenCaption("p", HintKind::FirstLetter), "p...");
}

TEST(TaskRules, WaitsAtEachPace)
{
    EXPECT_EQ(CountdownFor(7, 1), 7);
    // Division drops the remainder: 7 / 2 gives 3, and 1 / 2 below gives 0.
    EXPECT_EQ(CountdownFor(7, 2), 3);
    EXPECT_EQ(CountdownFor(7, 3), 2);
    EXPECT_EQ(CountdownFor(1, 2), 0);
    EXPECT_EQ(CountdownFor(3, 0), 3) << "a pace of 0 never divides";
}

TEST(TaskRules, FontSizesOfTheScreen)
{
    EXPECT_EQ(MessageFontSize(1024, 768), 32);
    // Both message sizes equal the height over 24 (768 / 24 = 32, 1080 / 24 = 45).
    EXPECT_EQ(MessageFontSize(1920, 1080), 45);
    EXPECT_EQ(CaptionFontSize(1024, 768), 42);
    EXPECT_EQ(RowStartFontSize(1024, 768), 51);
}

TEST(TaskRules, RecordingNames)
{
    EXPECT_EQ(WithoutNumbering("w:\\dom#1.wav"), "w:\\dom.wav");
    EXPECT_EQ(WithoutNumbering("#1dom", 2), "#1dom") << "a mark at the first position stays";
    EXPECT_EQ(WithoutNumbering("d#1om", 2), "dom");
    EXPECT_EQ(CombinedRecording("w:\\duży.wav"_a, "w:\\słoń.wav"_a), AnsiString("w:\\duży słoń.wav"_a));
    // The second name loses its folder and number; the extension appears once.
    EXPECT_EQ(CombinedRecording("w:\\pies.wav", "w:\\szczeka#1.wav"), "w:\\pies szczeka.wav");
    EXPECT_EQ(AssociationWord("w:\\duży#2.wav"_a), AnsiString("duży"_a));
    EXPECT_EQ(DeclensionPath("wav\\kota psa.wav", "wav\\"), "wav\\_odmiana_rzeczownikow\\kota_psa.wav");
    EXPECT_EQ(CutBefore("szczeka#1", "#"), "szczeka");
}
