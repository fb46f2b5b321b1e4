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
    int w = 0, h = 0;
    bool any = false;
    for (int i = 0; i < GetControlCount(); ++i) {
        TControl* c = GetControl(i);
        if (!c->GetVisible())
            continue;
        any = true;
        w = std::max(w, c->GetLeft() + c->GetWidth());
        h = std::max(h, c->GetTop() + c->GetHeight());
    }
    if (any)
        SetBounds(GetLeft(), GetTop(), w + (GetWidth() - GetClientWidth()), h + (GetHeight() - GetClientHeight()));
}
