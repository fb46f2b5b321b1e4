/*
 * Implements a button that draws itself from three flags: pressed_ follows the left mouse button,
 * hot_ the pointer and down_ the latched state. The mouse handlers update a flag, request a
 * repaint and then pass most events on to the base class. Paint treats pressed and latched alike,
 * as sunken, and draws background, frame, glyph and caption in that order.
 */
#include "platform/ui/SpeedButton.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/TextMetrics.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), glyph_(std::make_unique<TBitmap>())
{
    SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetGlyph(TBitmap* b)
{
    if (b)
        glyph_->Assign(*b);
    else
        glyph_ = std::make_unique<TBitmap>();
    Invalidate();
}

void TSpeedButton::SetDown(bool v)
{
    if (v == down_)
        return;
    down_ = v;
    Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        pressed_ = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        pressed_ = false;
        Invalidate();
    }
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y)
{
    bool inside = x >= 0 && y >= 0 && x < GetWidth() && y < GetHeight();
    // Repaints only when the pointer crosses the edge, not on every move.
    if (inside != hot_) {
        hot_ = inside;
        Invalidate();
    }
    TGraphicControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseLeave()
{
    if (hot_) {
        hot_ = false;
        Invalidate();
    }
}

void TSpeedButton::Click()
{
    // Group 0 never latches. In other groups a click toggles the button if AllowAllUp is set and
    // otherwise leaves it down. This precedes the inherited call, so a click handler reads the new
    // state.
    if (GroupIndex != 0)
        SetDown(AllowAllUp ? !down_ : true);
    TGraphicControl::Click();
}

void TSpeedButton::Paint()
{
    TCanvas* c = GetCanvas();
    int w = GetWidth(), h = GetHeight();
    bool sunken = pressed_ || down_;
    c->Brush->Style = bsSolid;
    c->Brush->Color = GetColor();
    c->FillRect(Rect(0, 0, w, h));
    if (!Flat || hot_ || sunken) {
        // A one-pixel 3-D frame: light on the top and left edges when raised, dark when sunken.
        TColor light = sunken ? clBtnShadow : clBtnHighlight;
        TColor dark = sunken ? clBtnHighlight : clBtnShadow;
        c->Pen->Style = psSolid;
        c->Pen->Width = 1;
        c->Pen->Color = light;
        // One continuous path: up the left edge and along the top in the first colour, then down
        // the right edge and back along the bottom in the second.
        c->MoveTo(0, h - 1);
        c->LineTo(0, 0);
        c->LineTo(w - 1, 0);
        c->Pen->Color = dark;
        c->LineTo(w - 1, h - 1);
        c->LineTo(0, h - 1);
    }
    int shift = sunken ? 1 : 0;
    int glyphW = glyph_->GetEmpty() ? 0 : glyph_->GetWidth();
    // The grey goes on the canvas font, leaving the control's own font colour alone.
    c->Font->Assign(*GetFont());
    if (!GetEnabled())
        c->Font->Color = clGrayText;
    AnsiString caption = StripAccelChar(GetText());
    TSize t = caption.IsEmpty() ? TSize{0, 0} : c->TextExtent(caption);
    // Spacing counts only when both parts exist. For width 80, a 16-pixel glyph and 30-pixel text,
    // total is 16 + 4 + 30 = 50, the glyph starts at 15 and the text at 35; sunken moves both by
    // 1.
    int total = glyphW + (glyphW && t.cx ? Spacing : 0) + t.cx;
    int x = (w - total) / 2 + shift;
    if (glyphW) {
        // Set on each paint because SetGlyph may have replaced or overwritten the bitmap.
        glyph_->Transparent = true;
        c->Draw(x, (h - glyph_->GetHeight()) / 2 + shift, glyph_.get());
        x += glyphW + (t.cx ? Spacing : 0);
    }
    if (t.cx) {
        // Keeps the text from filling its own box over the background.
        c->Brush->Style = bsClear;
        c->TextOut(x, (h - t.cy) / 2 + shift, caption);
    }
}
