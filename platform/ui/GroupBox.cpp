#include "platform/ui/GroupBox.h"

#include <algorithm>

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
    r.Right = std::max(r.Left, r.Right - 2);
    r.Bottom = std::max(r.Top, r.Bottom - 2);
    return r;
}
