/*
 * Draws each control look straight onto the surface from fills, one-pixel lines and bevelled
 * edges, keeping no state between calls. Later strokes cover earlier ones, so the order inside
 * each function matters: background first, then edges or marks. Functions that draw a frame return
 * the rectangle left inside it, and the caller places its text or content there. The combo and
 * spin buttons both build on the same arrow head, and the radio mark is two nested rings with a
 * dot on top.
 */
#include "platform/render/Looks.h"

#include <algorithm>
#include <cmath>

namespace raster::looks {

void ArrowHead(Surface& s, const Rect& r, Arrow dir, int size, TColor c)
{
    if (size <= 0)
        return;
    const int base = 2 * size - 1;
    const bool vertical = dir == Arrow::Up || dir == Arrow::Down;
    // The head's box, centred (rounding to the left/top as the standard controls do).
    int w = vertical ? base : size, h = vertical ? size : base;
    int x0 = r.left + (r.width() - w) / 2, y0 = r.top + (r.height() - h) / 2;
    for (int i = 0; i < size; ++i) {
        // Each row loses a pixel at both ends: size 4 gives lengths 7, 5, 3 and 1, so the tip is a
        // single pixel.
        int len = base - 2 * i; // row i from the base
        switch (dir) {
        case Arrow::Down: HLine(s, x0 + i, x0 + i + len, y0 + i, c); break;
        case Arrow::Up: HLine(s, x0 + i, x0 + i + len, y0 + size - 1 - i, c); break;
        case Arrow::Right: VLine(s, x0 + i, y0 + i, y0 + i + len, c); break;
        case Arrow::Left: VLine(s, x0 + size - 1 - i, y0 + i, y0 + i + len, c); break;
        }
    }
}

void CheckMark(Surface& s, const Rect& box, bool checked, bool enabled, bool pressed)
{
    Rect in = DrawEdge(s, box, Edge::Sunken);
    FillRect(s, in, enabled && !pressed ? clWindow : clBtnFace);
    if (!checked)
        return;
    // A 7 x 7 tick, three pixels thick, centred in the box.
    TColor ink = enabled ? clWindowText : clGrayText;
    int x0 = in.left + (in.width() - 7) / 2, y0 = in.top + (in.height() - 7) / 2;
    // First row of the stroke in each column: it falls to 4, then rises to 0. The lowest column
    // covers rows 4 to 6, which makes the tick 7 rows high.
    static constexpr int top[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i)
        VLine(s, x0 + i, y0 + top[i], y0 + top[i] + 3, ink);
}

namespace {

// An anti-aliased ring of one pixel just inside the circle of `r`: `tl` on the upper-left half,
// `br` on the lower-right, and the inside filled with `fill` (clNone: left alone).
void Ring(Surface& s, const Rect& r, TColor tl, TColor br, TColor fill)
{
    // The clipped area is in absolute surface pixels while `r` is relative to the origin, so `o`
    // is subtracted before measuring from the centre.
    Rect a = s.toClipped(r);
    Point o = s.origin();
    const double cx = r.left + r.width() / 2.0, cy = r.top + r.height() / 2.0;
    // The radius comes from the width alone, so `r` has to be square for a full circle.
    const double R = r.width() / 2.0, Ri = R - 1.0;
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x) {
            // Coverage is counted on a 4 x 4 grid of sample points in the pixel: 8 of 16 inside
            // gives an opacity of 255 * 8 / 16 = 127.
            int outer = 0, inner = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    double dx = x - o.x + (i + 0.5) / 4 - cx, dy = y - o.y + (j + 0.5) / 4 - cy;
                    double d2 = dx * dx + dy * dy;
                    outer += d2 <= R * R;
                    inner += d2 <= Ri * Ri;
                }
            Pixel& p = s.row(y)[x];
            if (inner && fill != clNone)
                BlendPixel(p, fill, 255 * inner / 16);
            if (outer > inner) {
                bool upperLeft = (x - o.x + 0.5 - cx) + (y - o.y + 0.5 - cy) < 0;
                BlendPixel(p, upperLeft ? tl : br, 255 * (outer - inner) / 16);
            }
        }
}

} // namespace

void RadioMark(Surface& s, const Rect& box, bool checked, bool enabled, bool pressed)
{
    Ring(s, box, clBtnShadow, clBtnHighlight, clNone);
    Ring(s, box.deflate(1), cl3DDkShadow, cl3DLight, enabled && !pressed ? clWindow : clBtnFace);
    if (checked) {
        // A 12-pixel box is deflated by 4, leaving a 4-pixel dot.
        Rect dot = box.deflate(std::max(2, box.width() * 4 / 12));
        Ellipse(s, dot, clNone, 0, enabled ? clWindowText : clGrayText);
    }
}

