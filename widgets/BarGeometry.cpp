/*
 * Computes the positions and sizes of the control bar's icons, buttons, verdict text and status
 * lines from the sizes passed in. No result is kept between calls, so the functions can be called
 * in any order. Edges that have to line up are built from the same rounded parts rather than
 * rounded separately.
 */
#include "widgets/BarGeometry.h"

#include <algorithm>

#include "widgets/Proportion.h"

namespace widgets {

namespace {
constexpr double kMargin = static_cast<double>(kMarginFactor);
}

IconRow LayoutIconRow(BarLayout layout, int W, int H, int areaPercent, bool speaker, bool clock)
{
    IconRow row;
    int percent = std::max(areaPercent, kMinIconAreaPercent);
    row.areaWidth = static_cast<int>(static_cast<long long>(W) * percent / 100);
    row.areaLeft = W - row.areaWidth;
    const double areaW = row.areaWidth;
    // Right edge of the next icon.
    int x = Trunc(W - kMargin * 0.5 * areaW);
    row.top = Trunc(H * kMargin);
    row.bottom = Trunc(H - H * kMargin);
    const int n = 1 + (speaker ? 1 : 0) + (clock ? 1 : 0);
    // Without an icon the row keeps iconSize 0 and both lefts at -1; only the area, top and bottom
    // are filled.
    if (n < 2)
        return row;
    // One slot more than there are icons.
    double fit = ((x - row.areaLeft) - kMargin * 2 * areaW) / n;
    // Example: W 1000, H 100, 20 percent, independent, both icons. The area starts at 800 and x is
    // 994, so fit is (194 - 24) / 3, about 56.7, and the side is 56. The clock then lands at 938
    // and the speaker at 870.
    int s = Trunc(std::min(static_cast<double>(row.bottom - row.top), fit));
    row.iconSize = std::max(s, 0);
    const double gap = layout == BarLayout::Independent ? kMargin * areaW : kMargin * 0.5 * areaW;
    if (clock) {
        row.clockLeft = x - row.iconSize;
        x = Trunc(x - gap - row.iconSize);
    }
    if (speaker) {
        row.speakerLeft = x - row.iconSize;
        x = Trunc(x - gap - row.iconSize);
    }
    return row;
}

FitLimits ButtonCaptionLimits(int W, int H) { return {W / 8, Trunc(H * 0.42)}; }

Box NextButtonBox(int W, int H)
{
    Box b;
    b.width = W / 7;
    b.left = W / 2 - b.width / 2;
    b.top = H / 16;
    b.height = H - 2 * (H / 16);
    return b;
}

JudgingBoxes JudgingButtonBoxes(int W, int H)
{
    JudgingBoxes j;
    const int r = Trunc(H * 0.42);
    j.timeUp.width = W / 7;
    j.timeUp.left = W / 2 - j.timeUp.width / 2;
    j.timeUp.top = H / 16;
    // Both judging buttons start from the right edge of timeUp, so its left and width must be set
    // first. With H = 100, r is 42: correct spans 6 to 48, wrong 54 to 96, and timeUp gets height
    // 12 + 84 - 6 = 90, ending at 96 as well.
    j.correct.left = Trunc(W * 0.01 + (j.timeUp.left + j.timeUp.width));
    j.correct.top = H / 16;
    j.correct.width = W / 8;
    j.correct.height = r;
    j.wrong.left = j.correct.left;
    j.wrong.width = j.correct.width;
    j.wrong.top = H / 8 + r;
    j.wrong.height = r;
    // From the top of "correct" down to the bottom edge of "wrong".
    j.timeUp.height = H / 8 + 2 * r - H / 16;
    return j;
}

FitLimits VerdictLimits(int W, int H)
{
    return {Trunc(W - kMargin * 7 * W), Trunc(H - kMargin * 7 * H)};
}

Box StatusPanelBox(int W, int H)
{
    Box b{8, 8, W / 8, H - 16};
    if (W <= 800)
        b.width = W / 5;
    else if (W <= 1024)
        b.width = W / 6;
    else if (W <= 1280)
        b.width = W / 7;
    return b;
}

StatusLineStyle StatusLineRow(int line, int PH, int CH, int IH)
{
    StatusLineStyle s;
    if (PH <= 600) {
        s.top = CH / 64 + (IH / 7 + 1) * (line - 1);
        s.fontSize = 7;
    } else if (PH <= 768) {
        s.top = CH / 32 + (IH / 7 + 1) * (line - 1);
        s.fontSize = 8;
    } else {
        s.top = (line - 1) * IH / 7 + CH / 16;
        s.fontSize = 8;
        s.bold = true;
    }
    return s;
}

} // namespace widgets
