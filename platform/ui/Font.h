#pragma once
// TFont: the name, size, colour and style of a text. The size is in points; the height is in
// pixels at the font's pixels per inch: height = round(size x PPI / 72). Setting either keeps
// the other in step. A control is told of every change through OnChange (a control whose own
// font changes stops following its parent's font).

#include <functional>

#include "platform/text/AnsiString.h"
#include "platform/render/Color.h"
#include "platform/ui/Object.h"
#include "platform/ui/Property.h"
#include "platform/ui/Types.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;

class TFont : public TPersistent {
public:
    TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    AnsiString GetName() const { return name_; }
    void SetName(AnsiString v);
    int GetSize() const { return size_; }
    void SetSize(int v);
    int GetHeight() const { return height_; }
    void SetHeight(int v);
    TColor GetColor() const { return color_; }
    void SetColor(TColor v);
    TFontStyles GetStyle() const { return style_; }
    void SetStyle(TFontStyles v);
    int GetPixelsPerInch() const { return ppi_; }
    void SetPixelsPerInch(int v);

    void Assign(const TFont& source);
    // Same name, height, colour and style.
    bool SameAs(const TFont& other) const;

    Property<TFont, AnsiString, &TFont::GetName, &TFont::SetName> Name{this};
    Property<TFont, int, &TFont::GetSize, &TFont::SetSize> Size{this};
    Property<TFont, int, &TFont::GetHeight, &TFont::SetHeight> Height{this};
    Property<TFont, TColor, &TFont::GetColor, &TFont::SetColor> Color{this};
    Property<TFont, TFontStyles, &TFont::GetStyle, &TFont::SetStyle> Style{this};
    Property<TFont, int, &TFont::GetPixelsPerInch, &TFont::SetPixelsPerInch> PixelsPerInch{this};

    bool Bold() const { return style_.Contains(fsBold); }
    bool Italic() const { return style_.Contains(fsItalic); }
    bool Underline() const { return style_.Contains(fsUnderline); }
    // The pixel height to draw and measure with (never negative; 0 draws nothing).
    int PixelHeight() const { return height_ < 0 ? -height_ : height_; }

    // Run after every change.
    std::function<void()> OnChange;

    static constexpr const char* kDefaultName = "MS Sans Serif";
    static constexpr int kDefaultSize = 8;

private:
    void changed();

    AnsiString name_;
    int size_ = kDefaultSize;
    int height_ = 11;
    TColor color_ = clWindowText;
    TFontStyles style_;
    int ppi_ = 96;
};

// round(a x b / c), halves away from zero, as the size and height conversions need.
int MulDiv(int a, int b, int c);

// The largest font size up to `points` whose pixel height at `ppi` pixels per inch is no more
// than `points` have at 96 (at least 1): a layout made in pixels at 96 keeps its texts inside
// their controls on a finer screen.
int DesignFontSize(int points, int ppi);
