/*
 * Steps a number within a range and mirrors it in the text of an associated control. position_
 * holds the last known value: GetPosition refreshes it from that text, SetPosition clamps it and
 * writes it back. A left press runs from MouseDown through ArrowAt to Step, which sets the
 * position before it calls OnClick; pressed_ keeps the arrow drawn as held until MouseUp.
 */
#include "platform/ui/UpDown.h"

#include <algorithm>

#include "platform/render/Looks.h"
#include "platform/text/Numbers.h"
#include "platform/ui/PaintContext.h"

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 17, 24);
}

void TUpDown::SetMin(int v)
{
    min_ = v;
    Invalidate();
}

void TUpDown::SetMax(int v)
{
    max_ = v;
    Invalidate();
}

int TUpDown::GetPosition() const
{
    // A bound up-down reads the edit's number, as the user may have typed another one.
    if (TWinControl* a = associate_.get()) {
        AnsiString t = a->GetText().Trim();
        if (Thousands) {
            AnsiString plain;
            // AnsiString counts characters from 1. Separators are dropped before parsing, so "1
            // 250" reads as 1250.
            for (int i = 1; i <= t.Length(); ++i)
                if (t[i] != ' ' && t[i] != '.' && t[i] != ',' && t[i] != '\xA0')
                    plain += t[i];
            t = plain;
        }
        int v;
        // Text that is not a number leaves the last known position in force.
        if (TryStrToInt(t, v)) {
            int lo = std::min(min_, max_), hi = std::max(min_, max_);
            position_ = std::clamp(v, lo, hi);
        }
    }
    return position_;
}

void TUpDown::SetPosition(int v)
{
    // Min and Max may stand in either order; std::clamp needs the lower bound first.
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    position_ = std::clamp(v, lo, hi);
    updateAssociate();
    Invalidate();
}

void TUpDown::SetAssociate(TWinControl* c)
{
    if (c == this)
        return;
    // Binding replaces the control's text with the current position at once.
    associate_ = c;
    updateAssociate();
}

void TUpDown::updateAssociate()
{
    if (TWinControl* a = associate_.get())
        a->SetText(IntToStr(position_));
}

void TUpDown::Step(TUDBtnType button)
{
    int pos = GetPosition();
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // From 98 with increment 5 and a range of 0 to 100, the next value is 103, which becomes 100,
    // or 0 with Wrap.
    int next = button == btNext ? pos + increment_ : pos - increment_;
    if (next > hi)
        next = Wrap ? lo : hi;
    else if (next < lo)
        next = Wrap ? hi : lo;
    SetPosition(next);
    // Called through a copy, which outlives a handler that replaces OnClick or destroys the
    // control; no member is used afterwards.
    TUDClickEvent handler = OnClick;
    if (handler)
        handler(this, button);
}

int TUpDown::ArrowAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return -1;
    // An odd height gives the spare row to the lower arrow: of 25 rows, 12 step up and 13 down.
    if (Orientation == udVertical)
        return y < GetHeight() / 2 ? btNext : btPrev;
    return x >= GetWidth() / 2 ? btNext : btPrev;
}

void TUpDown::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // The base class call may end in this control's destruction, so self is tested before any
    // member is used.
    ComponentRef<TUpDown> self(this);
    TWinControl::MouseDown(button, shift, x, y);
    if (!self || button != mbLeft)
        return;
    int arrow = ArrowAt(x, y);
    if (arrow < 0)
        return;
    pressed_ = arrow;
    Invalidate();
    Step(static_cast<TUDBtnType>(arrow));
}

void TUpDown::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    pressed_ = -1;
    Invalidate();
    TWinControl::MouseUp(button, shift, x, y);
}

void TUpDown::PaintOn(PaintContext& pc)
{
    int pressed = PressedArrow();
    bool horizontal = Orientation == udHorizontal;
    // Stacked: the upper button steps up (next); side by side: the right one does.
    bool firstPressed = horizontal ? pressed == btPrev : pressed == btNext;
    bool secondPressed = horizontal ? pressed == btNext : pressed == btPrev;
    raster::looks::SpinButtons(pc.surface, PaintContext::Local(*this), firstPressed, secondPressed, EnabledInTree(),
                               horizontal);
}
