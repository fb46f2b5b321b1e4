#pragma once
// Scaled copies of pictures, kept from one frame to the next: a photograph enlarged to a view is
// scaled once, not in every frame. An entry is found by the picture it was made from (an
// identity no other picture shares, also after this one is gone), the count of that picture's
// changes (so a picture drawn on in place is scaled again) and the target size; the pixels
// themselves are never read to find it. Entries not used in a frame are dropped at its end.

#include <cstdint>
#include <list>
#include <memory>

#include "platform/render/Draw.h"

class ImageCache {
public:
    // The source, the pixels of the picture `owner` after `changes` changes, scaled (smoothly)
    // to width x height.
    const raster::Surface& Scaled(const std::weak_ptr<const void>& owner, std::uint64_t changes,
                                  const raster::Surface& src, int width, int height);
    void BeginFrame() { ++frame_; }
    // Drops what the frame did not use.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

    static constexpr std::size_t kMaxEntries = 64;

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        std::uint64_t changes;
        int w, h;
        unsigned long used;
        raster::Surface scaled;
    };
    std::list<Entry> entries_;
    unsigned long frame_ = 0;
};
