#include "platform/render/Surface.h"

#include <algorithm>

namespace raster {

Surface::Surface(int width, int height, TColor fill) { resize(width, height, fill); }

void Surface::resize(int width, int height, TColor fill)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, ToPixel(fill));
    resetClip();
}

void Surface::resizeForOverwrite(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.clear();
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    resetClip();
}

void Surface::clear(TColor c, int alpha) { std::fill(pixels_.begin(), pixels_.end(), ToPixel(c, alpha)); }

void RowFromInvertedCmyk(const std::uint8_t* cmyk, int count, Pixel* out)
{
    for (int x = 0; x < count; ++x, cmyk += 4) {
        const int k = cmyk[3];
        out[x] = ToPixel(RGB(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255));
    }
}

} // namespace raster
