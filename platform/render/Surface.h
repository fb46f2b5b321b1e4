#pragma once
// Surface: an RGBA picture in memory, the target of every drawing primitive and of the text
// engine. A pixel is a 32-bit value 0xAABBGGRR, which on a little-endian machine is the byte
// order R, G, B, A (SDL's RGBA32, libpng's RGBA): a Windows colour value with an alpha byte on
// top. Surfaces are plain values (copyable and movable).
//
// Drawing state: an origin and a clip rectangle. Primitives take coordinates relative to the
// origin and touch only pixels inside the clip (which is in absolute pixel coordinates and never
// reaches outside the surface). The painter narrows both for each control with SurfaceScope, so
// a control (or an owner-drawn paint handler) draws in its own coordinates. Direct pixel access
// (at, row, colorAt) is always absolute.

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/render/Color.h"
#include "platform/sys/Memory.h"

namespace raster {

using Pixel = std::uint32_t;

constexpr Pixel ToPixel(TColor c, int alpha = 255)
{
    return (static_cast<Pixel>(c) & 0xFFFFFFu) | (static_cast<Pixel>(alpha & 0xFF) << 24);
}
constexpr TColor ColorOf(Pixel p) { return static_cast<TColor>(p & 0xFFFFFFu); }
constexpr int AlphaOf(Pixel p) { return static_cast<int>(p >> 24); }

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle with the right and bottom edges excluded.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect XYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Shrinks by d on every side (grows when d is negative).
    constexpr Rect inflate(int d) const { return {left - d, top - d, right + d, bottom + d}; }
    constexpr Rect deflate(int d) const { return inflate(-d); }
    constexpr Rect intersect(const Rect& o) const
    {
        Rect r{left > o.left ? left : o.left, top > o.top ? top : o.top,
               right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
        if (r.empty())
            r = {r.left, r.top, r.left, r.top};
        return r;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The pixels' storage: a vector whose growth leaves new pixels unset, so that a surface about to
// be written whole (a decoded photograph, a scaled copy) is not filled first for nothing, and
// whose screen-sized blocks go where the system backs them with large pages (AllocateBlock):
// a frame's first paint then costs a few page faults rather than one per 4 KB.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using PixelBuffer = std::vector<Pixel, UnsetAllocator<Pixel>>;

class Surface {
public:
    Surface() = default;
    // An opaque surface filled with one colour. Negative sizes count as 0.
    Surface(int width, int height, TColor fill = clBlack);
    // Copies copy the pixels as bytes (the buffer's element-wise copy is several times slower).
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&&) noexcept = default;
    Surface& operator=(Surface&&) noexcept = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Bytes from one row to the next.
    int pitch() const { return width_ * 4; }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel& at(int x, int y) { return row(y)[x]; }
    Pixel at(int x, int y) const { return row(y)[x]; }
    TColor colorAt(int x, int y) const { return ColorOf(at(x, y)); }
    PixelBuffer& pixels() { return pixels_; }
    const PixelBuffer& pixels() const { return pixels_; }
    // The pixels as R, G, B, A bytes, row after row.
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }

    // New size, every pixel the fill colour; resets origin and clip.
    void resize(int width, int height, TColor fill = clBlack);
    // New size, the pixels unset, for a caller that writes every one of them; resets origin
    // and clip.
    void resizeForOverwrite(int width, int height);
    // Every pixel (ignoring the clip) becomes the colour with the given alpha.
    void clear(TColor c, int alpha = 255);

    // Drawing state.
    Point origin() const { return origin_; }
    void setOrigin(Point p) { origin_ = p; }
    const Rect& clip() const { return clip_; }
    // Sets the clip (absolute coordinates), cut to the surface.
    void setClip(const Rect& r) { clip_ = r.intersect(bounds()); }
    void resetClip() { clip_ = bounds(); origin_ = {}; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    // A rectangle in origin coordinates made absolute and cut to the clip.
    Rect toClipped(const Rect& r) const { return r.offset(origin_.x, origin_.y).intersect(clip_); }

private:
    int width_ = 0, height_ = 0;
    PixelBuffer pixels_;
    Point origin_{};
    Rect clip_{};
};

// A decoder's scan line into a row of opaque pixels, `count` pixels long: the inverted C, M, Y,
// K bytes of Adobe's JPEGs, where each channel times K gives the R, G, B value.
void RowFromInvertedCmyk(const std::uint8_t* cmyk, int count, Pixel* out);

// Moves the origin to the top-left of `r` (given in the current origin's coordinates) and narrows
// the clip to it, for the lifetime of the scope; the previous state comes back afterwards.
class SurfaceScope {
public:
    SurfaceScope(Surface& s, const Rect& r) : s_(s), origin_(s.origin()), clip_(s.clip())
    {
        Rect abs = r.offset(origin_.x, origin_.y);
        s.setClip(abs.intersect(clip_));
        s.setOrigin({abs.left, abs.top});
    }
    ~SurfaceScope()
    {
        s_.setClip(clip_);
        s_.setOrigin(origin_);
    }
    SurfaceScope(const SurfaceScope&) = delete;
    SurfaceScope& operator=(const SurfaceScope&) = delete;

private:
    Surface& s_;
    Point origin_;
    Rect clip_;
};

} // namespace raster
