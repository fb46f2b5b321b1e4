#include <gtest/gtest.h>

#include "widgets/BarGeometry.h"

using namespace widgets;

namespace {

struct IconCase {
    const char* what;
    BarLayout layout;
    int W, H, percent;
    bool speaker, clock;
    int areaWidth, top, iconSize, clockLeft, speakerLeft;
};

class IconRowTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconRowTest, PlacesTheIcons)
{
    const IconCase& c = GetParam();
    IconRow r = LayoutIconRow(c.layout, c.W, c.H, c.percent, c.speaker, c.clock);
    EXPECT_EQ(r.areaWidth, c.areaWidth);
    EXPECT_EQ(r.areaLeft, c.W - c.areaWidth);
    EXPECT_EQ(r.top, c.top);
    EXPECT_EQ(r.iconSize, c.iconSize);
    EXPECT_EQ(r.clockLeft, c.clockLeft);
    EXPECT_EQ(r.speakerLeft, c.speakerLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Bar, IconRowTest,
    ::testing::Values(
        // 100 x 0.06f is 5.99999..., so the top is 5, not 6; the gap is 0.03 x 819 = 24.57.
        IconCase{"supervised, both icons", BarLayout::Supervised, 1024, 100, 80, true, true, 819, 5, 89, 910, 796},
        // Independent work: the gap is the whole margin (0.06 x 409 = 24.54).
        IconCase{"independent, both icons", BarLayout::Independent, 1024, 100, 40, true, true, 409, 5, 89, 922, 808},
        // The fit across (not the height) decides: ((1017 - 820) - 0.12 x 204) / 3 = 57.51.
        IconCase{"narrow area, both icons", BarLayout::Independent, 1024, 100, 20, true, true, 204, 5, 57, 960, 890},
        // A share below 10 % is taken as 10 %.
        IconCase{"share 5 % is 10 %", BarLayout::Supervised, 1024, 100, 5, false, true, 102, 5, 42, 978, -1},
        IconCase{"share 10 %", BarLayout::Supervised, 1024, 100, 10, false, true, 102, 5, 42, 978, -1},
        // With neither icon no size is computed and nothing is placed.
        IconCase{"no icons", BarLayout::Supervised, 1024, 100, 60, false, false, 614, 5, 0, -1, -1},
        // The speaker alone stands where the clock would.
        IconCase{"speaker only", BarLayout::Supervised, 1024, 100, 70, true, false, 716, 5, 89, -1, 913}),
    [](const auto& p) {
        std::string s = p.param.what;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

TEST(ButtonBoxes, IndependentLayoutCentresOneTallButton)
{
    EXPECT_EQ(NextButtonBox(1024, 100), (Box{439, 6, 146, 88}));
    EXPECT_EQ(NextButtonBox(1280, 160), (Box{549, 10, 182, 140}));
}

TEST(ButtonBoxes, SupervisedLayoutPutsCorrectAboveWrongRightOfTimeUp)
{
    JudgingBoxes j = JudgingButtonBoxes(1024, 100);
    EXPECT_EQ(j.timeUp, (Box{439, 6, 146, 90}));
    EXPECT_EQ(j.correct, (Box{595, 6, 128, 42}));
    EXPECT_EQ(j.wrong, (Box{595, 54, 128, 42}));
    // The time-up button reaches exactly the bottom of "wrong".
    EXPECT_EQ(j.timeUp.top + j.timeUp.height, j.wrong.top + j.wrong.height);
}

TEST(ButtonBoxes, FitLimits)
{
    FitLimits l = ButtonCaptionLimits(1024, 100);
    EXPECT_EQ(l.width, 128);
    EXPECT_EQ(l.height, 42);
    FitLimits v = VerdictLimits(1024, 100);
    EXPECT_EQ(v.width, 593);   // 1024 - 430.08
    EXPECT_EQ(v.height, 58);   // 100 - 41.99999...
}

TEST(StatusPanel, WidthFollowsTheBarWidth)
{
    struct {
        int W, width;
    } cases[] = {{640, 128}, {800, 160}, {801, 133}, {1024, 170}, {1025, 146},
                 {1280, 182}, {1281, 160}, {1600, 200}};
    for (auto c : cases) {
        Box b = StatusPanelBox(c.W, 96);
        EXPECT_EQ(b.width, c.width) << c.W;
        EXPECT_EQ(b.left, 8);
        EXPECT_EQ(b.top, 8);
        EXPECT_EQ(b.height, 80);
    }
}

TEST(StatusPanel, LineRowsByScreenHeight)
{
    // Bars are an eighth of the form: 75, 96 and 128 high; the status panel is 16 lower.
    struct {
        int PH, CH, line, top, size;
        bool bold;
    } cases[] = {
        {600, 75, 1, 1, 7, false},  {600, 75, 2, 10, 7, false},  {600, 75, 6, 46, 7, false},
        {768, 96, 1, 3, 8, false},  {768, 96, 2, 15, 8, false},  {768, 96, 6, 63, 8, false},
        {1024, 128, 1, 8, 8, true}, {1024, 128, 3, 40, 8, true}, {1024, 128, 6, 88, 8, true},
    };
    for (auto c : cases) {
        StatusLineStyle s = StatusLineRow(c.line, c.PH, c.CH, c.CH - 16);
        EXPECT_EQ(s.top, c.top) << c.PH << " line " << c.line;
        EXPECT_EQ(s.fontSize, c.size) << c.PH;
        EXPECT_EQ(s.bold, c.bold) << c.PH;
    }
}

} // namespace
