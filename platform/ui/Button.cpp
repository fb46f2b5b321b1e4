#include "platform/ui/Button.h"

#include "platform/ui/Form.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 75, 25);
    TabStop = true;
}

void TButton::Click()
{
    if (ModalResult != 0)
        if (TForm* f = ParentForm())
            f->ModalResult = ModalResult;
    TWinControl::Click();
}

void TButton::KeyDown(WORD& key, TShiftState shift)
{
    ComponentRef<TButton> self(this);
    TWinControl::KeyDown(key, shift);
    if (self && key == vk::Space)
        UserClick();
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        pressed_ = true;
        Invalidate();
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        pressed_ = false;
        Invalidate();
    }
    TWinControl::MouseUp(button, shift, x, y);
}
