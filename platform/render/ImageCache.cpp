#include "platform/render/ImageCache.h"

#include <cstring>

std::uint64_t HashPixels(const raster::Surface& s)
{
    const auto& px = s.pixels();
    const std::size_t n = px.size();
    // Four independent lanes of multiply-xor mixing, two pixels a lane and step: fast enough to
    // run on every frame.
    std::uint64_t h[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                          0x27D4EB2F165667C5ull};
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t v;
            std::memcpy(&v, &px[i + 2 * k], 8);
            h[k] = (h[k] ^ v) * 0xFF51AFD7ED558CCDull;
            h[k] ^= h[k] >> 29;
        }
    std::uint64_t r = (static_cast<std::uint64_t>(s.width()) << 32) ^ static_cast<std::uint64_t>(s.height());
    for (; i < n; ++i)
        r = (r ^ px[i]) * 0xC4CEB9FE1A85EC53ull;
    for (std::uint64_t v : h)
        r = (r ^ v) * 0xFF51AFD7ED558CCDull ^ (r >> 31);
    return r;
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
    // Painting outside whole frames never sweeps: keep the cache bounded all the same.
    if (entries_.size() >= kMaxEntries)
        entries_.pop_front();
    entries_.push_back({src.pixels().data(), src.width(), src.height(), width, height, hash, frame_,
                        raster::Scaled(src, width, height, raster::Filter::Smooth)});
    return entries_.back().scaled;
}

void ImageCache::EndFrame()
{
    entries_.remove_if([&](const Entry& e) { return e.used != frame_; });
}
