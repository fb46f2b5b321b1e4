#include "platform/ui/BmpReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "platform/text/Exception.h"
#include "platform/ui/Graphic.h"

namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
constexpr std::size_t kFileHeader = 14;

[[noreturn]] void Fail(const std::string& what) { throw Exception(("Bitmap image is not valid: " + what).c_str()); }

// The file's bytes, read little-endian, each read checked against their end.
class Bytes {
public:
    Bytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t size() const { return size_; }
    bool has(std::uint64_t at, std::uint64_t count) const { return at <= size_ && count <= size_ - at; }
    const unsigned char* at(std::uint64_t offset, std::uint64_t count, const char* what) const
    {
        if (!has(offset, count))
            Fail(std::string(what) + " cut short");
        return data_ + offset;
    }
    unsigned u16(std::uint64_t offset, const char* what) const
    {
        const unsigned char* p = at(offset, 2, what);
        return p[0] | p[1] << 8;
    }
    std::uint32_t u32(std::uint64_t offset, const char* what) const
    {
        const unsigned char* p = at(offset, 4, what);
        return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
    }

private:
    const unsigned char* data_;
    std::size_t size_;
};

struct Header {
    std::uint32_t infoSize = 0, compression = kRgb, colorsUsed = 0;
    long long width = 0, height = 0;
    int bpp = 0;
    bool topDown = false;
    std::array<std::uint32_t, 4> masks{};   // red, green, blue, alpha (0: opaque)
};

