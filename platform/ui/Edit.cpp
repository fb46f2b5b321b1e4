/*
 * Edits and paints one line of text with a caret and a selection. The selection is a zero-based
 * start and a length, and the caret sits at its end. Typed characters, Backspace, Delete and
 * SelText all go through replaceSelection, which builds the new text, places the caret and hands
 * the text to SetText. TextChanged then fits the selection to the text before OnChange fires.
 * PaintOn works out the scroll offset afresh from the caret each time, so no scroll position is
 * stored.
 */
#include "platform/ui/Edit.h"

#include <algorithm>

#include "platform/render/Draw.h"
#include "platform/render/Looks.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UpDown.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
    TabStop = true;
    Cursor = crIBeam;
}

void TEdit::SetSelStart(int v)
{
    int n = GetText().Length();
    // The clamp lets KeyDown pass caret - 1 or caret + 1 without testing the ends. The length is
    // dropped below, so code that sets both must set the start first.
    selStart_ = std::clamp(v, 0, n);
    selLength_ = 0;
    Invalidate();
}

void TEdit::SetSelLength(int v)
{
    int n = GetText().Length();
    // The selection cannot run past the text: with 5 characters and a start of 3, a length of 10
    // becomes 2.
    selLength_ = std::clamp(v, 0, n - selStart_);
    Invalidate();
}

AnsiString TEdit::GetSelText() const
{
    // SubString counts characters from 1, selStart_ from 0.
    return GetText().SubString(selStart_ + 1, selLength_);
}

void TEdit::SetSelText(AnsiString v)
{
    replaceSelection(v);
}

void TEdit::SelectAll()
{
    selStart_ = 0;
    selLength_ = GetText().Length();
    Invalidate();
}

void TEdit::TextChanged()
{
    // Code may have set a shorter text. The start is clipped first because the length limit
    // depends on it: start 4 and length 3 in a text of 5 leave a length of 1.
    int n = GetText().Length();
    if (selStart_ > n)
        selStart_ = n;
    if (selStart_ + selLength_ > n)
        selLength_ = n - selStart_;
    Fire(OnChange, this);
}

void TEdit::replaceSelection(const AnsiString& s)
{
    AnsiString t = GetText();
    AnsiString insert = s;
    if (MaxLength > 0) {
        // The selected characters are about to go, so they count as room: with MaxLength 10, a
        // full text and 3 characters selected, up to 3 can be inserted and the rest is cut off.
        int room = MaxLength - (t.Length() - selLength_);
        if (room <= 0)
            return;
        if (insert.Length() > room)
            insert = insert.SubString(1, room);
    }
    if (selStart_ == 0 && selLength_ == t.Length())
        lost_ = 0;   // nothing of the text that lost them stays
    // With "abcd", start 1 and length 2, inserting "X" keeps "a" and "d", giving "aXd" with the
    // caret at 2.
    AnsiString result = t.SubString(1, selStart_) + insert + t.SubString(selStart_ + selLength_ + 1, t.Length());
    int caret = selStart_ + insert.Length();
    // The caret is placed before the change event runs, so a handler sees it in place.
    selLength_ = 0;
    selStart_ = caret;
    SetText(result);
    // A change handler may have set another text, so the caret is fitted to the text as it is now.
    selStart_ = std::min(caret, GetText().Length());
    selLength_ = 0;
}

void TEdit::DoEnter()
{
    if (AutoSelect)
        SelectAll();
    TWinControl::DoEnter();
}

