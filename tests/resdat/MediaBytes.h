/*
 * Makes complete picture files in memory, so a test can store them in an archive or write them to
 * disk as they are. Both builders change colour at column width / 2, so an odd width leaves the
 * right half one pixel wider.
 */
#pragma once
// Picture bytes for the media tests: a JPEG encoded with libjpeg and a 24-bit Windows bitmap,
// each of a left red and a right blue half.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/JpegBytes.h"

namespace mediabytes {

inline std::string Jpeg(int width, int height)
{
    return EncodeJpeg(width, height, 95, [width](int, unsigned char* row) {
        for (int x = 0; x < width; ++x) {
            bool left = x < width / 2;
            row[x * 3] = left ? 255 : 0;
            row[x * 3 + 1] = 0;
            row[x * 3 + 2] = left ? 0 : 255;
        }
    });
}

// Appends the low n bytes of v, lowest first, as bitmap headers need: put(s, 54, 4) gives 36 00 00
// 00 in hex.
inline void put(std::string& s, std::uint32_t v, int n)
{
    for (int i = 0; i < n; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline std::string Bmp(int width, int height)
{
    // Bitmap rows are padded to a multiple of four bytes: width 6 needs 18 bytes and takes 20.
    int stride = (width * 3 + 3) / 4 * 4;
    std::string s = "BM";
    put(s, static_cast<std::uint32_t>(54 + stride * height), 4);
    put(s, 0, 4);
    put(s, 54, 4);
    put(s, 40, 4);
    put(s, static_cast<std::uint32_t>(width), 4);
    put(s, static_cast<std::uint32_t>(height), 4);
    put(s, 1, 2);
    put(s, 24, 2);
    put(s, 0, 4);
    put(s, static_cast<std::uint32_t>(stride * height), 4);
    put(s, 2835, 4);
    put(s, 2835, 4);
    put(s, 0, 4);
    put(s, 0, 4);
    for (int y = 0; y < height; ++y) {
        std::string row;
        // Pixels are stored blue, green, red. The explicit length 3 keeps the zero bytes, at which
        // a plain literal conversion would stop.
        for (int x = 0; x < width; ++x)
            row += x < width / 2 ? std::string("\x00\x00\xFF", 3) : std::string("\xFF\x00\x00", 3);
        row.resize(static_cast<std::size_t>(stride), '\0');
        s += row;
    }
    return s;
}

} // namespace mediabytes
