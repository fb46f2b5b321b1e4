#pragma once
// Scaled copies of pictures, kept from one frame to the next: a photograph enlarged to a view is
// scaled once, not in every frame. An entry is found by the source's pixels (their address,
// size and a hash of their content, so a picture drawn on in place is scaled again) and the
// target size; entries not used in a frame are dropped at its end.

#include <cstdint>
#include <list>

#include "platform/render/Draw.h"

class ImageCache {
public:
    // The source scaled (smoothly) to width x height.
    const raster::Surface& Scaled(const raster::Surface& src, int width, int height);
    void BeginFrame() { ++frame_; }
    // Drops what the frame did not use.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

    static constexpr std::size_t kMaxEntries = 64;

private:
    struct Entry {
        const void* pixels;
        int srcW, srcH, w, h;
        std::uint64_t hash;
        unsigned long used;
        raster::Surface scaled;
    };
    std::list<Entry> entries_;
    unsigned long frame_ = 0;
};

// A 64-bit hash of a surface's pixels.
std::uint64_t HashPixels(const raster::Surface& s);
