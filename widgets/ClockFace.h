#pragma once
// The clock face: eight bitmap tiles in a square, 61 states from 0 (empty) to 60 (full). Which
// bitmap each tile shows in each state, the tiles' rectangles for a given side, and the state
// that belongs to a fraction of the answer time.

#include <array>

#include "platform/text/AnsiString.h"
#include "widgets/BarGeometry.h"

namespace widgets {

inline constexpr int kClockTiles = 8;
inline constexpr int kClockFullState = 60;

// A tile's rectangle as fractions of the clock's side (single-precision constants).
struct TileFractions {
    float left, top, right, bottom;
};
TileFractions ClockTileFractions(int tile);

// The tile's place inside a clock of side `side`: left trunc(s x l), top trunc(s x t), width
// trunc(s x r) - left, height trunc(s x b) - top.
Box ClockTileBox(int tile, int side);

// The state shown for a fraction: NaN and values below 0 count as 0, values above 1 as 1;
// then trunc(60 x fraction + 0.49).
float ClampClockFraction(float fraction);
int ClockStateFor(float fraction);

// The number of the bitmap that tile shows in a state (0 to 60): the face empties quarter by
// quarter, upper left first, then lower left, lower right and upper right; state 60 has a full
// set of its own, and tile 7 reuses bitmaps 49, 51 and 56 for states 50 to 59.
int ClockTileCode(int tile, int state);

// The archive name of that bitmap: "std\clock_" tile "_" two upper-case hex digits ".bmp".
AnsiString ClockTileName(int tile, int state);

// Which tiles show another bitmap in state `to` than in state `from`.
std::array<bool, kClockTiles> ClockTilesChanging(int from, int to);

} // namespace widgets
