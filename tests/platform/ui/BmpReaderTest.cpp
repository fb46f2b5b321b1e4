// The bitmap reader against SDL2's (SDL_LoadBMP_RW, then SDL_ConvertSurfaceFormat to RGBA32),
// which read the module's bitmaps before it: the same sizes and pixels for every layout, the
// damaged files refused, and where SDL refuses one too, both refuse it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/Exception.h"
#include "platform/ui/BmpReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as bitmap files store numbers: 0x1234 is appended as 0x34, 0x12. Bits above the
// 16th are dropped.
void Put16(Bytes& v, unsigned x) { v.push_back(std::uint8_t(x)); v.push_back(std::uint8_t(x >> 8)); }
// Low byte first, by shifts of 0, 8, 16 and 24 bits. A negative height arrives as its two's
// complement, so -5 is stored as FB FF FF FF.
void Put32(Bytes& v, std::uint32_t x) { for (int i = 0; i < 4; ++i) v.push_back(std::uint8_t(x >> (8 * i))); }

// Deterministic bytes, the same on every run.
struct Noise {
    // The seed, replaced on each call; two objects started with the same value give the same
    // sequence.
    std::uint32_t state;
    // Unsigned arithmetic wraps at 32 bits, which this generator relies on. The byte is taken from
    // bits 23 to 30 because the low bits of such a sequence repeat after very few steps.
    std::uint8_t operator()() { state = state * 1103515245u + 12345u; return std::uint8_t(state >> 23); }
};

// A bitmap file as a writer would lay it out.
struct File {
    // Written as the header's own length field, and also the length that Encode pads the header
    // to.
    int header = 40;                      // 12, or 40 and longer
    std::int32_t width = 1, height = 1;   // a negative height: rows top first
    int bpp = 24;
    // Compression is 0 for plain rows, 1 for RLE8, 2 for RLE4 and 3 for colour masks. The colour
    // count is written as given and not taken from the palette, so a case can claim more colours
    // than it stores.
    std::uint32_t compression = 0, colorsUsed = 0;
    std::vector<std::uint32_t> masks{};   // in a header of 52 bytes or more, else right after it
    std::vector<std::uint32_t> palette{}; // 0xXXRRGGBB; XX is the fourth byte, not alpha
    // Copied without a check against width, height or bpp, which lets a case store too few.
    Bytes pixels{};                       // as stored
    long long offset = -1;                // of the pixels; -1: right after the palette
};

// Builds the info header, masks and palette first, because the offset of the pixels depends on
// their length, then puts the 14-byte file header in front. Nothing is validated: a File that
// contradicts itself becomes a damaged bitmap, which the refusal test needs.
Bytes Encode(const File& f)
{
    Bytes info;
    Put32(info, std::uint32_t(f.header));
    // The 12-byte header holds its sizes in 16 bits and has no room for compression, masks or a
    // colour count, so those fields of File are ignored here.
    if (f.header == 12) {
        Put16(info, unsigned(f.width));
        Put16(info, unsigned(f.height));
        Put16(info, 1);
        Put16(info, unsigned(f.bpp));
    } else {
        Put32(info, std::uint32_t(f.width));
        Put32(info, std::uint32_t(f.height));
        Put16(info, 1);
        Put16(info, unsigned(f.bpp));
        Put32(info, f.compression);
        Put32(info, std::uint32_t(f.pixels.size()));
        Put32(info, 2835);
        Put32(info, 2835);
        Put32(info, f.colorsUsed);
        Put32(info, 0);
        // The fields so far fill exactly 40 bytes. Three masks therefore end at byte 52: inside a
        // header of 52 bytes or more, but just after one of 40.
        for (std::uint32_t m : f.masks)
            Put32(info, m);
        // Only ever lengthens. A 40-byte header followed by three masks is already 52 bytes, and
        // resizing it to 40 would cut the masks off.
        if (info.size() < std::size_t(f.header))
            info.resize(std::size_t(f.header), 0);
    }
    for (std::uint32_t c : f.palette) {
        // Stored blue, green, red: 0x00112233 becomes 33 22 11, then 00 where the header is not
        // the 12-byte one, whose entries are three bytes long.
        info.insert(info.end(), {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16)});
        if (f.header != 12)
            info.push_back(std::uint8_t(c >> 24));
    }
    // The 14 is the file header written below. With a 40-byte header and 256 colours the pixels
    // start at 14 + 40 + 1024 = 1078.
    const std::size_t offset = f.offset < 0 ? 14 + info.size() : std::size_t(f.offset);
    Bytes v = {'B', 'M'};
    Put32(v, std::uint32_t(offset + f.pixels.size()));
    Put32(v, 0);
    Put32(v, std::uint32_t(offset));
    v.insert(v.end(), info.begin(), info.end());
    // Fills a gap before the pixels. An offset of 1200 after 1078 bytes of headers and palette
    // leaves 122 bytes of 0x5A, which a reader ignoring the offset would take for pixels.
    if (v.size() < offset)
        v.resize(offset, 0x5A);
    // Pixels said to start inside the headers are read from them.
    if (offset >= 14 + info.size())
        v.insert(v.end(), f.pixels.begin(), f.pixels.end());
    return v;
}

