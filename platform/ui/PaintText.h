#pragma once
// Text drawing for the painter: lines of a control's font placed in a rectangle, in grey for a
// disabled control.

#include <vector>

#include "platform/render/Surface.h"
#include "platform/render/TextEngine.h"
#include "platform/text/AnsiString.h"
#include "platform/ui/Control.h"

class TFont;
struct PaintContext;

namespace paint {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// One line at (x, y), the top-left of its cell; greyed when `enabled` is false.
void Line(raster::Surface& s, raster::TextEngine& te, const raster::FontSpec& f, int x, int y,
          const AnsiString& text, TColor color, bool enabled);
// Lines stacked one line height apart and placed in `r` by the alignments.
void Lines(raster::Surface& s, raster::TextEngine& te, const TFont& font, const raster::Rect& r,
           const std::vector<AnsiString>& lines, HAlign h, VAlign v, bool enabled, TColor color);

// A control's text alignment as a placement of lines.
HAlign HAlignOf(TAlignment a);

// The caption of a check box or radio button in `area`, centred in its height, with the focus
// frame around it when the control has the focus.
void MarkCaption(PaintContext& pc, TWinControl& c, const raster::Rect& area, bool enabled);

} // namespace paint
