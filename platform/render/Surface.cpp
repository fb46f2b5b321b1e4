/*
 * Sizes, fills and copies the pixel buffer; construction from a size, copying and resizing all
 * pass through resizeForOverwrite, which keeps dimensions, buffer length and clip in step.
 */
#include "platform/render/Surface.h"

#include <algorithm>

namespace raster {

Surface::Surface(int width, int height, TColor fill) { resize(width, height, fill); }

Surface::Surface(const Surface& other) : origin_(other.origin_), clip_(other.clip_) { *this = other; }

Surface& Surface::operator=(const Surface& other)
{
    // On self-assignment the resize below would discard the very pixels to be copied.
    if (this == &other)
        return *this;
    resizeForOverwrite(other.width_, other.height_);
    std::copy_n(other.pixels_.data(), other.pixels_.size(), pixels_.data());
    // Restored only now, because resizeForOverwrite has reset both.
    origin_ = other.origin_;
    clip_ = other.clip_;
    return *this;
}

void Surface::resize(int width, int height, TColor fill)
{
    resizeForOverwrite(width, height);
    std::fill_n(pixels_.data(), pixels_.size(), ToPixel(fill));
}

void Surface::resizeForOverwrite(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Emptied first, so a reallocation has no old pixels to carry over.
    pixels_.clear();
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    resetClip();
}

void Surface::clear(TColor c, int alpha) { std::fill(pixels_.begin(), pixels_.end(), ToPixel(c, alpha)); }

void RowFromInvertedCmyk(const std::uint8_t* cmyk, int count, Pixel* out)
{
    for (int x = 0; x < count; ++x, cmyk += 4) {
        const int k = cmyk[3];
        // The division truncates: 200 with K 128 gives 25600 / 255 = 100, and K 0 gives black.
        out[x] = ToPixel(RGB(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255));
    }
}

} // namespace raster
