#pragma once
// TEdit: one line of editable text. Typing replaces the selection (all of the text is selected
// when the edit gets the focus), Backspace and Delete remove, the arrow keys, Home and End move
// the caret. OnChange follows every change of the text, from the user or from code. Up and Down
// step an up-down bound to the edit.

#include "platform/ui/Control.h"

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
    void PaintOn(PaintContext& pc) override;

    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; Invalidate(); }
    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v) { borderStyle_ = v; Invalidate(); }
    int GetSelStart() const { return selStart_; }
    void SetSelStart(int v);
    int GetSelLength() const { return selLength_; }
    void SetSelLength(int v);
    AnsiString GetSelText() const;
    void SetSelText(AnsiString v);

    Property<TEdit, bool, &TEdit::GetReadOnly, &TEdit::SetReadOnly> ReadOnly{this};
    // bsSingle: a sunken frame (Ctl3D) or a flat one-pixel frame (without Ctl3D); bsNone: none.
    Property<TEdit, TBorderStyle, &TEdit::GetBorderStyle, &TEdit::SetBorderStyle> BorderStyle{this};
    Property<TEdit, int, &TEdit::GetSelStart, &TEdit::SetSelStart> SelStart{this};
    Property<TEdit, int, &TEdit::GetSelLength, &TEdit::SetSelLength> SelLength{this};
    Property<TEdit, AnsiString, &TEdit::GetSelText, &TEdit::SetSelText> SelText{this};

    bool Ctl3D = true;
    bool AutoSelect = true;
    int MaxLength = 0;                // 0: no limit
    TNotifyEvent OnChange;

    void SelectAll();
    // The caret: after the selection (0 = before the first character).
    int CaretPos() const { return selStart_ + selLength_; }

    bool AcceptsFocus() const override { return true; }
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void TypedCharactersLost(int count) override { lost_ += count; }
    void DoEnter() override;
    // How many typed characters were left out of the text (no Windows-1250 byte for them) since
    // all of it was last replaced or removed: while any are, the text is not what was typed.
    int LostCharacters() const { return lost_; }

protected:
    void TextChanged() override;

private:
    void replaceSelection(const AnsiString& s);
    bool readOnly_ = false;
    TBorderStyle borderStyle_ = bsSingle;
    int selStart_ = 0;
    int selLength_ = 0;
    int lost_ = 0;
};
