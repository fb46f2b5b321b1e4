#pragma once
// TLabel: text on its parent. Auto-sized by default: it takes the extent of its text (with a
// word-wrapping label keeping its width and taking the height of its lines; a right-aligned one
// keeping its right edge). Transparent labels show their parent through; others fill with
// their colour (the parent's by default). Line breaks in the caption start new lines.

#include <vector>

#include "platform/ui/Control.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    void PaintOn(PaintContext& pc) override;

    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TTextLayout GetLayout() const { return layout_; }
    void SetLayout(TTextLayout v) { layout_ = v; Invalidate(); }
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; Invalidate(); }
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool GetShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);

    // Horizontal place of the text in the label's width.
    Property<TLabel, TAlignment, &TLabel::GetAlignment, &TLabel::SetAlignment> Alignment{this};
    // Vertical place of the text in the label's height.
    Property<TLabel, TTextLayout, &TLabel::GetLayout, &TLabel::SetLayout> Layout{this};
    Property<TLabel, bool, &TLabel::GetTransparent, &TLabel::SetTransparent> Transparent{this};
    Property<TLabel, bool, &TLabel::GetWordWrap, &TLabel::SetWordWrap> WordWrap{this};
    Property<TLabel, bool, &TLabel::GetShowAccelChar, &TLabel::SetShowAccelChar> ShowAccelChar{this};

    // The lines as drawn (accelerator marks removed, wrapped to the width when WordWrap).
    std::vector<AnsiString> Lines() const;
    // The extent of those lines.
    TSize TextSize() const;

protected:
    void AdjustSize() override;

private:
    AnsiString shownText() const;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};
