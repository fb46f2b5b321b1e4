#include <gtest/gtest.h>

#include "platform/text/Cp1250.h"
#include "widgets/BarGeometry.h"
#include "widgets/FontFit.h"
#include "widgets/ViewGeometry.h"

using namespace widgets;

namespace {

// A text that is 10 pixels wide and 2 high per point (plus one pixel of height).
MeasureAt Linear(int perPointWidth)
{
    return [perPointWidth](int s) { return raster::TextSize{perPointWidth * s, 2 * s + 1}; };
}

raster::TextEngine& Engine()
{
    static raster::TextEngine e;
    return e;
}

TEST(FontFit, CaptionsGrowTogetherAndTheLastPassStillGrowsTheOthers)
{
    // b reaches the width limit at 5 points; in that last pass a has already grown to 6.
    EXPECT_EQ(FitCaptionSizes({Linear(10), Linear(20)}, 100, 1000), (std::vector<int>{6, 5}));
    // ... and a caption after the one that stopped still grows in that pass.
    EXPECT_EQ(FitCaptionSizes({Linear(20), Linear(10)}, 100, 1000), (std::vector<int>{5, 6}));
    // The height limit stops it as well: 2 x 4 + 1 = 9 is not below 9.
    EXPECT_EQ(FitCaptionSizes({Linear(1)}, 1000, 9), (std::vector<int>{4}));
    EXPECT_TRUE(FitCaptionSizes({}, 100, 100).empty());
}

TEST(FontFit, LimitsThatAreNeverReachedStillEndTheLoops)
{
    auto flat = [](int) { return raster::TextSize{1, 1}; };
    EXPECT_EQ(FitCaptionSizes({flat}, 100, 100).at(0), kLargestFittedSize);
    EXPECT_EQ(FitVerdictSize(flat, 100, 100), kLargestFittedSize - 1);
}

TEST(FontFit, VerdictTakesOnePointOffTheFirstSizeThatDoesNotFit)
{
    EXPECT_EQ(FitVerdictSize(Linear(10), 55, 1000), 5);
    EXPECT_EQ(FitVerdictSize(Linear(10), 10, 1000), 0);
}

TEST(FontFit, StatusLineShrinksDownToZero)
{
    EXPECT_EQ(FitStatusLineSize(Linear(1), 8, 100), 8);
    EXPECT_EQ(FitStatusLineSize(Linear(1), 8, 10), 4);   // 2 x 4 + 1 = 9
    EXPECT_EQ(FitStatusLineSize(Linear(1), 8, 0), 0);
}

TEST(FontFit, FramedLabelShrinksAtMost51TimesAndStaysPositive)
{
    EXPECT_EQ(FitFramedLabelSize(Linear(10), 34, 88), 8);
    EXPECT_EQ(FitFramedLabelSize(Linear(10), 34, 340), 34);
    EXPECT_EQ(FitFramedLabelSize(Linear(10), 100, 0), 49);
    EXPECT_EQ(FitFramedLabelSize(Linear(10), 34, 0), 1);
}

// The same rules against the text engine's Arial.
TEST(FontFit, StatusLinesWithTheTextEngine)
{
    raster::FontSpec arial{"Arial", 11, 0};
    MeasureAt probe = MeasureText(Engine(), arial, "Orvanta - panel kontrolny");
    // The status panel of a 768 high screen (IH 80) keeps size 8; of a 1024 high one too.
    EXPECT_EQ(FitStatusLineSize(probe, 8, 80 / 6), 8);
    EXPECT_EQ(FitStatusLineSize(probe, 8, 112 / 6), 8);
    // So low that no size fits: 0.
    EXPECT_EQ(FitStatusLineSize(probe, 8, 5 / 6), 0);
    // In between the size is the largest whose line fits.
    int s = FitStatusLineSize(probe, 8, 8);
    ASSERT_GT(s, 0);
    ASSERT_LT(s, 8);
    EXPECT_LE(probe(s).cy, 8);
    EXPECT_GT(probe(s + 1).cy, 8);
}

TEST(FontFit, VerdictAndCaptionsWithTheTextEngine)
{
    raster::FontSpec bold{"Arial", 11, raster::kBold};
    FitLimits v = VerdictLimits(1024, 100);
    MeasureAt verdict = MeasureText(Engine(), bold, "PROSZĘ POPRAWIĆ"_a);
    int s = FitVerdictSize(verdict, v.width, v.height);
    EXPECT_LT(verdict(s).cy, v.height);
    EXPECT_LT(verdict(s).cx, v.width);
    raster::TextSize next = verdict(s + 1);
    EXPECT_FALSE(next.cx < v.width && next.cy < v.height);

    FitLimits b = ButtonCaptionLimits(1024, 100);
    std::vector<MeasureAt> captions = {MeasureText(Engine(), bold, "DOBRZE."),
                                       MeasureText(Engine(), bold, "ŹLE."_a),
                                       MeasureText(Engine(), bold, "MINĄŁ CZAS."_a)};
    std::vector<int> sizes = FitCaptionSizes(captions, b.width, b.height);
    // The longest caption stops the passes; the others are at most one point larger.
    EXPECT_LE(sizes[2], sizes[0]);
    EXPECT_LE(sizes[0], sizes[2] + 1);
    EXPECT_LE(sizes[1], sizes[2] + 1);
    EXPECT_FALSE(captions[2](sizes[2]).cx < b.width && captions[2](sizes[2]).cy < b.height);
    EXPECT_LT(captions[2](sizes[2] - 1).cx, b.width);
}

TEST(FontFit, AnswerLabelWithTheTextEngine)
{
    Box box = AnswerLabelBox(1024, 768);
    raster::FontSpec arial{"Arial", 11, 0};
    MeasureAt text = MeasureText(Engine(), arial, "MINĄŁ CZAS"_a);
    int s = FitFramedLabelSize(text, AnswerLabelStartSize(box.height), AnswerLabelTextRoom(box.width));
    EXPECT_LE(text(s).cx, 88);
    EXPECT_GT(text(s + 1).cx, 88);
}

} // namespace
