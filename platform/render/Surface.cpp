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

void Surface::clear(TColor c, int alpha) { std::fill(pixels_.begin(), pixels_.end(), ToPixel(c, alpha)); }

} // namespace raster
