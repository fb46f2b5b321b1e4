/*
 * A push button that a click, or Space through KeyDown, sets off. The left mouse button switches
 * pressed_, and each switch asks for a repaint, where PaintOn picks the look from the pressed,
 * focus and enabled state.
 */
#include "platform/ui/Button.h"

#include "platform/render/Looks.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/PaintText.h"
#include "platform/ui/TextMetrics.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 75, 25);
    TabStop = true;
}

void TButton::Click()
{
    // The form gets its result before the base Click runs, so code run from there finds it set and
    // can still change it. Zero leaves the form's result alone.
    if (ModalResult != 0)
        if (TForm* f = ParentForm())
            f->ModalResult = ModalResult;
    TWinControl::Click();
}

void TButton::KeyDown(WORD& key, TShiftState shift)
{
    // The base call may destroy the button or change key, so both are tested again before the
    // click.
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

void TButton::PaintOn(PaintContext& pc)
{
    const bool enabled = EnabledInTree();
    TForm* form = ParentForm();
    TWinControl* focus = form ? form->GetActiveControl() : nullptr;
    // The default button carries the dark frame unless another button has the focus.
    bool focusedButton = focus && dynamic_cast<TButton*>(focus);
    // With the focus in an edit, the Default button is framed; once another button has the focus,
    // only that one is.
    bool framed = enabled && (pc.HasFocus(*this) || (Default && !focusedButton));
    raster::Rect in = raster::looks::PushButton(pc.surface, PaintContext::Local(*this), GetColor(), Pressed(), framed);
    AnsiString caption = StripAccelChar(GetText());
    paint::Lines(pc.surface, pc.text, *GetFont(), in, SplitLines(caption), paint::HAlign::Center, paint::VAlign::Center,
                 enabled, GetFont()->GetColor());
    if (pc.HasFocus(*this))
        raster::looks::FocusRect(pc.surface, in.deflate(2));
}
