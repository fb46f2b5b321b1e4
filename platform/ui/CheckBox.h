#pragma once
// TCheckBox: a box that is ticked or not, with its caption beside it. Changing Checked, from
// code or by the user (a click, Space), runs OnClick exactly when the state really changes.

#include "platform/ui/Control.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    void PaintOn(PaintContext& pc) override;

    bool GetChecked() const { return state_ == cbChecked; }
    void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
    TCheckBoxState GetState() const { return state_; }
    void SetState(TCheckBoxState v);

    Property<TCheckBox, bool, &TCheckBox::GetChecked, &TCheckBox::SetChecked> Checked{this};
    Property<TCheckBox, TCheckBoxState, &TCheckBox::GetState, &TCheckBox::SetState> State{this};

    // taRightJustify: the box on the left and the caption to its right (the usual look).
    TAlignment Alignment = taRightJustify;
    bool AllowGrayed = false;

    bool AcceptsFocus() const override { return true; }
    void UserClick() override;
    void KeyDown(WORD& key, TShiftState shift) override;

    // The side of the box drawn, in pixels.
    static constexpr int kBoxSize = 13;

private:
    TCheckBoxState state_ = cbUnchecked;
};
