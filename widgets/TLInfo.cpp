/*
 * Styles a message label once and, on each call of Fit, sizes it from its parent while keeping its
 * left edge.
 */
#include "widgets/TLInfo.h"

#include "widgets/ViewGeometry.h"

TLInfo::TLInfo(TComponent* AOwner) : TLabel(AOwner)
{
    // With an owner that is not a windowed control no parent is set here, and Fit does nothing
    // without one.
    if (auto* w = dynamic_cast<TWinControl*>(AOwner))
        SetParent(w);
    SetAutoSize(false);
    SetTransparent(true);
    SetAlignment(taCenter);
    SetLayout(tlCenter);
    SetLeft(0);
}

void TLInfo::Fit()
{
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    widgets::Box b = widgets::MessageLineBox(parent->GetWidth(), parent->GetHeight());
    SetBounds(GetLeft(), b.top, b.width, b.height);
}
