#pragma once
// TButton: a push button. A click sets its form's modal result to the button's ModalResult
// (ending a modal display) before OnClick runs. Enter clicks the Default button (or the focused
// button), Escape the Cancel one.

#include "platform/ui/Control.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    void PaintOn(PaintContext& pc) override;

    int ModalResult = 0;
    bool Default = false;
    bool Cancel = false;

    bool GetDefault() const { return Default; }
    bool GetCancel() const { return Cancel; }

    void Click() override;
    bool AcceptsFocus() const override { return true; }
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    // Held down by the pointer or the space bar.
    bool Pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};
