/*
 * Paints a panel from the outside in: background, optional frame, outer bevel, inner bevel, then
 * the caption in what is left. BevelExtent adds up the same rings that PaintOn peels off, and
 * AlignRect insets the client area by that sum, so a new ring has to go into both.
 */
#include "platform/ui/Panel.h"

#include <algorithm>

#include "platform/render/Draw.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/PaintText.h"
#include "platform/ui/TextMetrics.h"

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 185, 41);
}

void TPanel::changed()
{
    Realign();
    Invalidate();
}

int TPanel::BevelExtent() const
{
    // bvSpace counts as well, since it takes up room without drawing. A single border with two
    // bevels of width 2 gives 1 + 2 + 2 = 5.
    int e = BorderStyle == bsSingle ? 1 : 0;
    if (bevelOuter_ != bvNone)
        e += bevelWidth_;
    if (bevelInner_ != bvNone)
        e += bevelWidth_;
    return e;
}

TRect TPanel::AlignRect() const
{
    TRect r = ClientRect();
    int e = BevelExtent();
    r.Left += e;
    r.Top += e;
    // A panel smaller than its bevels yields an empty rectangle, not an inverted one: from 0 to 6
    // with e = 5, Left is 5 and Right is max(5, 1) = 5.
    r.Right = std::max(r.Left, r.Right - e);
    r.Bottom = std::max(r.Top, r.Bottom - e);
    return r;
}

void TPanel::AdjustSize()
{
    int width, height;
    if (sizeForChildren(width, height))
        SetBounds(GetLeft(), GetTop(), width, height);
}

void TPanel::PaintOn(PaintContext& pc)
{
    raster::Surface& s = pc.surface;
    raster::FillRect(s, PaintContext::Local(*this), GetColor());
    TPoint o = ClientOffset();
    raster::Rect r = raster::Rect::XYWH(o.x, o.y, GetClientWidth(), GetClientHeight());
    if (BorderStyle == bsSingle) {
        raster::FrameRect(s, r, clWindowFrame);
        r = r.deflate(1);
    }
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvRaised || cut == bvLowered)
            r = raster::Bevel(s, r, cut == bvRaised, GetBevelWidth());
        else if (cut == bvSpace)
            r = r.deflate(GetBevelWidth());
    };
    bevel(GetBevelOuter());
    bevel(GetBevelInner());
    AnsiString caption = GetText();
    if (!caption.IsEmpty()) {
        raster::SurfaceScope inside(s, r);
        // Relative to the corner of r, which the scope above has made the origin.
        raster::Rect text{2, 0, r.width() - 2, r.height()};
        paint::Lines(s, pc.text, *GetFont(), text, SplitLines(caption), paint::HAlignOf(Alignment),
                     paint::VAlign::Center, EnabledInTree(), GetFont()->GetColor());
    }
}
