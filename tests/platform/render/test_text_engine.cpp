/*
 * Checks how text is measured and drawn: sizes in points and pixels, widths, Polish letters, font
 * files and clipping. Most tests share one engine, whose opened fonts stay from test to test;
 * those that count fonts or compare states make their own. Results are compared with other
 * measurements or with pixels on a small surface.
 */
#include <gtest/gtest.h>

#include "platform/render/TextEngine.h"
#include "platform/text/Cp1250.h"

using namespace raster;

namespace {

TextEngine& Engine()
{
    // Made at the first call and kept until the program ends, so its counts of files and faces
    // depend on which tests ran before.
    static TextEngine e;
    return e;
}

} // namespace

TEST(TextEngine, PointSizesBecomePixelHeights)
{
    // The height is points times pixels per inch over 72, rounded to the nearest: 8 x 96 / 72 =
    // 10.67 gives 11, and 10 x 96 / 72 = 13.33 gives 13.
    struct {
        int pt, ppi, px;
    } cases[] = {{8, 96, 11}, {10, 96, 13}, {12, 96, 16}, {9, 96, 12}, {8, 120, 13}, {72, 72, 72}, {1, 96, 1}};
    for (auto& c : cases) {
        EXPECT_EQ(PixelHeightForPoints(c.pt, c.ppi), c.px) << c.pt << "pt at " << c.ppi;
    }
    EXPECT_EQ(PointsForPixelHeight(11, 96), 8);
}

TEST(TextEngine, LineHeightsMatchTheWindowsSansSerif)
{
    // Arial's cell is 1.117 em high: 13 pixels for 8 points at 96 pixels per inch.
    EXPECT_EQ(Engine().Metrics({"MS Sans Serif", 11, 0}).height, 13);
    // An empty text still has the height of a line.
    EXPECT_EQ(Engine().Extent({"Arial", 11, 0}, "").cy, 13);
    EXPECT_EQ(Engine().Extent({"Arial", 16, 0}, "Ag").cy, 18);
    FontMetrics m = Engine().Metrics({"Arial", 100, 0});
    EXPECT_EQ(m.ascent + m.descent, m.height);
    EXPECT_NEAR(m.height, 112, 1);
}

TEST(TextEngine, WidthsGrowWithTextSizeAndBoldness)
{
    TextSize a = Engine().Extent({"Arial", 20, 0}, "DOBRZE");
    TextSize b = Engine().Extent({"Arial", 20, kBold}, "DOBRZE");
    TextSize big = Engine().Extent({"Arial", 40, 0}, "DOBRZE");
    EXPECT_GT(a.cx, 60);
    EXPECT_GT(b.cx, a.cx);
    // Twice the size is not exactly twice the width, because widths are whole pixels at each size.
    EXPECT_NEAR(big.cx, 2 * a.cx, 4);
    // Glyph widths add up: no kerning between "A" and "V".
    int av = Engine().Extent({"Arial", 20, 0}, "AV").cx;
    EXPECT_EQ(av, Engine().Extent({"Arial", 20, 0}, "A").cx + Engine().Extent({"Arial", 20, 0}, "V").cx);
}

TEST(TextEngine, PolishLettersAreMeasuredAsGlyphsNotBoxes)
{
    // Windows-1250 bytes: "Ź" and "Ł" have their own glyphs, as wide as their base letters' kin.
    TextSize z = Engine().Extent({"Arial", 30, 0}, "ŹLE"_a);
    TextSize plain = Engine().Extent({"Arial", 30, 0}, "ZLE");
    // A box standing in for a missing glyph would be unlikely to have the width of the plain
    // letter.
    EXPECT_EQ(z.cx, plain.cx);
    EXPECT_EQ(Engine().Extent({"Arial", 30, 0}, "Ł"_a).cx, Engine().Extent({"Arial", 30, 0}, "L").cx);
}

