/*
 * Checks the arithmetic behind the clock picture, with no window or archive involved: a fraction
 * becomes a state from 0 to 60, a tile and a state become a bitmap name, and a tile and a side
 * length become a rectangle. Which tiles change between two states follows from the names, since
 * neighbouring states often share a bitmap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "widgets/ClockFace.h"

using namespace widgets;

namespace {

TEST(ClockFace, StateForFraction)
{
    // The state is trunc(60 x fraction + 0.49), held within 0 to 60: 0.008 gives 0.48 + 0.49 =
    // 0.97 and stays 0, while 0.01 gives 0.6 + 0.49 = 1.09 and becomes 1. NaN ends up at 0.
    struct {
        float fraction;
        int state;
    } cases[] = {
        {-0.5f, 0}, {0.0f, 0}, {0.008f, 0}, {0.01f, 1},  {0.5f, 30},
        {0.98f, 59}, // trunc(58.8 + 0.49)
        {1.0f, 60},  {1.7f, 60}, {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::infinity(), 0}, {std::numeric_limits<float>::infinity(), 60},
    };
    for (auto c : cases)
        EXPECT_EQ(ClockStateFor(c.fraction), c.state) << c.fraction;
    EXPECT_EQ(ClampClockFraction(1.7f), 1.0f);
    EXPECT_EQ(ClampClockFraction(-0.5f), 0.0f);
}

TEST(ClockFace, TileBitmapNames)
{
    // The suffix is the hexadecimal number of the state the bitmap was made for, which can lie
    // below the state asked for: tile 7 answers state 50 with 31, that is 49.
    struct {
        int tile, state;
        const char* name;
    } cases[] = {
        {4, 10, "std\\clock_4_0A.bmp"}, {4, 0, "std\\clock_4_00.bmp"},  {4, 15, "std\\clock_4_0F.bmp"},
        {4, 16, "std\\clock_4_10.bmp"}, {4, 59, "std\\clock_4_10.bmp"}, {4, 60, "std\\clock_4_3C.bmp"},
        {0, 59, "std\\clock_0_00.bmp"}, {0, 60, "std\\clock_0_3C.bmp"}, {1, 60, "std\\clock_1_00.bmp"},
        {3, 60, "std\\clock_3_00.bmp"}, {5, 45, "std\\clock_5_00.bmp"}, {5, 46, "std\\clock_5_2E.bmp"},
        {6, 15, "std\\clock_6_00.bmp"}, {6, 30, "std\\clock_6_1E.bmp"}, {6, 31, "std\\clock_6_1F.bmp"},
        {6, 59, "std\\clock_6_1F.bmp"}, {7, 30, "std\\clock_7_00.bmp"}, {7, 31, "std\\clock_7_1F.bmp"},
        {7, 49, "std\\clock_7_31.bmp"}, {7, 50, "std\\clock_7_31.bmp"}, {7, 51, "std\\clock_7_33.bmp"},
        {7, 55, "std\\clock_7_33.bmp"}, {7, 56, "std\\clock_7_38.bmp"}, {7, 59, "std\\clock_7_38.bmp"},
        {7, 60, "std\\clock_7_3C.bmp"},
    };
    for (auto c : cases)
        EXPECT_EQ(ClockTileName(c.tile, c.state), c.name) << c.tile << " " << c.state;
}

TEST(ClockFace, NeighbouringStatesChangeFewTiles)
{
    // Lists the changed tiles as digits in ascending order, so "67" means tiles 6 and 7.
    auto changing = [](int from, int to) {
        std::string s;
        auto ch = ClockTilesChanging(from, to);
        for (int t = 0; t < kClockTiles; ++t)
            if (ch[t])
                s += char('0' + t);
        return s;
    };
    EXPECT_EQ(changing(20, 21), "6");
    EXPECT_EQ(changing(59, 60), "04567");
    EXPECT_EQ(changing(60, 59), "04567");
    EXPECT_EQ(changing(50, 49), "5");      // tile 7 shows bitmap 49 in both
    EXPECT_EQ(changing(31, 30), "67");
    EXPECT_EQ(changing(33, 33), "");
    // Every step between neighbours below 60 reads at most two bitmaps.
    for (int s = 0; s < 59; ++s)
        EXPECT_LE(changing(s, s + 1).size(), 2u) << s;
}

TEST(ClockFace, TileRectangles)
{
    // 96 x (1/6)f is 16.0000004 (the float lies above 1/6), 96 x (31/192)f 15.49999.
    EXPECT_EQ(ClockTileBox(4, 96), (Box{15, 16, 33, 32}));
    EXPECT_EQ(ClockTileBox(0, 96), (Box{0, 0, 96, 16}));
    EXPECT_EQ(ClockTileBox(1, 96), (Box{0, 80, 96, 16}));
    EXPECT_EQ(ClockTileBox(7, 96), (Box{48, 48, 32, 32}));
    EXPECT_EQ(ClockTileBox(4, 89), (Box{14, 14, 30, 30}));
    // The eight tiles cover the square exactly, whatever its side.
    for (int side = 1; side <= 400; ++side) {
        // With each tile inside the square, a gap lowers this sum and an overlap raises it. Empty
        // tiles are allowed, as a side of 1 has just one pixel to share out.
        long long area = 0;
        for (int t = 0; t < kClockTiles; ++t) {
            Box b = ClockTileBox(t, side);
            ASSERT_GE(b.width, 0);
            ASSERT_GE(b.height, 0);
            ASSERT_LE(b.left + b.width, side);
            ASSERT_LE(b.top + b.height, side);
            area += static_cast<long long>(b.width) * b.height;
        }
        EXPECT_EQ(area, static_cast<long long>(side) * side) << side;
    }
}

} // namespace
