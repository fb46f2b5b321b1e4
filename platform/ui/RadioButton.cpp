/*
 * Implements a radio button whose exclusivity lives entirely in SetChecked: mouse, Space key and
 * code all end there. The button that becomes checked unchecks its siblings under the same parent
 * and then runs Click. Painting places the circle on one side and leaves the caption to the shared
 * text helper.
 */
#include "platform/ui/RadioButton.h"

#include <vector>

#include "platform/render/Draw.h"
#include "platform/render/Looks.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/PaintText.h"

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 113, 17);
    TabStop = true;
}

void TRadioButton::SetChecked(bool v)
{
    if (v == checked_)
        return;
    checked_ = v;
    Invalidate();
    // Unchecking stops here, so the calls made on the siblings below neither recurse further nor
    // run Click.
    if (!v)
        return;
    if (TWinControl* p = GetParent()) {
        std::vector<TRadioButton*> siblings;
        for (int i = 0; i < p->GetControlCount(); ++i)
            if (auto* r = dynamic_cast<TRadioButton*>(p->GetControl(i)))
                if (r != this)
                    siblings.push_back(r);
        for (TRadioButton* r : siblings)
            r->SetChecked(false);
    }
    // Runs last, so a click handler finds the group already settled.
    Click();
}

void TRadioButton::KeyDown(WORD& key, TShiftState shift)
{
    // The inherited call may run code that destroys this button; the reference then tests false.
    // The key is read afterwards because that call can also change it.
    ComponentRef<TRadioButton> self(this);
    TWinControl::KeyDown(key, shift);
    if (self && key == vk::Space)
        UserClick();
}

void TRadioButton::PaintOn(PaintContext& pc)
{
    raster::FillRect(pc.surface, PaintContext::Local(*this), GetColor());
    const int d = kCircleSize;
    // At the default height of 17 this is (17 - 12) / 2 = 2.
    const int top = (GetHeight() - d) / 2;
    bool left = Alignment == taRightJustify;
    int bx = left ? 0 : GetWidth() - d;
    const bool enabled = EnabledInTree();
    raster::looks::RadioMark(pc.surface, raster::Rect::XYWH(bx, top, d, d), GetChecked(), enabled);
    // The caption stands where a check box's would, so that mixed columns line up.
    const int cell = TCheckBox::kBoxSize;
    raster::Rect area = left ? raster::Rect{cell + raster::looks::kMarkGap, 0, GetWidth(), GetHeight()}
                             : raster::Rect{0, 0, bx - raster::looks::kMarkGap, GetHeight()};
    paint::MarkCaption(pc, *this, area, enabled);
}
