/*
 * Draws captions for controls, from single lines to aligned blocks and captions with a focus
 * frame. The block and caption helpers work out positions from measured text and leave the drawing
 * to Line, so the disabled look is decided in one place. A font without a positive pixel height
 * draws nothing.
 */
#include "platform/ui/PaintText.h"

#include <algorithm>

#include "platform/render/Looks.h"
#include "platform/ui/Font.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/TextMetrics.h"

namespace paint {

void Line(raster::Surface& s, raster::TextEngine& te, const raster::FontSpec& f, int x, int y,
          const AnsiString& text, TColor color, bool enabled)
{
    if (text.IsEmpty() || f.pixelHeight <= 0)
        return;
    // Disabled text is plain grey: an embossed look (a light copy under a shadow-coloured one)
    // is too faint to read on the light colours of the settings page.
    te.Draw(s, x, y, f, text.view(), enabled ? color : clGrayText);
}

void Lines(raster::Surface& s, raster::TextEngine& te, const TFont& font, const raster::Rect& r,
           const std::vector<AnsiString>& lines, HAlign h, VAlign v, bool enabled, TColor color)
{
    if (font.PixelHeight() <= 0 || lines.empty())
        return;
    raster::FontSpec f = FontSpecOf(font);
    const int lh = te.Metrics(f).height;
    const int total = lh * static_cast<int>(lines.size());
    int y = r.top;
    // Two lines of 15 in a rectangle of height 40 start 5 below its top. A block taller than the
    // rectangle starts above it, when centred or set to the bottom.
    if (v == VAlign::Center)
        y = r.top + (r.height() - total) / 2;
    else if (v == VAlign::Bottom)
        y = r.bottom - total;
    for (const AnsiString& line : lines) {
        // Each line is measured by itself, so centred and right-aligned lines of different lengths
        // start at different places.
        int w = te.Extent(f, line.view()).cx;
        int x = h == HAlign::Left ? r.left : h == HAlign::Right ? r.right - w : r.left + (r.width() - w) / 2;
        Line(s, te, f, x, y, line, color, enabled);
        y += lh;
    }
}

HAlign HAlignOf(TAlignment a)
{
    return a == taCenter ? HAlign::Center : a == taRightJustify ? HAlign::Right : HAlign::Left;
}

void MarkCaption(PaintContext& pc, TWinControl& c, const raster::Rect& area, bool enabled)
{
    AnsiString caption = StripAccelChar(c.GetText());
    const TFont& font = *c.GetFont();
    raster::FontSpec f = FontSpecOf(font);
    if (f.pixelHeight <= 0)
        return;
    raster::TextSize ext = pc.text.Extent(f, caption.view());
    // Worked out in the caller's coordinates; inside the scope positions count from the area's
    // corner, hence the later y - area.top.
    int y = area.top + (area.height() - ext.cy) / 2;
    raster::SurfaceScope scope(pc.surface, area);
    Line(pc.surface, pc.text, f, 0, y - area.top, caption, font.GetColor(), enabled);
    // The frame reaches one pixel beyond the text on either side, but not past the area's right
    // edge: text 50 wide gives -1 to 51, or -1 to 40 in an area 40 wide.
    if (pc.HasFocus(c) && !caption.IsEmpty())
        raster::looks::FocusRect(pc.surface, {-1, y - area.top, std::min(ext.cx + 1, area.width()), y - area.top + ext.cy});
}

} // namespace paint
