#include "platform/ui/CheckBox.h"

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
    Click();
}

void TCheckBox::UserClick()
{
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
    if (self && key == vk::Space)
        UserClick();
}
