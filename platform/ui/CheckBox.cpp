/*
 * One three-valued state drives both the look and the events. Code and user input both end in
 * SetState, which repaints and runs Click only for a real change; UserClick just chooses the next
 * state, and KeyDown turns Space into a UserClick.
 */
#include "platform/ui/CheckBox.h"

#include "platform/render/Draw.h"
#include "platform/render/Looks.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/PaintText.h"

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 97, 17);
    TabStop = true;
}

void TCheckBox::SetState(TCheckBoxState v)
{
    if (v == state_)
        return;
    state_ = v;
    Invalidate();
    // Click comes last, so the handler sees the new state and may free the box.
    Click();
}

void TCheckBox::UserClick()
{
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it grayed is
    // skipped.
    switch (state_) {
    case cbUnchecked:
        SetState(AllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    }
}

void TCheckBox::KeyDown(WORD& key, TShiftState shift)
{
    ComponentRef<TCheckBox> self(this);
    TWinControl::KeyDown(key, shift);
    // The key handler may have freed the box or changed the key.
    if (self && key == vk::Space)
        UserClick();
}

void TCheckBox::PaintOn(PaintContext& pc)
{
    raster::FillRect(pc.surface, PaintContext::Local(*this), GetColor());
    const int box = kBoxSize;
    const int top = (GetHeight() - box) / 2;
    bool left = Alignment == taRightJustify;
    int bx = left ? 0 : GetWidth() - box;
    raster::Rect mark = raster::Rect::XYWH(bx, top, box, box);
    const bool enabled = EnabledInTree();
    // A grayed box is drawn ticked but in the disabled look.
    raster::looks::CheckMark(pc.surface, mark, GetState() != cbUnchecked, enabled && GetState() != cbGrayed);
    raster::Rect area = left ? raster::Rect{box + raster::looks::kMarkGap, 0, GetWidth(), GetHeight()}
                             : raster::Rect{0, 0, bx - raster::looks::kMarkGap, GetHeight()};
    paint::MarkCaption(pc, *this, area, enabled);
}