Rect PushButton(Surface& s, const Rect& r, TColor face, bool pressed, bool isDefault)
{
    Rect q = r;
    // The dark frame takes one pixel on every side, so whatever follows is drawn inside it.
    if (isDefault || pressed) {
        FrameRect(s, q, cl3DDkShadow);
        q = q.deflate(1);
    }
    FillRect(s, q, face);
    if (pressed) {
        FrameRect(s, q, clBtnShadow);
        return q.deflate(2).offset(1, 1);
    }
    return DrawEdge(s, q, Edge::Raised);
}

void FocusRect(Surface& s, const Rect& r, TColor c)
{
    for (int x = r.left; x < r.right; ++x) {
        // Counting from the rectangle's own corner keeps the dot pattern fixed to the control
        // wherever it lies.
        if (((x - r.left) & 1) == 0) {
            FillRect(s, {x, r.top, x + 1, r.top + 1}, c);
            FillRect(s, {x, r.bottom - 1, x + 1, r.bottom}, c);
        }
    }
    for (int y = r.top; y < r.bottom; ++y) {
        if (((y - r.top) & 1) == 0) {
            FillRect(s, {r.left, y, r.left + 1, y + 1}, c);
            FillRect(s, {r.right - 1, y, r.right, y + 1}, c);
        }
    }
}

Rect FieldFrame(Surface& s, const Rect& r, TColor fill, bool flat)
{
    Rect in;
    if (flat) {
        FrameRect(s, r, clWindowFrame);
        in = r.deflate(1);
    } else {
        in = DrawEdge(s, r, Edge::Sunken);
    }
    FillRect(s, in, fill);
    return in;
}

Rect ComboButton(Surface& s, const Rect& inner, bool pressed, bool enabled)
{
    // An inside narrower than the button gives it all its width, and the returned text area is
    // then empty.
    int w = std::min(kComboButton, inner.width());
    Rect b{inner.right - w, inner.top, inner.right, inner.bottom};
    Rect face;
    if (pressed) {
        FillRect(s, b, clBtnFace);
        FrameRect(s, b, clBtnShadow);
        face = b.deflate(1).offset(1, 1);
    } else {
        FillRect(s, b, clBtnFace);
        face = DrawEdge(s, b, Edge::Raised);
    }
    TColor ink = enabled ? clBtnText : clGrayText;
    // The highlight copy, one pixel down and right, must come first so that the grey arrow covers
    // it and only an engraved rim shows.
    if (!enabled)
        ArrowHead(s, face.offset(1, 1), Arrow::Down, 4, clBtnHighlight);
    ArrowHead(s, face, Arrow::Down, 4, ink);
    return {inner.left, inner.top, b.left, inner.bottom};
}

void SpinButtons(Surface& s, const Rect& r, bool upPressed, bool downPressed, bool enabled, bool horizontal)
{
    Rect first = r, second = r;
    if (horizontal) {
        first.right = r.left + r.width() / 2;
        second.left = first.right;
    } else {
        // With an odd height the second button gets the extra pixel: 21 splits into 10 and 11.
        first.bottom = r.top + r.height() / 2;
        second.top = first.bottom;
    }
    auto one = [&](const Rect& b, bool pressed, Arrow dir) {
        FillRect(s, b, clBtnFace);
        Rect face = pressed ? (FrameRect(s, b, clBtnShadow), b.deflate(1).offset(1, 1)) : DrawEdge(s, b, Edge::Raised);
        // Height counts double because an up or down arrow is about twice as wide as deep: a 13 x
        // 7 face gives min(13, 14) / 4 = 3.
        int size = std::clamp(std::min(face.width(), face.height() * 2) / 4, 1, 4);
        if (!enabled)
            ArrowHead(s, face.offset(1, 1), dir, size, clBtnHighlight);
        ArrowHead(s, face, dir, size, enabled ? clBtnText : clGrayText);
    };
    one(first, upPressed, horizontal ? Arrow::Left : Arrow::Up);
    one(second, downPressed, horizontal ? Arrow::Right : Arrow::Down);
}

void GroupFrame(Surface& s, const Rect& r, int captionHeight, int gapLeft, int gapRight, TColor background)
{
    Rect f{r.left, r.top + captionHeight / 2, r.right, r.bottom};
    // Etched: a shadow line with a highlight line below and right of it.
    FrameRect(s, f.offset(1, 1), clBtnHighlight);
    FrameRect(s, {f.left, f.top, f.right - 1, f.bottom - 1}, clBtnShadow);
    // Two rows are cleared because the shadow line lies at `f.top` and the highlight just below
    // it. The gap is in the same coordinates as `r`, not relative to its left edge, and an empty
    // span leaves the frame unbroken.
    if (gapRight > gapLeft)
        FillRect(s, {gapLeft, f.top, gapRight, f.top + 2}, background); // where the caption goes
}

} // namespace raster::looks
