#include <cstdint>

#include <gtest/gtest.h>

#include "platform/render/Draw.h"

using namespace raster;

namespace {

// The surface as one character a pixel: '#' for `ink`, '.' for anything else.
std::string Picture(const Surface& s, TColor ink)
{
    std::string out;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x)
            out += s.colorAt(x, y) == ink ? '#' : '.';
        out += '\n';
    }
    return out;
}

} // namespace

TEST(Color, WindowsValuesHaveRedInTheLowByte)
{
    EXPECT_EQ(RGB(133, 170, 211), 0xD3AA85u);
    EXPECT_EQ(clSkyBlue, RGB(166, 202, 240));
    EXPECT_EQ(clRed, 0x0000FFu);
    EXPECT_EQ(clBlue, 0xFF0000u);
    EXPECT_EQ(clCream, 0xF0FBFFu);
    Surface s(1, 1, RGB(1, 2, 3));
    EXPECT_EQ(s.bytes()[0], 1);
    EXPECT_EQ(s.bytes()[1], 2);
    EXPECT_EQ(s.bytes()[2], 3);
    EXPECT_EQ(s.bytes()[3], 255);
}

TEST(Primitives, FillFrameAndClip)
{
    Surface s(6, 5, clWhite);
    FillRect(s, {1, 1, 3, 3}, clBlack);
    EXPECT_EQ(Picture(s, clBlack), "......\n.##...\n.##...\n......\n......\n");
    s.clear(clWhite);
    FrameRect(s, {0, 0, 6, 5}, clBlack);
    EXPECT_EQ(Picture(s, clBlack), "######\n#....#\n#....#\n#....#\n######\n");
    s.clear(clWhite);
    {
        SurfaceScope scope(s, {2, 1, 5, 4});
        FillRect(s, {-10, -10, 10, 10}, clBlack); // cut to the scope
        FillRect(s, {0, 0, 1, 1}, clRed);          // scope coordinates
    }
    EXPECT_EQ(s.colorAt(2, 1), clRed);
    EXPECT_EQ(Picture(s, clBlack), "......\n...##.\n..###.\n..###.\n......\n");
    FillRect(s, {0, 0, 6, 5}, clBlue); // the scope is gone: the whole surface
    EXPECT_EQ(Picture(s, clBlue), "######\n######\n######\n######\n######\n");
}

TEST(Primitives, BevelsAndEdges)
{
    Surface s(4, 4, clBtnFace);
    Rect in = Bevel(s, {0, 0, 4, 4}, true, 1, clWhite, clGray);
    EXPECT_EQ(in, (Rect{1, 1, 3, 3}));
    EXPECT_EQ(Picture(s, clWhite), "###.\n#...\n#...\n....\n");
    EXPECT_EQ(Picture(s, clGray), "...#\n...#\n...#\n####\n");
    Bevel(s, {0, 0, 4, 4}, false, 2, clWhite, clGray);
    EXPECT_EQ(Picture(s, clGray), "###.\n##..\n#...\n....\n");
    Surface e(5, 5, clBtnFace);
    EXPECT_EQ(DrawEdge(e, e.bounds(), Edge::Sunken), (Rect{2, 2, 3, 3}));
    EXPECT_EQ(e.colorAt(0, 0), clBtnShadow);
    EXPECT_EQ(e.colorAt(1, 1), cl3DDkShadow);
    EXPECT_EQ(e.colorAt(4, 4), clBtnHighlight);
    EXPECT_EQ(e.colorAt(3, 3), cl3DLight);
    EXPECT_EQ(e.colorAt(2, 2), clBtnFace);
}

TEST(Primitives, LinesLeaveOutTheirEndPoint)
{
    Surface s(5, 3, clWhite);
    Line(s, {0, 1}, {4, 1}, clBlack);
    EXPECT_EQ(Picture(s, clBlack), ".....\n####.\n.....\n");
    s.clear(clWhite);
    Line(s, {4, 0}, {0, 0}, clBlack);
    Line(s, {0, 0}, {2, 2}, clBlack);
    EXPECT_EQ(Picture(s, clBlack), "#####\n.#...\n.....\n");
}

