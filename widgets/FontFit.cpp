/*
 * Finds font sizes by measuring a text again after each one-point step. MeasureText turns a text
 * engine into the measuring function that the fitting loops call; the loops keep no state between
 * calls and differ in direction, in strict or inclusive limits and in what they return.
 */
#include "widgets/FontFit.h"

namespace widgets {

MeasureAt MeasureText(raster::TextEngine& engine, raster::FontSpec font, std::string text, int ppi)
{
    // The engine is held by reference and must outlive the returned function. The font and text
    // are its own copies, and mutable lets it rewrite the font's pixel height on each call.
    return [&engine, font, text = std::move(text), ppi](int points) mutable {
        font.pixelHeight = raster::PixelHeightForPoints(points, ppi);
        return engine.Extent(font, text);
    };
}

std::vector<int> FitCaptionSizes(const std::vector<MeasureAt>& captions, int widthLimit, int heightLimit)
{
    std::vector<int> sizes(captions.size(), 1);
    if (captions.empty())
        return sizes;
    bool last = false;
    while (!last) {
        for (std::size_t i = 0; i < captions.size(); ++i) {
            raster::TextSize e = captions[i](sizes[i]);
            if (e.cx < widthLimit && e.cy < heightLimit && sizes[i] < kLargestFittedSize)
                ++sizes[i];
            else
                last = true;
        }
    }
    return sizes;
}

int FitVerdictSize(const MeasureAt& text, int widthLimit, int heightLimit)
{
    int size = 1;
    for (;;) {
        raster::TextSize e = text(size);
        if (!(e.cx < widthLimit && e.cy < heightLimit) || size >= kLargestFittedSize)
            break;
        ++size;
    }
    // The loop stops on the first size that fails, so a text that fits at 20 but not at 21 gives
    // 20.
    return size - 1;
}

int FitStatusLineSize(const MeasureAt& text, int startSize, int maxHeight)
{
    int size = startSize;
    while (size > 0 && maxHeight < text(size).cy)
        --size;
    return size;
}

int FitFramedLabelSize(const MeasureAt& text, int startSize, int maxWidth)
{
    int size = startSize;
    for (int i = 0; i < 51; ++i) {
        if (text(size).cx <= maxWidth || size <= 1)
            break;
        --size;
    }
    return size;
}

} // namespace widgets
