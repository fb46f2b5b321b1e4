#pragma once
// Small value types shared by the controls and the graphics: points, rectangles and a set of
// enumeration values (font styles, dialog buttons).

#include <cstdint>
#include <initializer_list>

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle from (Left, Top) to (Right, Bottom), the right and bottom edges excluded.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

inline TPoint Point(int x, int y) { return {x, y}; }
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// A set of values of a small enumeration (at most 32 values): `TFontStyles() << fsBold`.
template <class E>
class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<E> values)
    {
        for (E v : values)
            bits_ |= bit(v);
    }
    constexpr Set operator<<(E v) const { Set s = *this; s.bits_ |= bit(v); return s; }
    constexpr Set operator>>(E v) const { Set s = *this; s.bits_ &= ~bit(v); return s; }
    constexpr Set& operator<<=(E v) { bits_ |= bit(v); return *this; }
    constexpr Set& operator>>=(E v) { bits_ &= ~bit(v); return *this; }
    constexpr bool Contains(E v) const { return (bits_ & bit(v)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr uint32_t Bits() const { return bits_; }
    friend constexpr bool operator==(const Set&, const Set&) = default;

private:
    static constexpr uint32_t bit(E v) { return uint32_t(1) << static_cast<int>(v); }
    uint32_t bits_ = 0;
};