std::vector<std::uint32_t> Palette(int n)
{
    // Seeded with the number of colours, so palettes of different lengths differ from their first
    // entry and not just in length.
    Noise noise{std::uint32_t(n)};
    std::vector<std::uint32_t> p;
    // The fourth byte is filled with noise too, so a reader that took it for alpha would give
    // other pixels than SDL.
    for (int i = 0; i < n; ++i)
        p.push_back(std::uint32_t(noise()) | noise() << 8 | noise() << 16 | std::uint32_t(noise()) << 24);
    return p;
}

// Rows padded to 4 bytes, the padding too of noise; with a palette of `colors`, every index
// below it.
Bytes Rows(int w, int h, int bpp, int colors = 0, std::uint32_t seed = 7)
{
    Noise noise{seed};
    // Rounds the row's bits up to whole 32-bit words. Five pixels of 24 bits are 120 bits, (120 +
    // 31) / 32 = 4 words, so 16 bytes of which the last is padding.
    const int stride = (w * bpp + 31) / 32 * 4;
    Bytes v(std::size_t(stride) * std::size_t(h > 0 ? h : -h));
    for (auto& b : v)
        b = noise();
    // Raw noise could name a colour the palette lacks, so the pixel bits are written again with
    // indexes below `colors`. With 0, as for the direct-colour layouts, the noise stays as the
    // pixels.
    if (colors)
        for (int y = 0; y < (h > 0 ? h : -h); ++y) {
            std::uint8_t* row = v.data() + std::size_t(y) * std::size_t(stride);
            // The indexes are ORed in below and need zero bits to start from. Only the bytes
            // holding pixels are cleared: 13 pixels of 1 bit take 2 bytes, and the row's other 2
            // keep their noise.
            std::memset(row, 0, std::size_t((w * bpp + 7) / 8));
            for (int x = 0; x < w; ++x) {
                const int index = noise() % colors, bit = x * bpp;
                // The leftmost pixel sits in the highest bits. At 4 bits a pixel, x = 0 is shifted
                // by 4 and x = 1 by 0 within the same byte; at 8 bits the shift is always 0.
                row[bit / 8] |= std::uint8_t(index << (8 - bpp - bit % 8));
            }
        }
    return v;
}

// Every 16-bit value once: 256 x 256 pixels.
Bytes Every16BitValue()
{
    // A row of 256 pixels is 512 bytes, already a multiple of 4, so the values can follow each
    // other without padding.
    Bytes v;
    for (unsigned value = 0; value < 65536; ++value)
        Put16(v, value);
    return v;
}

