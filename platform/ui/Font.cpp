/*
 * Holds the properties of a font and converts between points and pixels. Size and height are both
 * stored, and each setter derives the other through MulDiv at the current pixels per inch. Setters
 * return early when nothing changes, so OnChange does not run for them.
 */
#include "platform/ui/Font.h"

#include <cstdint>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product of two ints can exceed 32 bits, so it is formed in 64.
    int64_t p = int64_t(a) * b;
    int64_t q = c;
    // Division truncates towards zero, so half the divisor is added away from zero first: 768 / 72
    // gives 11, and -5 / 2 gives -3.
    if ((p < 0) != (q < 0))
        return int((p - q / 2) / q);   // round half away from zero on a negative quotient
    return int((p + q / 2) / q);
}

int DesignFontSize(int points, int ppi)
{
    const int designHeight = MulDiv(points, 96, 72);
    int size = points;
    // For 8 points at 120 the limit is 11 pixels: 8 gives 13, 7 gives 12 and 6 gives 10, so the
    // result is 6.
    while (size > 1 && MulDiv(size, ppi, 72) > designHeight)
        --size;
    return size;
}

TFont::TFont() : name_(kDefaultName)
{
    height_ = MulDiv(size_, ppi_, 72);
}

void TFont::changed()
{
    Fire(OnChange);
}

void TFont::Assign(const TFont& source)
{
    if (&source == this)
        return;
    name_ = source.name_;
    size_ = source.size_;
    height_ = source.height_;
    color_ = source.color_;
    style_ = source.style_;
    ppi_ = source.ppi_;
    changed();
}

bool TFont::SameAs(const TFont& o) const
{
    return name_ == o.name_ && height_ == o.height_ && color_ == o.color_ && style_ == o.style_;
}

void TFont::SetName(AnsiString v)
{
    if (v == name_)
        return;
    name_ = std::move(v);
    changed();
}

void TFont::SetSize(int v)
{
    int h = MulDiv(v, ppi_, 72);
    // The height is compared too, since a size can stand for several heights: at 96, height 10
    // yields size 8, and setting size 8 then makes the height 11.
    if (v == size_ && h == height_)
        return;
    size_ = v;
    height_ = h;
    changed();
}

void TFont::SetHeight(int v)
{
    // A negative height (the character height of the other convention) counts as its size.
    int px = v < 0 ? -v : v;
    int s = MulDiv(px, 72, ppi_);
    if (px == height_ && s == size_)
        return;
    height_ = px;
    size_ = s;
    changed();
}

void TFont::SetColor(TColor v)
{
    if (v == color_)
        return;
    color_ = v;
    changed();
}

void TFont::SetStyle(TFontStyles v)
{
    if (v == style_)
        return;
    style_ = v;
    changed();
}

void TFont::SetPixelsPerInch(int v)
{
    if (v <= 0 || v == ppi_)
        return;
    ppi_ = v;
    height_ = MulDiv(size_, ppi_, 72);
    changed();
}
