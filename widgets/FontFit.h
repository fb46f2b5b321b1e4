#pragma once
// The font-fitting loops of the widgets: a text's font size is grown or shrunk one point at a
// time against a measurement. The measurement is a function from a point size to the text's
// extent, so the loops can be run against the text engine or against fixed numbers.

#include <functional>
#include <string>
#include <vector>

#include "platform/render/TextEngine.h"

namespace widgets {

using MeasureAt = std::function<raster::TextSize(int points)>;

// Measures `text` with the engine in the face and style of `font`, at a point size turned into
// pixels at `ppi` pixels per inch.
MeasureAt MeasureText(raster::TextEngine& engine, raster::FontSpec font, std::string text, int ppi = 96);

// No loop grows a font past this size: the text engine stops growing its glyphs near there
// (2048 pixels), so a limit the text can never reach would otherwise never end the loop.
inline constexpr int kLargestFittedSize = 1500;

// The button captions of the control bar, fitted together. Every size starts at 1. In each
// pass every caption is measured in order; one that is narrower than the width limit and lower
// than the height limit grows by one point; one that is not marks the pass as the last, but the
// rest of that pass is still measured and grown. Returns the sizes, in the order given.
std::vector<int> FitCaptionSizes(const std::vector<MeasureAt>& captions, int widthLimit, int heightLimit);

// The verdict text: from size 1 grow while narrower than the width limit and lower than the
// height limit, then take one point off (0 when even size 1 does not fit).
int FitVerdictSize(const MeasureAt& text, int widthLimit, int heightLimit);

// The status lines: from `startSize` shrink while the text is higher than `maxHeight`,
// stopping once the size has reached 0.
int FitStatusLineSize(const MeasureAt& text, int startSize, int maxHeight);

// A framed answer label: from `startSize`, up to 51 times, stop when the text is at most
// `maxWidth` wide, else take one point off. The size never goes below 1.
int FitFramedLabelSize(const MeasureAt& text, int startSize, int maxWidth);

} // namespace widgets