TEST(Primitives, RectanglePenIsCentredOnTheEdges)
{
    // A frame of pen width 3 drawn from (1,1) to (w-1,h-1) exactly fills the border of w x h.
    Surface s(7, 7, clWhite);
    Rectangle(s, {1, 1, 6, 6}, clBlack, 3, clYellow);
    EXPECT_EQ(Picture(s, clBlack), "#######\n#######\n#######\n###.###\n#######\n#######\n#######\n");
    EXPECT_EQ(s.colorAt(3, 3), clYellow);
    s.clear(clWhite);
    Rectangle(s, {0, 0, 7, 7}, clBlack, 1, clNone);
    EXPECT_EQ(Picture(s, clBlack), "#######\n#.....#\n#.....#\n#.....#\n#.....#\n#.....#\n#######\n");
    EXPECT_EQ(s.colorAt(3, 3), clWhite);
    // Even widths: a band of [edge - w/2, edge - w/2 + w) on every side.
    s.clear(clWhite);
    Rectangle(s, {1, 1, 7, 7}, clBlack, 2, clNone);
    EXPECT_EQ(Picture(s, clBlack), "#######\n#######\n##...##\n##...##\n##...##\n#######\n#######\n");
}

TEST(Primitives, EllipseIsRoundAndSmooth)
{
    Surface s(20, 20, clWhite);
    Ellipse(s, {0, 0, 20, 20}, clBlack, 0, clBlack);
    EXPECT_EQ(s.colorAt(10, 10), clBlack);
    EXPECT_EQ(s.colorAt(0, 0), clWhite);
    EXPECT_EQ(s.colorAt(19, 19), clWhite);
    EXPECT_LT(GetRValue(s.colorAt(10, 0)), 128); // the top of the rim is mostly covered
    // Anti-aliased: the rim has grey pixels.
    int grey = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            grey += s.colorAt(x, y) != clBlack && s.colorAt(x, y) != clWhite;
    EXPECT_GT(grey, 10);
    // Symmetric.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(s.colorAt(x, y), s.colorAt(19 - x, y));
}

TEST(Primitives, PolygonFill)
{
    Surface s(5, 3, clWhite);
    FillPolygon(s, {{0, 0}, {5, 0}, {5, 3}, {0, 3}}, clBlack);
    EXPECT_EQ(Picture(s, clBlack), "#####\n#####\n#####\n");
    s.clear(clWhite);
    FillPolygon(s, {{0, 0}, {5, 0}, {2, 3}}, clBlack); // a down-pointing arrow
    EXPECT_EQ(s.colorAt(2, 0), clBlack);
    EXPECT_EQ(s.colorAt(0, 2), clWhite);
}

TEST(Scaling, NearestAndSmoothEnlarge)
{
    Surface src(2, 1, clBlack);
    src.at(1, 0) = ToPixel(clWhite);
    Surface n(4, 1, clRed);
    Blit(n, n.bounds(), src, src.bounds(), Filter::Nearest);
    EXPECT_EQ(Picture(n, clWhite), "..##\n");
    EXPECT_EQ(n.colorAt(0, 0), clBlack);
    Surface sm(4, 1, clRed);
    Blit(sm, sm.bounds(), src, src.bounds(), Filter::Smooth);
    // Bilinear: the edge pixels keep their colours, the inner ones blend 1/4 and 3/4.
    EXPECT_EQ(sm.colorAt(0, 0), clBlack);
    EXPECT_EQ(sm.colorAt(3, 0), clWhite);
    EXPECT_NEAR(GetRValue(sm.colorAt(1, 0)), 64, 1);
    EXPECT_NEAR(GetRValue(sm.colorAt(2, 0)), 191, 1);
}

TEST(Scaling, SmoothReductionAveragesAreas)
{
    // A 1-pixel checkerboard reduced by 4 becomes an even grey, not an aliasing pattern.
    Surface src(16, 16, clBlack);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x + y) % 2)
                src.at(x, y) = ToPixel(clWhite);
    Surface d = Scaled(src, 4, 4, Filter::Smooth);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_NEAR(GetRValue(d.colorAt(x, y)), 128, 1);
    Surface nn = Scaled(src, 4, 4, Filter::Nearest);
    EXPECT_TRUE(GetRValue(nn.colorAt(0, 0)) == 0 || GetRValue(nn.colorAt(0, 0)) == 255);
    // Odd factors too (3 x 3 of 7 x 7 region).
    Surface one(7, 7, clBlue);
    Surface r = Scaled(one, 3, 2);
    EXPECT_EQ(r.colorAt(2, 1), clBlue);
}

