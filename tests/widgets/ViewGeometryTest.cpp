/*
 * Checks the calculations the widgets build on: boxes worked out from an area's size, colours
 * looked up from picture names, and percentage texts. Each test calls the functions directly with
 * fixed numbers, with no form or screen set up and no state carried between tests. The expected
 * boxes read left, top, width, height, with fractions cut off.
 */
#include <gtest/gtest.h>

#include "platform/text/Cp1250.h"
#include "widgets/ColorNames.h"
#include "widgets/SummaryTexts.h"
#include "widgets/ViewGeometry.h"

using namespace widgets;

namespace {

TEST(ViewGeometry, SpeakerButton)
{
    EXPECT_EQ(SpeakerBox(1024, 768), (Box{819, 384, 68, 68}));
    EXPECT_EQ(SpeakerBox(1280, 884), (Box{1024, 442, 85, 85}));
}

TEST(ViewGeometry, ImageView)
{
    ImageViewGeometry g = ImageViewFor(1024, 768);
    EXPECT_EQ(g.view, (Box{341, 96, 341, 341}));
    EXPECT_EQ(g.frame, 8);
    // The picture is the view less its frame on both sides: 341 - 2 x 8 = 325.
    EXPECT_EQ(g.picture, (Box{8, 8, 325, 325}));
    ImageViewGeometry h = ImageViewFor(1280, 896, 0.5f, 0.25f);
    EXPECT_EQ(h.view, (Box{320, 224, 640, 640}));
    EXPECT_EQ(h.frame, 10);
    EXPECT_EQ(h.picture, (Box{10, 10, 620, 620}));
}

TEST(ViewGeometry, AnswerLabel)
{
    // The left edge is the width less 1.5 label widths: 1024 - 1.5 x 102 = 871. With 2.8 it is
    // 1024 - 285.6, cut to 738.
    EXPECT_EQ(AnswerLabelBox(1024, 768), (Box{871, 672, 102, 64}));
    // The training form moves two of its labels with a left factor of 2.8.
    EXPECT_EQ(AnswerLabelBox(1024, 768, 2.8f), (Box{738, 672, 102, 64}));
    EXPECT_EQ(AnswerLabelStartSize(64), 34);
    EXPECT_EQ(AnswerLabelTextRoom(102), 88);
}

TEST(ViewGeometry, MessageLineAndSummaryPanel)
{
    // A sixth of the height, centred: 768 / 6 = 128 and (768 - 128) / 2 = 320.
    EXPECT_EQ(MessageLineBox(1024, 768), (Box{0, 320, 1024, 128}));
    EXPECT_EQ(MessageLineBox(1024, 672), (Box{0, 280, 1024, 112}));
    EXPECT_EQ(SummaryPanelBox(1024, 768), (Box{283, 438, 457, 230}));   // 768 - 230 - 99.84
    EXPECT_EQ(SummaryPanelBox(1280, 1024), (Box{411, 660, 457, 230}));  // 1024 - 230 - 133.12
}

TEST(ColorNames, NamesAreCutToTheLastComponentAndCompareWithCase)
{
    struct {
        const char* name;
        // Kept apart from the value because black is itself 0, the filler used in the rows that
        // expect no colour.
        bool colour;
        TColor value;
    } cases[] = {
        {"czerwony", true, RGB(230, 0, 0)},
        {"czerwony.jpg", true, RGB(230, 0, 0)},
        {"obrazki\\kolory\\czerwony.jpg", true, RGB(230, 0, 0)},
        {"Czerwony.jpg", false, 0},
        {"obrazki\\Czerwony.jpg", false, 0},
        {"CZERWONY", false, 0},
        {"czerwony.JPG", false, 0},       // only the small ".jpg" is cut off
        {"czerwonym", false, 0},
        {"kot.jpg", false, 0},
        {"", false, 0},
        {"\\", false, 0},
        {"zielony", true, RGB(88, 191, 13)},
        {"czarny", true, RGB(0, 0, 0)},
        {"biały"_a, true, RGB(255, 255, 255)},
        {"kolory\\żółty.jpg"_a, true, RGB(255, 255, 0)},
        {"szary", true, RGB(192, 192, 192)},
        {"popielaty", true, RGB(210, 210, 210)},
        {"brązowy"_a, true, RGB(149, 82, 0)},
        {"pomarańczowy.jpg"_a, true, RGB(255, 152, 26)},
        {"Żółty"_a, false, 0},
    };
    for (auto c : cases) {
        auto got = ColorForPictureName(c.name);
        EXPECT_EQ(got.has_value(), c.colour) << AnsiToUtf8(std::string_view(c.name));
        // A missing result was reported above, and reading an empty optional here would be
        // undefined.
        if (got && c.colour) {
            EXPECT_EQ(*got, c.value) << AnsiToUtf8(std::string_view(c.name));
        }
    }
}

TEST(SummaryTexts, PercentagesCutTheFraction)
{
    EXPECT_EQ(PercentText(1, 3), "33,00");
    EXPECT_EQ(PercentText(2, 3), "66,00");
    // An empty total gives zero rather than a division by zero.
    EXPECT_EQ(PercentText(0, 0), "0,00");
    EXPECT_EQ(PercentText(3, 3), "100,00");
    EXPECT_EQ(PercentText(1, 7), "14,00");
    EXPECT_EQ(WholePercent(50000000, 50000000), 100);  // no overflow of count x 100
}

} // namespace
