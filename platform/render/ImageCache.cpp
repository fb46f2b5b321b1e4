#include "platform/render/ImageCache.h"

#include <cstring>

std::uint64_t HashPixels(const raster::Surface& s)
{
    const auto& px = s.pixels();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(s.width()) << 32) ^ s.height();
    std::size_t n = px.size(), i = 0;
    // Two pixels at a time, multiply-xor mixing: fast enough to run on every frame.
    for (; i + 1 < n; i += 2) {
        std::uint64_t v;
        std::memcpy(&v, &px[i], 8);
        h = (h ^ v) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    if (i < n)
        h = (h ^ px[i]) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 32);
}

const raster::Surface& ImageCache::Scaled(const raster::Surface& src, int width, int height)
{
    const std::uint64_t hash = HashPixels(src);
    for (Entry& e : entries_)
        if (e.pixels == src.pixels().data() && e.srcW == src.width() && e.srcH == src.height() && e.w == width &&
            e.h == height && e.hash == hash) {
            e.used = frame_;
            return e.scaled;
        }
    entries_.push_back({src.pixels().data(), src.width(), src.height(), width, height, hash, frame_,
                        raster::Scaled(src, width, height, raster::Filter::Smooth)});
    return entries_.back().scaled;
}

void ImageCache::EndFrame()
{
    entries_.remove_if([&](const Entry& e) { return e.used != frame_; });
}