// The scaler's pixels stay those of its plain two-pass definition (vertical pass, then
// horizontal, each channel rounded after each), whatever code computes them: screenshots are
// compared byte for byte from one build to the next. Each case's pixels are pinned by a hash
// (FNV-1a of the R, G, B, A bytes) of the output of that definition.
TEST(Scaling, PixelsStayThoseOfTheTwoPassDefinition)
{
    // A noisy 97 x 73 picture, opaque or with alpha of every value.
    auto source = [](bool alpha) {
        Surface s(97, 73);
        std::uint32_t x = 12345;
        for (Pixel& p : s.pixels()) {
            x = x * 1103515245u + 12345u;
            p = ((x >> 8) & 0xFFFFFFu) | (alpha ? ((x >> 4) & 0xFFu) << 24 : 0xFF000000u);
        }
        return s;
    };
    auto hash = [](const Surface& s) {
        std::uint32_t h = 2166136261u;
        for (Pixel p : s.pixels())
            for (int i = 0; i < 4; ++i)
                h = (h ^ ((p >> (8 * i)) & 0xFFu)) * 16777619u;
        return h;
    };
    enum Kind { ScaledCopy, SmoothBlit, KeyedBlit };
    struct Case {
        int w, h;
        Filter filter;
        bool alpha;
        Kind kind;
        std::uint32_t hash;
    };
    const Case cases[] = {
        {61, 45, Filter::Smooth, false, ScaledCopy, 0x632C6253u},   // reduced, up to 3 taps
        {23, 71, Filter::Smooth, false, ScaledCopy, 0xB3BFFE1Bu},   // more than 4 taps across
        {200, 150, Filter::Smooth, false, ScaledCopy, 0xE8E7BD83u}, // enlarged
        {40, 30, Filter::Nearest, false, ScaledCopy, 0x53319A34u},
        {61, 45, Filter::Smooth, true, SmoothBlit, 0xF9C284B5u},    // blended over the ground
        {200, 150, Filter::Smooth, true, SmoothBlit, 0x7FB64534u},
        {80, 20, Filter::Smooth, false, KeyedBlit, 0x75B28B8Eu},
    };
    for (const Case& c : cases) {
        const Surface src = source(c.alpha);
        Surface out;
        if (c.kind == ScaledCopy) {
            out = Scaled(src, c.w, c.h, c.filter);
        } else {
            out = Surface(c.w + 10, c.h + 10, clTeal);
            if (c.kind == SmoothBlit)
                Blit(out, Rect::XYWH(5, 5, c.w, c.h), src, {3, 2, 90, 70}, c.filter);
            else
                BlitKeyed(out, Rect::XYWH(5, 5, c.w, c.h), src, src.bounds(), ColorOf(src.at(0, 0)));
        }
        EXPECT_EQ(hash(out), c.hash) << c.w << " x " << c.h << " kind " << c.kind;
    }
}

TEST(Scaling, BlitIsClippedAndBlendsAlpha)
{
    Surface src(4, 4, clRed);
    Surface d(6, 6, clWhite);
    d.setClip({0, 0, 3, 6});
    Blit(d, {-2, -2, 10, 10}, src, src.bounds());
    EXPECT_EQ(d.colorAt(2, 5), clRed);
    EXPECT_EQ(d.colorAt(3, 0), clWhite);
    d.resetClip();
    Surface half(1, 1, clBlack);
    half.at(0, 0) = ToPixel(clBlack, 128);
    Surface w(1, 1, clWhite);
    Blit(w, 0, 0, half);
    EXPECT_NEAR(GetRValue(w.colorAt(0, 0)), 127, 1);
    // Source rectangles outside the source draw nothing.
    Surface z(2, 2, clWhite);
    Blit(z, z.bounds(), src, {10, 10, 20, 20});
    EXPECT_EQ(z.colorAt(0, 0), clWhite);
    // A keyed blit leaves the key colour out.
    Surface key(2, 1, clFuchsia);
    key.at(1, 0) = ToPixel(clGreen);
    Surface k(2, 1, clWhite);
    BlitKeyed(k, k.bounds(), key, key.bounds(), clFuchsia);
    EXPECT_EQ(k.colorAt(0, 0), clWhite);
    EXPECT_EQ(k.colorAt(1, 0), clGreen);
}
