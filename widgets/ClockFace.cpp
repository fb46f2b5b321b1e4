/*
 * Maps a fraction of time to a clock state, and a state to the bitmap of each tile and its archive
 * name. Tile rectangles come from one table of fractions, scaled to the wanted side. Everything is
 * computed from the arguments, with no state kept.
 */
#include "widgets/ClockFace.h"

#include <cmath>
#include <cstdio>

#include "widgets/Proportion.h"

namespace widgets {

namespace {
// 31/192, 161/192 and 1/6 as floats, and the middle of 1/6 and 161/192.
constexpr float kStrip = 31.0f / 192.0f;
constexpr float kFar = 161.0f / 192.0f;
constexpr float kSixth = 1.0f / 6.0f;
constexpr float kMiddle = (kSixth + kFar) / 2.0f;

constexpr TileFractions kTiles[kClockTiles] = {
    {0.0f, 0.0f, 1.0f, kSixth},       // top strip
    {0.0f, kFar, 1.0f, 1.0f},         // bottom strip
    {0.0f, kSixth, kStrip, kFar},     // left strip
    {kFar, kSixth, 1.0f, kFar},       // right strip
    {kStrip, kSixth, 0.5f, kMiddle},  // upper left quarter
    {0.5f, kSixth, kFar, kMiddle},    // upper right quarter
    {kStrip, kMiddle, 0.5f, kFar},    // lower left quarter
    {0.5f, kMiddle, kFar, kFar},      // lower right quarter
};

constexpr float kRounding = 0.49f;
} // namespace

TileFractions ClockTileFractions(int tile)
{
    if (tile < 0 || tile >= kClockTiles)
        return {0, 0, 0, 0};
    return kTiles[tile];
}

Box ClockTileBox(int tile, int side)
{
    TileFractions f = ClockTileFractions(tile);
    Box b;
    b.left = Scale(side, f.left);
    b.top = Scale(side, f.top);
    // Scaling both edges and subtracting leaves no gaps between neighbours. At side 100 tile 4
    // runs from 16 to 50, where tile 5 starts; scaling its width directly would give 33 and miss a
    // pixel.
    b.width = Scale(side, f.right) - b.left;
    b.height = Scale(side, f.bottom) - b.top;
    return b;
}

float ClampClockFraction(float fraction)
{
    if (!(fraction >= 0.0f))  // also NaN
        return 0.0f;
    if (fraction > 1.0f)
        return 1.0f;
    return fraction;
}

int ClockStateFor(float fraction)
{
    float x = ClampClockFraction(fraction);
    return Trunc(60.0 * static_cast<double>(x) + static_cast<double>(kRounding));
}

int ClockTileCode(int tile, int s)
{
    if (s >= kClockFullState)
        return tile >= 1 && tile <= 3 ? 0 : kClockFullState;
    // Below the full state one quarter changes at a time as the state falls: tile 5 down to 45,
    // tile 7 to 30, tile 6 to 15, then tile 4 to 0. Tile 7 also changes at 55 and 50, where its
    // shared bitmaps switch. State 50 gives codes 16, 50, 31 and 49 for tiles 4 to 7.
    switch (tile) {
    case 4:
        return s <= 15 ? s : 16;
    case 5:
        return s <= 45 ? 0 : s;
    case 6:
        return s <= 15 ? 0 : (s <= 30 ? s : 31);
    case 7:
        if (s <= 30)
            return 0;
        if (s <= 49)
            return s;
        if (s == 50)
            return 49;
        if (s <= 55)
            return 51;
        return 56;
    default:
        return 0;
    }
}

AnsiString ClockTileName(int tile, int state)
{
    char buf[32];
    // The code is written in hex: tile 7 in state 50 has code 49, hence clock_7_31.
    std::snprintf(buf, sizeof buf, "std\\clock_%d_%02X.bmp", tile, ClockTileCode(tile, state) & 0xFF);
    return AnsiString(buf);
}

std::array<bool, kClockTiles> ClockTilesChanging(int from, int to)
{
    std::array<bool, kClockTiles> changed{};
    // Compares codes, not states, so from 40 to 39 only tile 7 is marked.
    for (int t = 0; t < kClockTiles; ++t)
        changed[t] = ClockTileCode(t, from) != ClockTileCode(t, to);
    return changed;
}

} // namespace widgets
