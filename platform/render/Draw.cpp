/*
 * Paints shapes straight into a Surface's pixels. Rectangles, frames, bevels and lines all come
 * down to FillRect, which cuts to the clip and then overwrites or blends. Ellipses and polygons
 * instead count how many sample points of a pixel lie inside and turn that count into the alpha
 * for BlendPixel. Shapes are given relative to the surface's origin but rows are addressed in the
 * coordinates toClipped returns, so these two convert between both.
 */
#include "platform/render/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace raster {

void FillRect(Surface& s, const Rect& r, TColor c, int alpha)
{
    if (c == clNone || alpha <= 0)
        return;
    Rect a = s.toClipped(r);
    if (a.empty())
        return;
    // BlendPixel would store the same value at full alpha; filling whole rows only saves the test
    // for each pixel.
    if (alpha >= 255) {
        Pixel p = ToPixel(c);
        for (int y = a.top; y < a.bottom; ++y)
            std::fill(s.row(y) + a.left, s.row(y) + a.right, p);
        return;
    }
    for (int y = a.top; y < a.bottom; ++y) {
        Pixel* row = s.row(y);
        for (int x = a.left; x < a.right; ++x)
            BlendPixel(row[x], c, alpha);
    }
}

void HLine(Surface& s, int x0, int x1, int y, TColor c) { FillRect(s, {x0, y, x1, y + 1}, c); }
void VLine(Surface& s, int x, int y0, int y1, TColor c) { FillRect(s, {x, y0, x + 1, y1}, c); }

void FrameRect(Surface& s, const Rect& r, TColor c, int width)
{
    if (width <= 0 || r.empty())
        return;
    // Half the size, rounded up, is the most a bar needs to meet its opposite, and it keeps the
    // bars inside the rectangle: width 4 on a 5 x 9 rectangle becomes min(4, 3, 5) = 3.
    int w = std::min({width, (r.width() + 1) / 2, (r.height() + 1) / 2});
    FillRect(s, {r.left, r.top, r.right, r.top + w}, c);
    FillRect(s, {r.left, r.bottom - w, r.right, r.bottom}, c);
    FillRect(s, {r.left, r.top + w, r.left + w, r.bottom - w}, c);
    FillRect(s, {r.right - w, r.top + w, r.right, r.bottom - w}, c);
}

Rect Bevel(Surface& s, const Rect& r, bool raised, int width, TColor light, TColor shadow)
{
    TColor tl = raised ? light : shadow;
    TColor br = raised ? shadow : light;
    Rect q = r;
    // Each turn draws one ring and moves in by a pixel, stopping early when nothing is left. The
    // bottom and right lines run the full length, so the top right and bottom left corners take
    // their colour.
    for (int i = 0; i < width && !q.empty(); ++i) {
        HLine(s, q.left, q.right - 1, q.top, tl);
        VLine(s, q.left, q.top, q.bottom - 1, tl);
        HLine(s, q.left, q.right, q.bottom - 1, br);
        VLine(s, q.right - 1, q.top, q.bottom - 1, br);
        q = q.deflate(1);
    }
    return q;
}

// The second bevel is drawn in the rectangle the first returns, so the two rings nest. Etched and
// Bump use the same two colours for both rings and only flip the raised flag.
Rect DrawEdge(Surface& s, const Rect& r, Edge e)
{
    switch (e) {
    case Edge::Raised: {
        Rect q = Bevel(s, r, true, 1, clBtnHighlight, cl3DDkShadow);
        return Bevel(s, q, true, 1, cl3DLight, clBtnShadow);
    }
    case Edge::Sunken: {
        Rect q = Bevel(s, r, false, 1, clBtnHighlight, clBtnShadow);
        return Bevel(s, q, false, 1, cl3DLight, cl3DDkShadow);
    }
    case Edge::Etched: {
        Rect q = Bevel(s, r, false, 1, clBtnHighlight, clBtnShadow);
        return Bevel(s, q, true, 1, clBtnHighlight, clBtnShadow);
    }
    case Edge::Bump: {
        Rect q = Bevel(s, r, true, 1, clBtnHighlight, clBtnShadow);
        return Bevel(s, q, false, 1, clBtnHighlight, clBtnShadow);
    }
    }
    return r;
}