// The colour masks of the layouts the earlier reader took for 16 and 32 bits a pixel (its pixel
// formats): red, green, blue, alpha.
constexpr std::array<std::array<std::uint32_t, 5>, 21> kKnownMasks{{
    {16, 0x7C00, 0x03E0, 0x001F, 0}, {16, 0x001F, 0x03E0, 0x7C00, 0}, {16, 0xF800, 0x07E0, 0x001F, 0},
    {16, 0x001F, 0x07E0, 0xF800, 0}, {16, 0x0F00, 0x00F0, 0x000F, 0xF000}, {16, 0xF000, 0x0F00, 0x00F0, 0x000F},
    {16, 0x000F, 0x00F0, 0x0F00, 0xF000}, {16, 0x00F0, 0x0F00, 0xF000, 0x000F}, {16, 0x7C00, 0x03E0, 0x001F, 0x8000},
    {16, 0xF800, 0x07C0, 0x003E, 0x0001}, {16, 0x001F, 0x03E0, 0x7C00, 0x8000}, {16, 0x003E, 0x07C0, 0xF800, 0x0001},
    {32, 0xFF0000, 0xFF00, 0xFF, 0}, {32, 0xFF, 0xFF00, 0xFF0000, 0}, {32, 0xFF000000, 0xFF0000, 0xFF00, 0},
    {32, 0xFF00, 0xFF0000, 0xFF000000, 0}, {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
    {32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000}, {32, 0xFF000000, 0xFF0000, 0xFF00, 0xFF},
    {32, 0xFF00, 0xFF0000, 0xFF000000, 0xFF}, {32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
}};

// The masks of a picture without them, or with a red mask of 0 in them.
std::array<std::uint32_t, 4> DefaultMasks(int bpp, std::uint32_t compression)
{
    if (bpp == 16)
        return compression == kRgb ? std::array<std::uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0}
                                   : std::array<std::uint32_t, 4>{0xF800, 0x07E0, 0x001F, 0};
    if (bpp == 32 && compression == kRgb)
        return {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    return {0xFF0000, 0xFF00, 0xFF, 0};
}

void ReadMasks(const Bytes& b, Header& h)
{
    if (h.compression != kBitFields) {
        h.masks = DefaultMasks(h.bpp, h.compression);
        return;
    }
    // Right after the 40-byte header, where the longer headers have them too; the alpha mask
    // only in a header that has a place for it.
    const std::uint64_t at = kFileHeader + 40;
    std::array<std::uint32_t, 4> m{b.u32(at, "colour masks"), b.u32(at + 4, "colour masks"),
                                   b.u32(at + 8, "colour masks"), h.infoSize >= 56 ? b.u32(at + 12, "colour masks") : 0};
    if (m[0] == 0) {
        h.masks = DefaultMasks(h.bpp, h.compression);
        return;
    }
    if (h.bpp == 24) {
        // Whole bytes only, in one of the two orders; no alpha.
        if (m[0] == 0xFF0000 || m[0] == 0xFF) {
            h.masks = {m[0], 0xFF00, m[0] ^ 0xFF00FF, 0};
            return;
        }
    } else {
        for (const auto& k : kKnownMasks)
            if (int(k[0]) == h.bpp && m == std::array<std::uint32_t, 4>{k[1], k[2], k[3], k[4]}) {
                h.masks = m;
                return;
            }
    }
    Fail("colour masks not of a known layout");
}

Header ReadHeader(const Bytes& b)
{
    const unsigned char* magic = b.at(0, 2, "file header");
    if (magic[0] != 'B' || magic[1] != 'M')
        Fail("not a Windows bitmap");
    Header h;
    h.infoSize = b.u32(kFileHeader, "bitmap header");
    if (h.infoSize == 12) {
        b.at(kFileHeader, 12, "bitmap header");
        h.width = b.u16(kFileHeader + 4, "bitmap header");
        h.height = b.u16(kFileHeader + 6, "bitmap header");
        h.bpp = int(b.u16(kFileHeader + 10, "bitmap header"));
    } else if (h.infoSize >= 40) {
        b.at(kFileHeader, h.infoSize, "bitmap header");
        h.width = std::int32_t(b.u32(kFileHeader + 4, "bitmap header"));
        h.height = std::int32_t(b.u32(kFileHeader + 8, "bitmap header"));
        h.bpp = int(b.u16(kFileHeader + 14, "bitmap header"));
        h.compression = b.u32(kFileHeader + 16, "bitmap header");
        h.colorsUsed = b.u32(kFileHeader + 32, "bitmap header");
    } else {
        Fail("header of " + std::to_string(h.infoSize) + " bytes");
    }
    if (h.width <= 0 || h.height == 0)
        Fail("size " + std::to_string(h.width) + " x " + std::to_string(h.height));
    h.topDown = h.height < 0;
    if (h.topDown)
        h.height = -h.height;
    CheckImageSize(h.width, h.height);

    const bool palette = h.bpp == 1 || h.bpp == 2 || h.bpp == 4 || h.bpp == 8;
    if (!palette && h.bpp != 16 && h.bpp != 24 && h.bpp != 32)
        Fail(std::to_string(h.bpp) + " bits a pixel");
    const bool fits = h.compression == kRgb || (h.compression == kRle8 && h.bpp == 8) ||
                      (h.compression == kRle4 && h.bpp == 4) || (h.compression == kBitFields && !palette);
    if (!fits)
        Fail("compression " + std::to_string(h.compression) + " with " + std::to_string(h.bpp) + " bits a pixel");
    // The old OS/2 header of 64 bytes has no masks: its compression 3 is another one.
    if (h.compression == kBitFields && h.infoSize == 64)
        Fail("compression 3 in a 64-byte header");
    if (h.topDown && h.compression != kRgb && h.compression != kBitFields)
        Fail("compressed rows top first");
    if (!palette)
        ReadMasks(b, h);
    return h;
}

using Palette = std::array<raster::Pixel, 256>;

// The palette follows the header: 3 bytes a colour (blue, green, red) after the oldest header,
// 4 after the others, the fourth not alpha. Returns the number of colours.
int ReadPalette(const Bytes& b, const Header& h, Palette& palette)
{
    const int colors = h.colorsUsed == 0 || h.colorsUsed > 256 ? 1 << h.bpp : int(h.colorsUsed);
    const int entry = h.infoSize == 12 ? 3 : 4;
    const unsigned char* p = b.at(kFileHeader + std::uint64_t(h.infoSize), std::uint64_t(colors) * entry, "palette");
    for (int i = 0; i < colors; ++i, p += entry)
        palette[i] = raster::Pixel(p[2]) | raster::Pixel(p[1]) << 8 | raster::Pixel(p[0]) << 16 | 0xFF000000u;
    return colors;
}

raster::Pixel Lookup(const Palette& palette, int colors, unsigned index)
{
    if (index >= unsigned(colors))
        Fail("a pixel's colour out of the palette");
    return palette[index];
}

void ReadIndexed(const unsigned char* rows, std::uint64_t stride, const Header& h, const Palette& palette, int colors,
                 raster::Surface& out)
{
    const int bpp = h.bpp, perByte = 8 / bpp;
    const unsigned mask = (1u << bpp) - 1;
    for (int y = 0; y < int(h.height); ++y) {
        const unsigned char* src = rows + stride * std::uint64_t(h.topDown ? y : int(h.height) - 1 - y);
        raster::Pixel* dst = out.row(y);
        for (int x = 0; x < int(h.width); ++x) {
            unsigned shift = 8 - bpp * (x % perByte + 1);
            dst[x] = Lookup(palette, colors, (src[x / perByte] >> shift) & mask);
        }
    }
}

// The run-length encoded rows of 8 or 4 bits a pixel, bottom first, up to the end-of-picture
// escape. Positions are taken as the earlier reader took them: a run past the end of a row goes
// on into the row below it (after the row's padding to 4 pixels), and whatever falls outside the
// picture is left out; pixels no run reaches have the first colour.
void ReadRunLength(const Bytes& b, std::uint64_t offset, const Header& h, const Palette& palette, int colors,
                   raster::Surface& out)
{
    const long long width = h.width, height = h.height, pitch = (width + 3) / 4 * 4;
    std::fill(out.pixels().begin(), out.pixels().end(), palette[0]);
    long long row = height - 1, column = 0;
    auto put = [&](unsigned index) {
        raster::Pixel p = Lookup(palette, colors, index);
        long long y = row + column / pitch, x = column % pitch;
        if (y >= 0 && y < height && x < width)
            out.at(int(x), int(y)) = p;
        ++column;
    };
    auto next = [&]() { return unsigned(*b.at(offset++, 1, "compressed pixels")); };
    const bool four = h.compression == kRle4;
    for (;;) {
        unsigned count = next();
        if (count) {
            // A run: one colour, or with 4 bits two taking turns.
            unsigned pair = next();
            for (unsigned i = 0; i < count; ++i)
                put(four ? (i % 2 ? pair & 15 : pair >> 4) : pair);
            continue;
        }
        unsigned escape = next();
        if (escape == 0) {          // end of the row
            column = 0;
            --row;
        } else if (escape == 1) {   // end of the picture
            return;
        } else if (escape == 2) {   // a move right and up
            column += next();
            row -= next();
        } else {                    // that many colours as they are, padded to 2 bytes
            unsigned bytes = four ? (escape + 1) / 2 : escape;
            for (unsigned i = 0; i < escape; ++i) {
                unsigned byte = *b.at(offset + (four ? i / 2 : i), 1, "compressed pixels");
                put(four ? (i % 2 ? byte & 15 : byte >> 4) : byte);
            }
            offset += bytes + bytes % 2;
        }
    }
}

// A channel's values scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::array<std::uint8_t, 1024> scale{};

    Channel(std::uint32_t m, bool greenOf565) : mask(m)
    {
        if (!mask)
            return;
        while (!(mask >> shift & 1))
            ++shift;
        const std::uint32_t max = mask >> shift;
        const int bits = std::bit_width(max);
        for (std::uint32_t v = 0; v <= max; ++v)
            // Wider than 8 bits: the top 8. 5-6-5 green as the earlier reader scaled it, up to one
            // step below the even scale.
            scale[v] = std::uint8_t(bits > 8 ? v >> (bits - 8) : greenOf565 ? 4 * v + v / 24 : v * 255 / max);
    }
    std::uint32_t operator()(std::uint32_t v, std::uint32_t absent) const
    {
        return mask ? scale[(v & mask) >> shift] : absent;
    }
};

void ReadDirect(const unsigned char* rows, std::uint64_t stride, const Header& h, raster::Surface& out)
{
    const bool is565 = h.masks == std::array<std::uint32_t, 4>{0xF800, 0x07E0, 0x001F, 0};
    const Channel r(h.masks[0], false), g(h.masks[1], is565), bl(h.masks[2], false), a(h.masks[3], false);
    const int bytes = h.bpp / 8;
    const bool bgr = bytes == 3 && h.masks == std::array<std::uint32_t, 4>{0xFF0000, 0xFF00, 0xFF, 0};
    bool anyAlpha = false;
    for (int y = 0; y < int(h.height); ++y) {
        const unsigned char* src = rows + stride * std::uint64_t(h.topDown ? y : int(h.height) - 1 - y);
        raster::Pixel* dst = out.row(y);
        if (bgr) {
            // The usual layout, the module's own bitmaps among them: blue, green, red bytes.
            for (int x = 0; x < int(h.width); ++x, src += 3)
                dst[x] = raster::Pixel(src[2]) | raster::Pixel(src[1]) << 8 | raster::Pixel(src[0]) << 16 | 0xFF000000u;
            continue;
        }
        for (int x = 0; x < int(h.width); ++x, src += bytes) {
            std::uint32_t v = src[0] | src[1] << 8;
            if (bytes > 2)
                v |= std::uint32_t(src[2]) << 16;
            if (bytes > 3)
                v |= std::uint32_t(src[3]) << 24;
            const std::uint32_t alpha = a(v, 255);
            anyAlpha = anyAlpha || alpha != 0;
            dst[x] = r(v, 255) | g(v, 255) << 8 | bl(v, 255) << 16 | alpha << 24;
        }
    }
    // A 32-bit picture without masks holds alpha or leaves those bytes 0: when all are 0, opaque.
    if (h.bpp == 32 && h.compression == kRgb && !anyAlpha)
        for (raster::Pixel& p : out.pixels())
            p |= 0xFF000000u;
}

} // namespace

void DecodeBmp(const unsigned char* bytes, std::size_t size, raster::Surface& out)
{
    const Bytes b(bytes, size);
    const Header h = ReadHeader(b);
    const std::uint64_t offset = b.u32(10, "file header");
    Palette palette{};
    int colors = 0;
    if (h.bpp <= 8)
        colors = ReadPalette(b, h, palette);

    raster::Surface s;
    if (h.compression == kRle8 || h.compression == kRle4) {
        s.resizeForOverwrite(int(h.width), int(h.height));
        ReadRunLength(b, offset, h, palette, colors, s);
    } else {
        // Rows padded to 4 bytes, every one of them whole.
        const std::uint64_t stride = (std::uint64_t(h.width) * h.bpp + 31) / 32 * 4;
        const unsigned char* rows = b.at(offset, stride * std::uint64_t(h.height), "pixels");
        s.resizeForOverwrite(int(h.width), int(h.height));
        if (h.bpp <= 8)
            ReadIndexed(rows, stride, h, palette, colors, s);
        else
            ReadDirect(rows, stride, h, s);
    }
    out = std::move(s);
}
