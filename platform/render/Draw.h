#pragma once
// Drawing primitives on a Surface. Coordinates are relative to the surface's origin and every
// primitive stays inside its clip. Rectangles exclude their right and bottom edges; a colour of
// clNone draws nothing. `alpha` (0..255) blends the drawn colour over what is there.

#include <vector>

#include "platform/render/Surface.h"

namespace raster {

void FillRect(Surface& s, const Rect& r, TColor c, int alpha = 255);
// A frame of `width` pixels just inside the rectangle.
void FrameRect(Surface& s, const Rect& r, TColor c, int width = 1);
void HLine(Surface& s, int x0, int x1, int y, TColor c);   // x0..x1-1
void VLine(Surface& s, int x, int y0, int y1, TColor c);   // y0..y1-1

// A panel bevel of `width` pixels inside the rectangle: raised has the light colour on the top
// and left edges and the shadow on the bottom and right; lowered the reverse. Returns the
// rectangle inside the bevel.
Rect Bevel(Surface& s, const Rect& r, bool raised, int width = 1, TColor light = clBtnHighlight,
           TColor shadow = clBtnShadow);

// Two-pixel 3-D edges of the standard controls. Raised: a push button; Sunken: an edit or list
// box (shadow over dark shadow at the top and left, light over highlight at the bottom and
// right); Etched: the groove of a group box or separator; Bump: its reverse. Returns the
// rectangle inside the edge.
enum class Edge { Raised, Sunken, Etched, Bump };
Rect DrawEdge(Surface& s, const Rect& r, Edge e);

// A straight line from a to b without the end point, `width` pixels thick (centred on the line).
void Line(Surface& s, Point a, Point b, TColor c, int width = 1);
// A rectangle outlined with a pen of `penWidth` pixels centred on its edges (the edges being the
// columns left and right-1, the rows top and bottom-1; an even width puts its extra pixel on
// the left or upper side of each edge) and filled inside with `brush`; a pen width
// of 0 or a pen of clNone draws no outline, a brush of clNone no fill.
void Rectangle(Surface& s, const Rect& r, TColor pen, int penWidth, TColor brush);
// An anti-aliased ellipse inscribed in the rectangle, outlined inside it with `penWidth` pixels.
void Ellipse(Surface& s, const Rect& r, TColor pen, int penWidth, TColor brush, int alpha = 255);
// A filled polygon (even-odd rule, sampled at pixel centres, 4 x 4 samples a pixel for smooth
// edges when `smooth`).
void FillPolygon(Surface& s, const std::vector<Point>& pts, TColor c, bool smooth = false);

enum class Filter {
    Nearest, // pixel copies: fast, blocky when enlarged
    Smooth,  // bilinear when enlarging, area average when reducing
};

// Draws the part `srcRect` of `src` into `dstRect`, scaled to its size. The source's alpha (times
// `alpha`) blends it over the destination. Both rectangles are cut to their surfaces.
void Blit(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect,
          Filter f = Filter::Smooth, int alpha = 255);
// The whole source, unscaled, with its top-left at (x, y).
void Blit(Surface& dst, int x, int y, const Surface& src, int alpha = 255);
// As Blit, but pixels of the colour `key` are left out (transparent bitmaps); nearest-pixel
// scaling, so the key colour never bleeds into its neighbours.
void BlitKeyed(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect, TColor key);
// The source scaled to a new surface of the given size.
Surface Scaled(const Surface& src, int width, int height, Filter f = Filter::Smooth);

// Blends one colour over a destination pixel.
inline void BlendPixel(Pixel& d, TColor c, int a)
{
    if (a >= 255) {
        d = ToPixel(c);
        return;
    }
    if (a <= 0)
        return;
    int ia = 255 - a;
    int r = (GetRValue(c) * a + GetRValue(d) * ia + 127) / 255;
    int g = (GetGValue(c) * a + GetGValue(d) * ia + 127) / 255;
    int b = (GetBValue(c) * a + GetBValue(d) * ia + 127) / 255;
    int da = AlphaOf(d);
    int oa = a + (da * ia + 127) / 255;
    d = ToPixel(RGB(r, g, b), oa);
}

} // namespace raster
