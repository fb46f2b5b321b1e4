/*
 * Paints a filled, framed container whose caption interrupts the top edge of the frame, and works
 * out the rectangle left inside that frame from the font's line height.
 */
#include "platform/ui/GroupBox.h"

#include <algorithm>

#include "platform/render/Draw.h"
#include "platform/render/Looks.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/PaintText.h"
#include "platform/ui/TextMetrics.h"

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 185, 105);
}

TRect TGroupBox::AlignRect() const
{
    TRect r = ClientRect();
    int top = LineHeightOf(*GetFont());
    r.Left += 2;
    r.Top += top;
    // In a control smaller than its margins the rectangle collapses to zero size instead of
    // turning inside out.
    r.Right = std::max(r.Left, r.Right - 2);
    r.Bottom = std::max(r.Top, r.Bottom - 2);
    return r;
}

void TGroupBox::PaintOn(PaintContext& pc)
{
    raster::Surface& s = pc.surface;
    raster::FillRect(s, PaintContext::Local(*this), GetColor());
    AnsiString caption = StripAccelChar(GetText());
    raster::FontSpec f = FontSpecOf(*GetFont());
    int h = f.pixelHeight > 0 ? pc.text.Metrics(f).height : 0;
    int w = caption.IsEmpty() || f.pixelHeight <= 0 ? 0 : pc.text.Extent(f, caption.view()).cx;
    // The gap runs 2 pixels past the text on both sides: a caption 40 wide gives 6 to 50, an empty
    // one 0 to 0.
    const int x = 8;
    raster::looks::GroupFrame(s, PaintContext::Local(*this), h, w ? x - 2 : 0, w ? x + w + 2 : 0, GetColor());
    if (w)
        paint::Line(s, pc.text, f, x, 0, caption, GetFont()->GetColor(), EnabledInTree());
}
