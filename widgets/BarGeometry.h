#pragma once
// Geometry of the control bar: the icon row at its right end, the buttons of the two layouts,
// the room of the verdict text, and the status panel with its lines. Plain functions of the
// bar's size, so that the controls only apply what they return.
//
// W and H are the bar's width and height. Divisions of W and H by whole numbers are integer
// divisions; products with the margin factor (a float) are computed in double precision and cut
// toward zero.

namespace widgets {

// The proportional margin of the bar's layout: the float nearest to 0.06 (slightly below it).
inline constexpr float kMarginFactor = 0.06f;

// The bar's two layouts: one "next" button for independent work, three judging buttons for
// supervised work; None builds nothing. The numbers are the layouts' own.
enum class BarLayout {
    None = 0,
    Independent = 2,
    Supervised = 11,
};

// The share of the bar reserved for the icons never goes below this many percent.
inline constexpr int kMinIconAreaPercent = 10;

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// The icon row: the clock at the right end of the icon area, the speaker to its left.
struct IconRow {
    int areaWidth = 0;      // W x percent / 100
    int areaLeft = 0;       // W - areaWidth
    int top = 0;            // trunc(H x m)
    int bottom = 0;         // trunc(H - H x m)
    int iconSize = 0;       // side of each icon; 0 when no icon is shown
    int clockLeft = -1;     // -1 when the clock is not shown
    int speakerLeft = -1;   // -1 when the speaker is not shown
};

// `areaPercent` is taken as at least kMinIconAreaPercent. The gap between icons is m x areaW
// in the independent layout and half of that in the supervised one.
IconRow LayoutIconRow(BarLayout layout, int W, int H, int areaPercent, bool speaker, bool clock);

// Limits of the button captions' fitting: W / 8 wide, trunc(H x 0.42) high.
struct FitLimits {
    int width = 0, height = 0;
};
FitLimits ButtonCaptionLimits(int W, int H);

// The "next" button of the independent layout, after its caption was fitted.
Box NextButtonBox(int W, int H);

// The three judging buttons of the supervised layout, after their captions were fitted: the
// tall time-up button in the middle, "correct" above "wrong" to its right.
struct JudgingBoxes {
    Box timeUp, correct, wrong;
};
JudgingBoxes JudgingButtonBoxes(int W, int H);

// The verdict text grows while it is narrower and lower than these: trunc(W - m x 7 x W) and
// trunc(H - m x 7 x H), about 58 % of the bar each way.
FitLimits VerdictLimits(int W, int H);

// The status panel at the bar's left end: left 8, top 8, height H - 16, and a width chosen by
// the bar's width (W / 5 up to 800, W / 6 up to 1024, W / 7 up to 1280, else W / 8).
Box StatusPanelBox(int W, int H);

// The style of one status line (1 to 7) before its font is fitted, chosen by PH, the height of
// the bar's parent (the screen-filling training form). CH is the bar's client height, IH the
// status panel's height.
struct StatusLineStyle {
    int top = 0;
    int fontSize = 0;
    bool bold = false;
};
StatusLineStyle StatusLineRow(int line, int PH, int CH, int IH);

} // namespace widgets