// Noise for the colours with one fixed alpha. At 32 bits a pixel rows have no padding, so the
// bytes at 3, 7, 11 and on are exactly the fourth bytes of the pixels.
Bytes Alpha32(int w, int h, std::uint8_t alpha)
{
    Bytes v = Rows(w, h, 32);
    for (std::size_t i = 3; i < v.size(); i += 4)
        v[i] = alpha;
    return v;
}

// The form in which both readers' results are compared: rows from the top, four bytes a pixel in
// the order red, green, blue, alpha, with no gap between rows.
struct Decoded {
    // Stays false when SDL refuses the file. Ours reports a refusal by an exception instead and
    // returns only with true.
    bool ok = false;
    int width = 0, height = 0;
    Bytes rgba;
};

// Gives the reference result. A failed load or conversion leaves a null surface and so a Decoded
// with ok false, and SDL_GetError then holds the reason for the caller.
Decoded BySdl(const Bytes& bytes)
{
    Decoded d;
    // The last argument makes SDL close the stream itself, on failure as well. The stream reads
    // the caller's bytes in place, so they must outlive this call.
    SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    // RGBA32 fixes the order of the bytes in memory, whatever the machine's byte order, so the
    // result can be compared byte by byte.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        d.ok = true;
        d.width = rgba->w;
        d.height = rgba->h;
        // Copied row by row because the pitch may be longer than the pixels of a row; what lies
        // beyond them must not enter the comparison.
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch);
            d.rgba.insert(d.rgba.end(), row, row + std::size_t(rgba->w) * 4);
        }
    }
    // SDL_FreeSurface ignores null, so both calls run whichever step failed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return d;
}

// Runs the reader under test. DecodeBmp throws an Exception for a file it refuses and this lets it
// pass, so callers catch it.
Decoded Ours(const Bytes& bytes)
{
    // A copy of exactly their size, so that a read past them shows under the address sanitizer.
    const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    raster::Surface s;
    DecodeBmp(exact.get(), bytes.size(), s);
    // Reads the surface as one unbroken block of width x height x 4 bytes, the same form BySdl
    // builds.
    return {true, s.width(), s.height(), Bytes(s.bytes(), s.bytes() + std::size_t(s.width()) * std::size_t(s.height()) * 4)};
}

// A layout both readers must accept; the name appears in the failure messages.
struct Variant {
    const char* name;
    File file;
};

// In the order red, green, blue. The first gives green 6 bits, from bit 5 to 10; the second gives
// each colour 5 bits and leaves the top bit unused.
const std::vector<std::uint32_t> kRgb565{0xF800, 0x07E0, 0x001F}, kRgb555{0x7C00, 0x03E0, 0x001F};

