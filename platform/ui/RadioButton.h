#pragma once
// TRadioButton: one choice of a group: the radio buttons with the same parent exclude each
// other. Becoming checked (from code or by the user) unchecks the others and runs OnClick;
// being unchecked runs nothing, and a click on a checked button changes nothing.

#include "platform/ui/Control.h"

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    void PaintOn(PaintContext& pc) override;

    bool GetChecked() const { return checked_; }
    void SetChecked(bool v);
    Property<TRadioButton, bool, &TRadioButton::GetChecked, &TRadioButton::SetChecked> Checked{this};

    TAlignment Alignment = taRightJustify;

    bool AcceptsFocus() const override { return true; }
    void UserClick() override { SetChecked(true); }
    void KeyDown(WORD& key, TShiftState shift) override;

    static constexpr int kCircleSize = 12;

private:
    bool checked_ = false;
};
