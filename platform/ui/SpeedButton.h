#pragma once
// TSpeedButton: a button without a window of its own that never takes the focus. It draws
// itself through its canvas (Paint), so a class built on it that overrides Paint draws it
// entirely; the flat look shows a frame only while the pointer is over it or it is pressed.

#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Control.h"

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    TBitmap* GetGlyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* b);
    bool GetDown() const { return down_; }
    void SetDown(bool v);

    Property<TSpeedButton, TBitmap*, &TSpeedButton::GetGlyph, &TSpeedButton::SetGlyph> Glyph{this};
    Property<TSpeedButton, bool, &TSpeedButton::GetDown, &TSpeedButton::SetDown> Down{this};

    bool Flat = false;
    int GroupIndex = 0;
    bool AllowAllUp = false;
    int Margin = -1;
    int Spacing = 4;

    // Held down by the pointer now, and the pointer over it.
    bool Pressed() const { return pressed_; }
    bool Hot() const { return hot_; }

    void Paint() override;
    bool OwnerDrawn() const override { return true; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void Click() override;
    // The pointer left the button.
    void MouseLeave() override;

private:
    std::unique_ptr<TBitmap> glyph_;
    bool down_ = false;
    bool pressed_ = false;
    bool hot_ = false;
};