// The files that must decode alike in both readers. One that SDL refuses would stop the test that
// uses them, so such a file belongs among the damaged ones.
std::vector<Variant> Variants()
{
    // Where a palette is short, Rows gets a colour count no larger, so that each index exists.
    // Run-length pixels are pairs of count and colour, and a count of 0 starts a special code: 0
    // ends the row, 1 the bitmap, 2 moves, and 3 or more is a literal run padded to an even
    // length. In the first RLE8 case 3, 1 gives three pixels of colour 1, then 0, 3, 5, 6, 7, 0
    // gives colours 5, 6, 7 and a padding byte. In RLE4, 7, 0x12 gives 1 2 1 2 1 2 1.
    std::vector<Variant> v = {
        {"1-bit, odd width", {.width = 13, .height = 5, .bpp = 1, .palette = Palette(2), .pixels = Rows(13, 5, 1, 2)}},
        {"1-bit, top row first", {.width = 13, .height = -5, .bpp = 1, .palette = Palette(2), .pixels = Rows(13, -5, 1, 2)}},
        {"2-bit", {.width = 7, .height = 3, .bpp = 2, .palette = Palette(4), .pixels = Rows(7, 3, 2, 4)}},
        {"4-bit", {.width = 9, .height = 4, .bpp = 4, .palette = Palette(16), .pixels = Rows(9, 4, 4, 16)}},
        {"4-bit, 5 colours used", {.width = 9, .height = 4, .bpp = 4, .colorsUsed = 5, .palette = Palette(5), .pixels = Rows(9, 4, 4, 5)}},
        {"4-bit, 20 colours used", {.width = 3, .height = 2, .bpp = 4, .colorsUsed = 20, .palette = Palette(20), .pixels = Rows(3, 2, 4, 16)}},
        {"8-bit", {.width = 5, .height = 4, .bpp = 8, .palette = Palette(256), .pixels = Rows(5, 4, 8, 256)}},
        {"8-bit, 20 colours used", {.width = 5, .height = 4, .bpp = 8, .colorsUsed = 20, .palette = Palette(20), .pixels = Rows(5, 4, 8, 20)}},
        {"8-bit, over 256 colours claimed", {.width = 5, .height = 4, .bpp = 8, .colorsUsed = 1000, .palette = Palette(256), .pixels = Rows(5, 4, 8, 256)}},
        {"8-bit, top row first", {.width = 6, .height = -3, .bpp = 8, .palette = Palette(256), .pixels = Rows(6, -3, 8, 256)}},
        {"oldest header, 1-bit", {.header = 12, .width = 11, .height = 3, .bpp = 1, .palette = Palette(2), .pixels = Rows(11, 3, 1, 2)}},
        {"oldest header, 4-bit", {.header = 12, .width = 5, .height = 3, .bpp = 4, .palette = Palette(16), .pixels = Rows(5, 3, 4, 16)}},
        {"oldest header, 8-bit", {.header = 12, .width = 5, .height = 3, .bpp = 8, .palette = Palette(256), .pixels = Rows(5, 3, 8, 256)}},
        {"oldest header, 24-bit", {.header = 12, .width = 5, .height = 3, .bpp = 24, .pixels = Rows(5, 3, 24)}},
        {"oldest header, 32-bit", {.header = 12, .width = 5, .height = 3, .bpp = 32, .pixels = Rows(5, 3, 32)}},
        {"16-bit, 5-5-5, every value", {.width = 256, .height = 256, .bpp = 16, .pixels = Every16BitValue()}},
        {"16-bit, 5-6-5 masks after the header", {.width = 256, .height = 256, .bpp = 16, .compression = 3, .masks = kRgb565, .pixels = Every16BitValue()}},
        {"16-bit, 5-5-5 masks after the header", {.width = 7, .height = 3, .bpp = 16, .compression = 3, .masks = kRgb555, .pixels = Rows(7, 3, 16)}},
        {"16-bit, masks of 0", {.width = 256, .height = 256, .bpp = 16, .compression = 3, .masks = {0, 0, 0}, .pixels = Every16BitValue()}},
        {"16-bit, top row first", {.width = 7, .height = -3, .bpp = 16, .pixels = Rows(7, -3, 16)}},
        {"24-bit, odd width", {.width = 5, .height = 3, .bpp = 24, .pixels = Rows(5, 3, 24)}},
        {"24-bit, top row first", {.width = 5, .height = -3, .bpp = 24, .pixels = Rows(5, -3, 24)}},
        {"24-bit, masks red first", {.width = 5, .height = 3, .bpp = 24, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}, .pixels = Rows(5, 3, 24)}},
        {"24-bit, masks blue first, an alpha mask", {.header = 56, .width = 5, .height = 3, .bpp = 24, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, .pixels = Rows(5, 3, 24)}},
        {"24-bit, masks of 0", {.width = 5, .height = 3, .bpp = 24, .compression = 3, .masks = {0, 0, 0}, .pixels = Rows(5, 3, 24)}},
        {"32-bit, alpha bytes all 0", {.width = 5, .height = 3, .bpp = 32, .pixels = Alpha32(5, 3, 0)}},
        {"32-bit, alpha bytes", {.width = 5, .height = 3, .bpp = 32, .pixels = Rows(5, 3, 32)}},
        {"32-bit, masks after the header", {.width = 5, .height = 3, .bpp = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}, .pixels = Rows(5, 3, 32)}},
        {"32-bit, an alpha mask, alpha all 0", {.header = 56, .width = 5, .height = 3, .bpp = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, .pixels = Alpha32(5, 3, 0)}},
        {"32-bit, masks of 0", {.width = 5, .height = 3, .bpp = 32, .compression = 3, .masks = {0, 0, 0}, .pixels = Rows(5, 3, 32)}},
        {"32-bit, masks in a 124-byte header unused", {.header = 124, .width = 5, .height = -3, .bpp = 32, .masks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, .pixels = Rows(5, -3, 32)}},
        {"pixels after a gap", {.width = 3, .height = 2, .bpp = 8, .palette = Palette(256), .pixels = Rows(3, 2, 8, 256), .offset = 1200}},
        {"pixels inside the header", {.width = 2, .height = 2, .bpp = 24, .pixels = Rows(2, 2, 24), .offset = 2}},
        {"RLE8: runs, literal runs, row ends",
         {.width = 6, .height = 3, .bpp = 8, .compression = 1, .palette = Palette(256),
          .pixels = {3, 1, 0, 3, 5, 6, 7, 0, 0, 0, 0, 4, 1, 2, 3, 4, 2, 9, 0, 0, 6, 2, 0, 1}}},
        {"RLE8: a move, pixels no run reaches",
         {.width = 8, .height = 3, .bpp = 8, .compression = 1, .colorsUsed = 12, .palette = Palette(12), .pixels = {2, 1, 0, 2, 3, 1, 1, 5, 0, 1}}},
        {"RLE8: a run into its row's padding to 4 pixels",
         {.width = 5, .height = 3, .bpp = 8, .compression = 1, .palette = Palette(256), .pixels = {0, 0, 7, 3, 0, 1}}},
        {"RLE8: a run past its row's padding",
         {.width = 5, .height = 3, .bpp = 8, .compression = 1, .palette = Palette(256), .pixels = {0, 0, 12, 3, 0, 1}}},
        {"RLE8: rows above the top, a move out",
         {.width = 4, .height = 3, .bpp = 8, .compression = 1, .palette = Palette(256),
          .pixels = {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 0, 4, 4, 0, 2, 200, 0, 3, 5, 0, 0, 0, 2, 0, 9, 2, 6, 0, 1}}},
        {"RLE4: runs of two colours, literal runs",
         {.width = 7, .height = 2, .bpp = 4, .compression = 2, .palette = Palette(16),
          .pixels = {7, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 2, 0xAB, 0, 1}}},
        {"RLE4: a move, an even literal run",
         {.width = 6, .height = 2, .bpp = 4, .compression = 2, .palette = Palette(16), .pixels = {0, 2, 2, 0, 3, 0x9F, 0, 4, 0x12, 0x34, 0, 1}}},
        {"RLE4: 4 colours used", {.width = 6, .height = 2, .bpp = 4, .compression = 2, .colorsUsed = 4, .palette = Palette(4), .pixels = {6, 0x23, 0, 0, 5, 0x10, 0, 1}}},
    };
    // No masks are given, so Encode fills everything after the first 40 bytes with zeros. The
    // pixels must be found after the longer header, not at byte 54.
    for (int header : {52, 56, 64, 108, 124})
        v.push_back({"24-bit, a longer header", {.header = header, .width = 5, .height = 3, .bpp = 24, .pixels = Rows(5, 3, 24)}});
    // Three masks fill the header exactly, 40 + 12 = 52, with no place for an alpha mask.
    v.push_back({"24-bit, masks in a 52-byte header", {.header = 52, .width = 5, .height = 3, .bpp = 24, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}, .pixels = Rows(5, 3, 24)}});
    // Each layout of colour masks, in a header with a place for the alpha mask.
    const std::vector<std::vector<std::uint32_t>> masks16 = {
        {0x7C00, 0x03E0, 0x001F, 0}, {0x001F, 0x03E0, 0x7C00, 0}, {0xF800, 0x07E0, 0x001F, 0}, {0x001F, 0x07E0, 0xF800, 0},
        {0x0F00, 0x00F0, 0x000F, 0xF000}, {0xF000, 0x0F00, 0x00F0, 0x000F}, {0x000F, 0x00F0, 0x0F00, 0xF000}, {0x00F0, 0x0F00, 0xF000, 0x000F},
        {0x7C00, 0x03E0, 0x001F, 0x8000}, {0xF800, 0x07C0, 0x003E, 0x0001}, {0x001F, 0x03E0, 0x7C00, 0x8000}, {0x003E, 0x07C0, 0xF800, 0x0001}};
    // All 65536 values go through each layout, so each level of each channel is compared after
    // widening to 8 bits. A header of 56 bytes is the 40 fixed ones and four masks.
    for (const auto& m : masks16)
        v.push_back({"16-bit masks", {.header = 56, .width = 256, .height = 256, .bpp = 16, .compression = 3, .masks = m, .pixels = Every16BitValue()}});
    // Each in the order red, green, blue, alpha, where 0 means no alpha. The last layout has 10
    // bits a colour and 2 of alpha, so its channels must be narrowed or widened to 8 bits.
    const std::vector<std::vector<std::uint32_t>> masks32 = {
        {0xFF0000, 0xFF00, 0xFF, 0}, {0xFF, 0xFF00, 0xFF0000, 0}, {0xFF000000, 0xFF0000, 0xFF00, 0}, {0xFF00, 0xFF0000, 0xFF000000, 0},
        {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, {0xFF000000, 0xFF0000, 0xFF00, 0xFF},
        {0xFF00, 0xFF0000, 0xFF000000, 0xFF}, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}};
    // The masks end at byte 56 of the 108 and zeros fill the rest, so the pixels start at 14 + 108
    // = 122.
    for (const auto& m : masks32)
        v.push_back({"32-bit masks", {.header = 108, .width = 64, .height = 16, .bpp = 32, .compression = 3, .masks = m, .pixels = Rows(64, 16, 32)}});
    return v;
}

