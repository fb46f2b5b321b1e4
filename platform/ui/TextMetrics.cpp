/*
 * Measures text in a font and breaks it into lines. The sizes come from TextExtentOf, which turns
 * the font into a FontSpec and asks the global Screen's engine; line heights, word wrapping and
 * multi-line extents build on it. Wrapping splits at line breaks first, then measures growing runs
 * of words.
 */
#include "platform/ui/TextMetrics.h"

#include "platform/ui/Screen.h"

raster::FontSpec FontSpecOf(const TFont& font)
{
    raster::FontSpec f;
    f.name = font.GetName().str();
    f.pixelHeight = font.PixelHeight();
    unsigned style = 0;
    TFontStyles s = font.GetStyle();
    if (s.Contains(fsBold))
        style |= raster::kBold;
    if (s.Contains(fsItalic))
        style |= raster::kItalic;
    if (s.Contains(fsUnderline))
        style |= raster::kUnderline;
    if (s.Contains(fsStrikeOut))
        style |= raster::kStrikeOut;
    f.style = style;
    return f;
}

TSize TextExtentOf(const TFont& font, const AnsiString& text)
{
    if (font.PixelHeight() <= 0)
        return {0, 0};
    if (!Screen) {
        // No screen to measure with: a rough estimate keeps layouts going.
        int h = font.PixelHeight();
        // Half the font height for each character and a sixth of it added to the line: five
        // characters at height 12 give 30 by 14.
        return {text.Length() * h / 2, h + h / 6};
    }
    raster::TextSize t = Screen->TextEngine().Extent(FontSpecOf(font), text.view());
    return {t.cx, t.cy};
}

int LineHeightOf(const TFont& font)
{
    return TextExtentOf(font, AnsiString()).cy;
}

std::vector<AnsiString> SplitLines(const AnsiString& text)
{
    std::vector<AnsiString> lines;
    std::string_view v = text.view();
    std::size_t start = 0;
    // Runs one step past the end so that the last line is taken without a closing break; an empty
    // text thus gives one empty line, and "a\n" gives "a" and "".
    for (std::size_t i = 0; i <= v.size(); ++i) {
        if (i == v.size() || v[i] == '\n') {
            std::size_t end = i;
            if (end > start && v[end - 1] == '\r')
                --end;
            lines.emplace_back(v.substr(start, end - start));
            start = i + 1;
        }
    }
    return lines;
}

std::vector<AnsiString> LayoutLines(const TFont& font, const AnsiString& text, bool wordWrap, int width)
{
    std::vector<AnsiString> lines = SplitLines(text);
    if (!wordWrap)
        return lines;
    std::vector<AnsiString> out;
    for (const AnsiString& line : lines) {
        std::string_view v = line.view();
        if (v.empty()) {
            out.emplace_back();
            continue;
        }
        std::string current;
        std::size_t i = 0;
        while (i < v.size()) {
            // Next word with the blanks before it.
            std::size_t j = i;
            while (j < v.size() && v[j] == ' ')
                ++j;
            while (j < v.size() && v[j] != ' ')
                ++j;
            std::string candidate = current + std::string(v.substr(i, j - i));
            // The first word is taken whatever its width, so an overlong word gets a line instead
            // of being broken. With 10 pixels a character and width 70, "one two" just fits and
            // "three" starts the next line.
            if (!current.empty() && TextExtentOf(font, AnsiString(candidate)).cx > width) {
                out.emplace_back(current);
                // The blanks at a break are dropped, while those that open a source line stay, as
                // nothing precedes them.
                std::size_t k = i;
                while (k < j && v[k] == ' ')
                    ++k;
                current = std::string(v.substr(k, j - k));
            } else {
                current = candidate;
            }
            i = j;
        }
        out.emplace_back(current);
    }
    return out;
}

TSize MultiLineExtent(const TFont& font, const std::vector<AnsiString>& lines)
{
    TSize s{0, 0};
    int lh = LineHeightOf(font);
    for (const AnsiString& l : lines) {
        TSize e = TextExtentOf(font, l);
        if (e.cx > s.cx)
            s.cx = e.cx;
    }
    // No lines at all still take the height of one.
    s.cy = lh * static_cast<int>(lines.empty() ? 1 : lines.size());
    return s;
}

AnsiString StripAccelChar(const AnsiString& caption, int* underline)
{
    if (underline)
        *underline = -1;
    std::string out;
    std::string_view v = caption.view();
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The character after a mark is copied as it is, so "&&" yields one "&"; a "&" at the very
        // end has nothing to mark and stays.
        if (v[i] == '&' && i + 1 < v.size()) {
            ++i;
            // Only the first mark counts, and its index is zero-based in the stripped text: "A&bc"
            // becomes "Abc" with index 1.
            if (v[i] != '&' && underline && *underline < 0)
                *underline = static_cast<int>(out.size());
        }
        out += v[i];
    }
    return AnsiString(out);
}