TEST(TextEngine, FilesAreOpenedOnceAndFacesCachedPerFileSizeAndStyle)
{
    // An engine of its own, because the counts below must start from nothing.
    TextEngine e;
    for (int i = 0; i < 3; ++i)
        for (int px = 10; px < 20; ++px)
            e.Extent({"Arial", px, 0}, "abc");
    EXPECT_EQ(e.OpenFonts(), 1u);
    // Ten heights asked for three times over: the later rounds add no faces.
    EXPECT_EQ(e.CachedFaces(), 10u);
    e.Extent({"MS Sans Serif", 10, 0}, "abc"); // same face file
    EXPECT_EQ(e.CachedFaces(), 10u);
    e.Extent({"Arial", 10, kUnderline}, "abc");
    e.Extent({"Arial", 10, kBold}, "abc");
    // Bold is a second file; the underlined request opened none.
    EXPECT_EQ(e.OpenFonts(), 2u);
    EXPECT_EQ(e.CachedFaces(), 11u); // underline is drawn, not a face of its own
    EXPECT_NE(e.FileFor("Arial", kBold | kItalic).find("LiberationSans-BoldItalic.ttf"), std::string::npos);
    EXPECT_NE(e.FileFor("Courier New", 0).find("LiberationMono-Regular.ttf"), std::string::npos);
}

TEST(TextEngine, DrawsInsideTheMeasuredCellOnly)
{
    Surface s(80, 30, clWhite);
    FontSpec f{"Arial", 16, 0};
    TextSize sz = Engine().Extent(f, "Hm");
    Engine().Draw(s, 5, 4, f, "Hm", clRed);
    int inked = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.colorAt(x, y) != clWhite) {
                ++inked;
                // The point given to Draw is the top left of the cell, not the baseline, so the
                // measured size placed there must hold all the ink.
                EXPECT_TRUE(Rect::XYWH(5, 4, sz.cx, sz.cy).contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(inked, 20);
    // The stem of the "H" is solid red, the text is anti-aliased elsewhere.
    bool solidRed = false;
    for (int y = 4; y < 4 + sz.cy; ++y)
        for (int x = 5; x < 9; ++x)
            solidRed |= s.colorAt(x, y) == clRed;
    EXPECT_TRUE(solidRed);
}

TEST(TextEngine, DrawingIsClippedAndHugeOrTinyHeightsAreSafe)
{
    Surface s(20, 10, clWhite);
    s.setClip({0, 0, 10, 10});
    // The text starts outside the surface and is far larger than it, so it would reach the right
    // half if the clip did not stop it.
    Engine().Draw(s, -5, -3, {"Arial", 40, kBold}, "WWW", clBlack);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            ASSERT_EQ(s.colorAt(x, y), clWhite);
    EXPECT_GE(Engine().Extent({"Arial", 0, 0}, "x").cy, 1);
    // Only a lower bound, so the engine is free to limit such a height.
    EXPECT_GT(Engine().Extent({"Arial", 100000, 0}, "x").cy, 1000);
}

TEST(TextEngine, SizesSetOnTheSharedFaceMeasureAndDrawAsAFaceOpenedAtThatSize)
{
    // One engine going back and forth between sizes of the same file, against a fresh engine
    // for each size alone.
    TextEngine shared;
    // Sizes go down and up and come back to 40 and 9, so a size left over from the previous round
    // would show.
    for (int px : {40, 9, 40, 23, 9}) {
        TextEngine alone;
        const FontSpec f{"Arial", px, kBold};
        EXPECT_EQ(shared.Extent(f, "Źdźbło"_a), alone.Extent(f, "Źdźbło"_a)) << px;
        EXPECT_EQ(shared.Metrics(f).ascent, alone.Metrics(f).ascent) << px;
        Surface a(200, 60, clWhite), b(200, 60, clWhite);
        shared.Draw(a, 2, 2, f, "Kłębek"_a, clBlack);
        alone.Draw(b, 2, 2, f, "Kłębek"_a, clBlack);
        // Every pixel is compared, which also catches glyphs of the right width drawn at the wrong
        // size.
        EXPECT_EQ(a.pixels(), b.pixels()) << px;
    }
}
