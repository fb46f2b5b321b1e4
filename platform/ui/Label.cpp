/*
 * Lays out, measures and paints a caption. Sizing and painting both start from the same shown text
 * and the same line layout, so an auto-sized label fits what it draws. Setters that alter the
 * layout resize the label before the repaint, while those that only move the text just repaint.
 */
#include "platform/ui/Label.h"

#include "platform/render/Draw.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/PaintText.h"
#include "platform/ui/TextMetrics.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
    SetAutoSize(true);
}

void TLabel::SetAlignment(TAlignment v)
{
    alignment_ = v;
    Invalidate();
}

void TLabel::SetWordWrap(bool v)
{
    // Setting the same value again neither measures nor repaints.
    if (v == wordWrap_)
        return;
    wordWrap_ = v;
    if (GetAutoSize())
        AdjustSize();
    Invalidate();
}

void TLabel::SetShowAccelChar(bool v)
{
    if (v == showAccelChar_)
        return;
    showAccelChar_ = v;
    if (GetAutoSize())
        AdjustSize();
    Invalidate();
}

AnsiString TLabel::shownText() const
{
    return showAccelChar_ ? StripAccelChar(GetText()) : GetText();
}

std::vector<AnsiString> TLabel::Lines() const
{
    // The current width is the wrapping limit, so the lines can change whenever the label is
    // resized.
    return LayoutLines(*GetFont(), shownText(), wordWrap_, GetWidth());
}

TSize TLabel::TextSize() const
{
    return MultiLineExtent(*GetFont(), Lines());
}

void TLabel::AdjustSize()
{
    AnsiString text = shownText();
    // An empty caption still has the height of a line (and the width of a blank).
    if (text.IsEmpty())
        text = " ";
    // Laid out from the local text rather than through Lines(), which would not see the blank put
    // in for an empty caption.
    TSize s = MultiLineExtent(*GetFont(), LayoutLines(*GetFont(), text, wordWrap_, GetWidth()));
    int left = GetLeft();
    int width = wordWrap_ ? GetWidth() : s.cx;
    // Keeps the right edge in place, using the old width before SetBounds replaces it: at left
    // 100, shrinking from 60 to 40 moves left to 120.
    if (alignment_ == taRightJustify)
        left += GetWidth() - width;
    SetBounds(left, GetTop(), width, s.cy);
}

void TLabel::PaintOn(PaintContext& pc)
{
    if (!OwnerDrawn()) {
        if (!GetTransparent())
            raster::FillRect(pc.surface, PaintContext::Local(*this), GetColor());
        // Any layout other than centre or bottom is drawn from the top.
        paint::VAlign v = GetLayout() == tlCenter   ? paint::VAlign::Center
                          : GetLayout() == tlBottom ? paint::VAlign::Bottom
                                                    : paint::VAlign::Top;
        paint::Lines(pc.surface, pc.text, *GetFont(), PaintContext::Local(*this), Lines(),
                     paint::HAlignOf(GetAlignment()), v, EnabledInTree(), GetFont()->GetColor());
    }
    // A paint handler of a class built on the label draws over the standard look.
    TGraphicControl::PaintOn(pc);
}
