#include "platform/ui/Panel.h"

#include <algorithm>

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