std::string Hex(std::uint32_t x)
{
    // Eight digits and the terminator are the most a 32-bit value needs. No leading zeros are
    // printed: 0x07E0 becomes 7E0.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", x);
    return buf;
}

// Encodes each variant once and gives the same bytes to both readers, so any difference comes from
// the reading.
TEST(BmpReaderTest, EveryLayoutGivesSdlsSizeAndPixels)
{
    for (const Variant& variant : Variants()) {
        std::string name = variant.name;
        // Variants made from the lists of masks share one name, and the masks tell them apart:
        // 16-bit masks 7C00 3E0 1F 0.
        for (std::uint32_t m : variant.file.masks)
            name += " " + Hex(m);
        const Bytes bytes = Encode(variant.file);
        const Decoded sdl = BySdl(bytes);
        // Ends the whole test, as without SDL's result there is nothing to compare with. A refusal
        // by our reader below is recorded and the loop goes on to the next variant.
        ASSERT_TRUE(sdl.ok) << name << ": " << SDL_GetError();
        Decoded ours;
        try {
            ours = Ours(bytes);
        } catch (const Exception& e) {
            ADD_FAILURE() << name << ": " << e.Message.c_str();
            continue;
        }
        EXPECT_EQ(ours.width, sdl.width) << name;
        EXPECT_EQ(ours.height, sdl.height) << name;
        EXPECT_EQ(ours.rgba, sdl.rgba) << name;
    }
}