void Line(Surface& s, Point a, Point b, TColor c, int width)
{
    if (c == clNone || width <= 0)
        return;
    if (a.x == b.x || a.y == b.y) {
        // Axis-parallel lines are rectangles: exact and fast.
        int lo = width / 2, hi = width - lo;
        if (a.y == b.y) {
            int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
            // From x 5 to x 2 the range 2..5 becomes 3..6, which paints 3, 4 and 5: the start is
            // kept and the end left out.
            if (a.x > b.x)
                ++x0, ++x1; // the end point (b) is the one left out
            FillRect(s, {x0, a.y - lo, x1, a.y + hi}, c);
        } else {
            int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
            if (a.y > b.y)
                ++y0, ++y1;
            FillRect(s, {a.x - lo, y0, a.x + hi, y1}, c);
        }
        return;
    }
    // Bresenham's algorithm, with dy kept negative so that one error term serves both axes. From
    // (0, 0) to (3, 1) it paints (0, 0), (1, 0) and (2, 1), then stops at the end point undrawn.
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy, x = a.x, y = a.y;
    int lo = width / 2;
    while (x != b.x || y != b.y) {
        FillRect(s, Rect::XYWH(x - lo, y - lo, width, width), c);
        // Taken once before both tests, so that a step in x does not disturb the decision for y
        // and a diagonal step stays possible.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Rectangle(Surface& s, const Rect& r, TColor pen, int penWidth, TColor brush)
{
    if (r.empty())
        return;
    FillRect(s, r, brush);
    if (penWidth <= 0 || pen == clNone)
        return;
    // The pen is centred on the edge columns left and right-1 and rows top and bottom-1, an even
    // width having its extra pixel on the left or upper side of each edge.
    int l0 = r.left - penWidth / 2, t0 = r.top - penWidth / 2;
    int r0 = r.right - 1 - penWidth / 2, b0 = r.bottom - 1 - penWidth / 2;
    // A pen of 3 on columns 0 to 9 gives an outer rectangle from -1 to 11, so the outline reaches
    // one pixel beyond r on each side.
    Rect outer{l0, t0, r0 + penWidth, b0 + penWidth};
    FrameRect(s, outer, pen, penWidth);
}

namespace {

// Coverage (0..16) of the pixel (x, y) by the ellipse with centre (cx, cy) and radii (rx, ry),
// from 4 x 4 samples.
int EllipseCoverage(int x, int y, double cx, double cy, double rx, double ry)
{
    // A pen as thick as the radius leaves no inner ellipse; returning 0 avoids dividing by zero
    // and lets the pen cover the whole shape.
    if (rx <= 0 || ry <= 0)
        return 0;
    int n = 0;
    for (int j = 0; j < 4; ++j) {
        double py = (y + (j + 0.5) / 4.0 - cy) / ry;
        for (int i = 0; i < 4; ++i) {
            double px = (x + (i + 0.5) / 4.0 - cx) / rx;
            if (px * px + py * py <= 1.0)
                ++n;
        }
    }
    return n;
}

} // namespace

void Ellipse(Surface& s, const Rect& r, TColor pen, int penWidth, TColor brush, int alpha)
{
    if (r.empty())
        return;
    Rect a = s.toClipped(r);
    Point o = s.origin();
    double cx = r.left + r.width() / 2.0, cy = r.top + r.height() / 2.0;
    double rx = r.width() / 2.0, ry = r.height() / 2.0;
    int pw = (pen == clNone) ? 0 : std::max(penWidth, 0);
    double irx = rx - pw, iry = ry - pw;
    for (int y = a.top; y < a.bottom; ++y) {
        Pixel* row = s.row(y);
        for (int x = a.left; x < a.right; ++x) {
            int lx = x - o.x, ly = y - o.y;
            int outer = EllipseCoverage(lx, ly, cx, cy, rx, ry);
            if (outer == 0)
                continue;
            // Without a pen the inner coverage equals the outer, so the outline blend below is
            // never reached with clNone.
            int inner = pw > 0 ? EllipseCoverage(lx, ly, cx, cy, irx, iry) : outer;
            // With outer 16, inner 4 and alpha 255 the brush is blended at 63, then the pen over
            // it at 191.
            if (inner > 0 && brush != clNone)
                BlendPixel(row[x], brush, alpha * inner / 16);
            if (outer > inner)
                BlendPixel(row[x], pen, alpha * (outer - inner) / 16);
        }
    }
}

void FillPolygon(Surface& s, const std::vector<Point>& pts, TColor c, bool smooth)
{
    if (pts.size() < 3 || c == clNone)
        return;
    int minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (auto& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    Rect a = s.toClipped({minX, minY, maxX + 1, maxY + 1});
    if (a.empty())
        return;
    Point o = s.origin();
    const int n = smooth ? 4 : 1;
    std::vector<double> xs;
    std::vector<int> cover(static_cast<std::size_t>(a.width()));
    for (int y = a.top; y < a.bottom; ++y) {
        std::fill(cover.begin(), cover.end(), 0);
        for (int j = 0; j < n; ++j) {
            double py = (y - o.y) + (j + 0.5) / n;
            xs.clear();
            for (std::size_t i = 0; i < pts.size(); ++i) {
                const Point& p = pts[i];
                const Point& q = pts[(i + 1) % pts.size()];
                // True only for an edge with its ends on different sides of the sample row.
                // Horizontal edges therefore drop out, and the division by q.y - p.y cannot be by
                // zero.
                if ((p.y <= py) != (q.y <= py))
                    xs.push_back(p.x + (py - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y));
            }
            std::sort(xs.begin(), xs.end());
            // A closed outline crosses a row an even number of times, so the sorted crossings pair
            // up into inside spans, which is the even-odd rule.
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                for (int i = 0; i < n; ++i) {
                    // Sample columns x + (i + 0.5) / n inside [xs[k], xs[k+1]).
                    double off = (i + 0.5) / n;
                    // With n = 1 the offset is 0.5, and a span from 2.0 to 5.0 gives columns 2 to
                    // 4.
                    int x0 = static_cast<int>(std::ceil(xs[k] - off)) + o.x;
                    int x1 = static_cast<int>(std::ceil(xs[k + 1] - off)) + o.x;
                    // Also keeps the index into cover within its range, as the array spans just
                    // the clipped width.
                    x0 = std::max(x0, a.left), x1 = std::min(x1, a.right);
                    for (int x = x0; x < x1; ++x)
                        ++cover[x - a.left];
                }
            }
        }
        Pixel* row = s.row(y);
        for (int x = a.left; x < a.right; ++x)
            if (int cv = cover[x - a.left])
                BlendPixel(row[x], c, 255 * cv / (n * n));
    }
}

} // namespace raster
