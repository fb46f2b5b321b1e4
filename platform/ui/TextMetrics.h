#pragma once
// Text measurement for the controls, through the screen's text engine: the extents that labels
// size themselves by are the ones the painter draws with. Texts may hold line breaks ("\n",
// "\r\n"); a multi-line extent is the widest line by the number of lines times the line height.

#include <vector>

#include "platform/render/TextEngine.h"
#include "platform/text/AnsiString.h"
#include "platform/ui/Font.h"
#include "platform/ui/Types.h"

raster::FontSpec FontSpecOf(const TFont& font);
// One line (line breaks are measured as characters).
TSize TextExtentOf(const TFont& font, const AnsiString& text);
// The height of one line of the font.
int LineHeightOf(const TFont& font);
// The text split at its line breaks.
std::vector<AnsiString> SplitLines(const AnsiString& text);
// The lines as they are drawn: split at line breaks and, with `wordWrap`, broken between words
// so that each fits `width` (a word longer than the width stands alone on its line).
std::vector<AnsiString> LayoutLines(const TFont& font, const AnsiString& text, bool wordWrap, int width);
TSize MultiLineExtent(const TFont& font, const std::vector<AnsiString>& lines);
// The text without the accelerator marks of a caption ("&Zastosuj" -> "Zastosuj", "&&" -> "&");
// `underline` gets the index of the marked character, or -1.
AnsiString StripAccelChar(const AnsiString& caption, int* underline = nullptr);