// Overwrites four bytes in place, low byte first, where Put32 appends. The vector must reach at
// least to at + 4, since nothing is checked here.
void Set32(Bytes& v, std::size_t at, std::uint32_t x)
{
    for (int i = 0; i < 4; ++i)
        v[at + std::size_t(i)] = std::uint8_t(x >> (8 * i));
}

// Takes the file by value and returns the changed copy, so one good file can serve many cases.
// Offsets count from the start of the file: 28 is the bits a pixel.
Bytes With16(Bytes v, std::size_t at, unsigned x) { v[at] = std::uint8_t(x); v[at + 1] = std::uint8_t(x >> 8); return v; }
// Drops bytes from the end; `by` must not exceed the size.
Bytes Cut(const Bytes& v, std::size_t by) { return Bytes(v.begin(), v.end() - std::ptrdiff_t(by)); }
// With a 40-byte header, 10 is the pixel offset, 14 the header's length, 18 the width, 22 the
// height and 30 the compression.
Bytes With32(Bytes v, std::size_t at, std::uint32_t x) { Set32(v, at, x); return v; }

struct Damaged {
    const char* name;
    Bytes bytes;
    // Only a part, so the rest of the wording may change without breaking the case.
    const char* message;   // a part of our reader's message
    // Checked both ways: the case also fails if SDL starts to accept a file listed as refused, or
    // the reverse.
    bool sdlRefuses;
};