void TEdit::KeyDown(WORD& key, TShiftState shift)
{
    // A key handler may free this edit or set the key to 0 to swallow it, so both are tested after
    // the base call, before any member is used.
    ComponentRef<TEdit> self(this);
    TWinControl::KeyDown(key, shift);
    if (!self || key == 0)
        return;
    int n = GetText().Length();
    int caret = CaretPos();
    switch (key) {
    case vk::Left:
        // A selection collapses to the side of the arrow: with start 2 and length 3, Left goes to
        // 2 and Right to 5.
        SetSelStart(selLength_ > 0 ? selStart_ : caret - 1);
        break;
    case vk::Right:
        SetSelStart(selLength_ > 0 ? caret : caret + 1);
        break;
    case vk::Home:
        SetSelStart(0);
        break;
    case vk::End:
        SetSelStart(n);
        break;
    case vk::Delete:
        if (readOnly_)
            break;
        // Without a selection the character after the caret is selected, so that replaceSelection
        // removes it; at the end of the text there is none to take.
        if (selLength_ == 0 && selStart_ < n)
            selLength_ = 1;
        replaceSelection(AnsiString());
        break;
    case vk::Up:
    case vk::Down:
        // An up-down bound to this edit steps with the arrow keys.
        if (TWinControl* p = GetParent())
            for (int i = 0; i < p->GetControlCount(); ++i)
                if (auto* ud = dynamic_cast<TUpDown*>(p->GetControl(i)))
                    if (ud->GetAssociate() == this && ud->ArrowKeys && ud->EnabledInTree()) {
                        ud->Step(key == vk::Up ? btNext : btPrev);
                        // Leaving the loop here lets one key press step one up-down only, and the
                        // parent's controls are not walked again after the step.
                        break;
                    }
        break;
    default:
        return;
    }
}

void TEdit::KeyPress(char& key)
{
    ComponentRef<TEdit> self(this);
    TWinControl::KeyPress(key);
    if (!self || key == 0 || readOnly_)
        return;
    // Where char is signed, bytes from 128 up are negative and would fail the test for 32 and
    // above, losing accented letters.
    unsigned char c = static_cast<unsigned char>(key);
    if (key == '\b') {
        if (selLength_ == 0 && selStart_ > 0) {
            // Backspace turns the character before the caret into the selection: a caret at 3
            // becomes start 2, length 1. An existing selection is removed as it is.
            --selStart_;
            selLength_ = 1;
        }
        replaceSelection(AnsiString());
    } else if (c >= 32) {
        replaceSelection(AnsiString(key));
    }
}

void TEdit::PaintOn(PaintContext& pc)
{
    raster::Surface& s = pc.surface;
    raster::TextEngine& te = pc.text;
    const bool enabled = EnabledInTree();
    raster::Rect in = PaintContext::Local(*this);
    if (GetBorderStyle() == bsSingle)
        in = raster::looks::FieldFrame(s, in, GetColor(), !Ctl3D);
    else
        raster::FillRect(s, in, GetColor());
    raster::SurfaceScope scope(s, in);
    raster::FontSpec f = FontSpecOf(*GetFont());
    if (f.pixelHeight <= 0)
        return;
    AnsiString shown = GetText();
    const std::string_view text = shown.view();
    const int margin = 1, lh = te.Metrics(f).height;
    const int y = 1;
    auto xOf = [&](int chars) {
        chars = std::clamp(chars, 0, static_cast<int>(text.size()));
        return te.Extent(f, text.substr(0, static_cast<std::size_t>(chars))).cx;
    };
    const bool focused = pc.HasFocus(*this) && enabled;
    // Scroll so that the caret stays inside the field.
    int caretX = xOf(CaretPos());
    // In a field 100 pixels wide 97 remain for the caret: at 120 the text shifts by 23 and the
    // caret is drawn at 98, just inside the right margin.
    int shift = std::max(0, caretX - (in.width() - 2 * margin - 1));
    int x = margin - shift;
    TColor ink = enabled ? GetFont()->GetColor() : clGrayText;
    te.Draw(s, x, y, f, text, ink);
    if (focused && GetSelLength() > 0) {
        int a = xOf(GetSelStart()), b = xOf(GetSelStart() + GetSelLength());
        raster::Rect sel{x + a, y, x + b, y + lh};
        raster::FillRect(s, sel, clHighlight);
        raster::SurfaceScope selScope(s, sel);
        // The whole text is drawn again, clipped to the selection. Starting at -a cancels the
        // offset of the clip, so the highlighted letters fall exactly on the plain ones.
        te.Draw(s, -a, 0, f, text, clHighlightText);
    }
    if (focused && GetSelLength() == 0)
        raster::VLine(s, x + caretX, y, y + lh, clWindowText);
}
