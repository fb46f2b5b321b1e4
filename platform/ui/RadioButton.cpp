#include "platform/ui/RadioButton.h"

#include <vector>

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
    Click();
}

void TRadioButton::KeyDown(WORD& key, TShiftState shift)
{
    ComponentRef<TRadioButton> self(this);
    TWinControl::KeyDown(key, shift);
    if (self && key == vk::Space)
        UserClick();
}
