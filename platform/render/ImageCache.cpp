#include "platform/render/ImageCache.h"

namespace {

// The same owner: one control block, which no later owner can reuse while an entry holds it.
bool SameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

const raster::Surface& ImageCache::Scaled(const std::weak_ptr<const void>& owner, std::uint64_t changes,
                                          const raster::Surface& src, int width, int height)
{
    for (Entry& e : entries_)
        if (e.changes == changes && e.w == width && e.h == height && !e.owner.expired() && SameOwner(e.owner, owner)) {
            e.used = frame_;
            return e.scaled;
        }
    // Painting outside whole frames never sweeps: keep the cache bounded all the same.
    if (entries_.size() >= kMaxEntries)
        entries_.pop_front();
    entries_.push_back({owner, changes, width, height, frame_, raster::Scaled(src, width, height, raster::Filter::Smooth)});
    return entries_.back().scaled;
}

void ImageCache::EndFrame()
{
    entries_.remove_if([&](const Entry& e) { return e.used != frame_ || e.owner.expired(); });
}