TEST(BmpReaderTest, DamagedOrUnknownFilesAreRefusedNamingWhatIsWrong)
{
    // Three pixels take 9 bytes, padded to 12, so the file is 54 + 24 = 78 bytes. Cutting 3 from
    // it removes just the last row's padding, and that is refused as well.
    const Bytes rgb = Encode({.width = 3, .height = 2, .bpp = 24, .pixels = Rows(3, 2, 24)});
    const Bytes indexed = Encode({.width = 3, .height = 2, .bpp = 4, .colorsUsed = 4, .palette = Palette(4), .pixels = Rows(3, 2, 4, 4)});
    Bytes outOfPalette = indexed;
    // Rows are stored from the bottom up, so the top row is the last 4 bytes. Its first byte holds
    // two pixels, and the high half of the second holds the third.
    outOfPalette[outOfPalette.size() - 3] = 0x40;       // the top row's third pixel: colour 4 of 4
    // The third index is 4, where a palette of four colours ends at 3. The last 0 is the row's
    // padding.
    Bytes outOf8BitPalette = Encode({.width = 3, .height = 1, .bpp = 8, .colorsUsed = 4, .palette = Palette(4), .pixels = {0, 1, 4, 0}});
    // Two rows of four pixels in colours 1 and 2. The final 0, 1 is the end mark, which a case
    // below cuts off.
    const File rle{.width = 4, .height = 2, .bpp = 8, .compression = 1, .palette = Palette(256), .pixels = {4, 1, 0, 0, 4, 2, 0, 1}};
    File rleTopDown = rle;
    rleTopDown.height = -2;
    File rleOutOfPalette = rle;
    // With two colours the indexes 0 and 1 are valid, so the first row still decodes and the
    // second, in colour 2, does not.
    rleOutOfPalette.colorsUsed = 2;
    rleOutOfPalette.palette = Palette(2);
    // Mostly one change to a good file, so that the message can be tied to it. The cut masks have
    // no pixels behind them: 3 of their 12 bytes are gone. The palette past the end stores 4
    // colours while a count of 0 at 8 bits a pixel stands for 256, and 1024 bytes are not there.
    const std::vector<Damaged> cases = {
        {"nothing", {}, "file header cut short", true},
        {"the signature alone", {'B', 'M'}, "cut short", true},
        {"not a bitmap", Bytes(60, 0x5A), "not a Windows bitmap", true},
        {"the header cut short", Bytes(rgb.begin(), rgb.begin() + 30), "bitmap header cut short", true},
        {"a header of 20 bytes", With32(rgb, 14, 20), "header of 20 bytes", true},
        {"a width of 0", With32(rgb, 18, 0), "size 0 x 2", true},
        {"a negative width", With32(rgb, 18, std::uint32_t(-3)), "size -3 x 2", true},
        {"a height of 0", With32(rgb, 22, 0), "size 3 x 0", true},
        {"0 bits a pixel", With16(rgb, 28, 0), "0 bits a pixel", true},
        {"48 bits a pixel", With16(rgb, 28, 48), "48 bits a pixel", true},
        {"unknown colour masks", Encode({.width = 2, .height = 1, .bpp = 16, .compression = 3, .masks = {0x0F00, 0x00F0, 0x000F}, .pixels = Rows(2, 1, 16)}), "colour masks", true},
        {"the colour masks cut short", Cut(Encode({.width = 2, .height = 1, .bpp = 16, .compression = 3, .masks = kRgb565}), 3), "colour masks cut short", true},
        {"the pixels cut short by a byte", Cut(rgb, 1), "pixels cut short", true},
        {"the last row's padding missing", Cut(rgb, 3), "pixels cut short", true},
        {"the pixels past the end", With32(rgb, 10, 5000), "pixels cut short", true},
        // (32-bit SDL's memory reader wraps this offset around into the file, and reads it.)
        {"the pixels 4 GB on", With32(rgb, 10, 0xFFFFFFF0), "pixels cut short", sizeof(void*) == 8},
        {"a colour out of the palette", outOfPalette, "out of the palette", true},
        {"an 8-bit colour out of the palette", outOf8BitPalette, "out of the palette", true},
        {"run-length pixels without their end", Cut(Encode(rle), 2), "compressed pixels cut short", true},
        {"a literal run cut short", Encode({.width = 4, .height = 1, .bpp = 8, .compression = 1, .palette = Palette(256), .pixels = {0, 4, 1, 2}}), "compressed pixels cut short", true},
        // SDL reads these; they are damaged or of no layout a writer makes.
        {"a header past the end", With32(rgb, 14, 100000), "bitmap header cut short", false},
        {"12 bits a pixel", With16(rgb, 28, 12), "12 bits a pixel", false},
        {"15 bits a pixel", With16(rgb, 28, 15), "15 bits a pixel", false},
        {"JPEG compression", With32(rgb, 30, 4), "compression 4", false},
        {"RLE8 at 24 bits a pixel", With16(Encode(rle), 28, 24), "compression 1 with 24 bits", false},
        {"RLE4 at 8 bits a pixel", With32(Encode(rle), 30, 2), "compression 2 with 8 bits", false},
        {"run-length rows top first", Encode(rleTopDown), "compressed rows top first", false},
        {"a run-length colour out of the palette", Encode(rleOutOfPalette), "out of the palette", false},
        {"masks in the old 64-byte header", Encode({.header = 64, .width = 2, .height = 1, .bpp = 16, .compression = 3, .pixels = Rows(2, 1, 16)}), "64-byte header", false},
        {"a palette past the end", Encode({.width = 1, .height = 1, .bpp = 8, .palette = Palette(4), .pixels = {0, 0, 0, 0}}), "palette cut short", false},
    };
    for (const Damaged& c : cases) {
        // SDL's verdict is checked first and apart, so a mismatch there does not keep our reader
        // from being tried.
        EXPECT_EQ(!BySdl(c.bytes).ok, c.sdlRefuses) << c.name;
        try {
            // The pixels are dropped, as only the exception counts; getting past this call means
            // the file was accepted.
            Ours(c.bytes);
            ADD_FAILURE() << c.name << ": read";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.Message.c_str()).find(c.message), std::string::npos) << c.name << ": " << e.Message.c_str();
        }
    }
}

} // namespace
