#include "platform/render/TextEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <utility>

#include "platform/render/Draw.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Files.h"
#include "platform/sys/Memory.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"

namespace raster {

int PixelHeightForPoints(int points, int ppi)
{
    return static_cast<int>(std::lround(static_cast<double>(points) * ppi / 72.0));
}

int PointsForPixelHeight(int pixels, int ppi)
{
    return ppi > 0 ? static_cast<int>(std::lround(static_cast<double>(pixels) * 72.0 / ppi)) : pixels;
}

namespace {

// Glyphs are loaded hinted (FreeType's normal hinting) and rendered as 8-bit coverage, the same
// settings for measuring and drawing, fixed so that the same font packages measure the same
// everywhere.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// 26.6 fixed point to whole pixels.
int Floor26(FT_Pos v) { return static_cast<int>((v & -64) / 64); }
int Ceil26(FT_Pos v) { return Floor26(v + 63); }

// One glyph's anti-aliased coverage (0..255), drawn in any colour, and where its left edge lies
// relative to the pen. The mask is the glyph's cell: from the pen (or the glyph's left edge, when
// it reaches back) to the end of its ink or advance, and from the line's top (or the glyph's top,
// when it rises above the ascent: the glyph then starts at the mask's first row) down to the line's
// height or the glyph's bottom.
struct GlyphMask {
    bool ready = false;
    int dx = 0, w = 0, h = 0;
    std::vector<std::uint8_t> a;
};

// Where a glyph's bitmap lies when loaded, before it is rendered: its left and top bearings and
// size in whole pixels.
struct GlyphBox {
    int left = 0, top = 0, width = 0, rows = 0;
};

// A font file, mapped once and opened once as a FreeType face, set to the pixel height in use.
// One face, its size changed, rather than a size object per height: a new size object runs the
// font's whole hinting program again (about 38 us for Liberation Sans), a change of size only
// its size program (about 11 us), and the fitting of captions measures sizes one after another.
struct FontFile {
    MappedFile bytes; // what the face reads from; outlives it
    FT_Face face = nullptr;
    int px = 0; // the pixel height the face is set to

    ~FontFile()
    {
        if (face)
            FT_Done_Face(face); // frees its sizes too
    }
};

// A face at one pixel height, with the advance of each of the 256 Windows-1250 bytes and the
// glyphs rendered so far. Text is laid out glyph by glyph on whole-pixel advances without
// kerning, so a line's width is the sum of its characters' widths, as on Windows.
struct Face {
    FontFile* file = nullptr;
    int px = 0;
    int height = 0, ascent = 0, descent = 0;
    int advance[256] = {}; // -1 until looked up
    GlyphBox box[256];
    GlyphMask glyphs[256];

    // The face, set to this size (false when FreeType refuses the size).
    FT_Face face()
    {
        if (file->px != px && FT_Set_Char_Size(file->face, 0, static_cast<FT_F26Dot6>(px) * 64, 0, 0) == 0)
            file->px = px;
        return file->face;
    }
};

char32_t CodePoint(unsigned char b)
{
    char32_t cp = cp1250::CodePointOf(b);
    return cp ? cp : 0xFFFD;
}

std::string ToLower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The face's Unicode character map: the full one (UCS-4) where the font has it, else the Windows
// or another Unicode map.
void SelectUnicodeMap(FT_Face face)
{
    FT_CharMap found = nullptr;
    for (int i = 0; i < face->num_charmaps && !found; ++i)
        if (face->charmaps[i]->platform_id == 3 && face->charmaps[i]->encoding_id == 10)
            found = face->charmaps[i];
    for (int i = 0; i < face->num_charmaps && !found; ++i) {
        const FT_CharMap m = face->charmaps[i];
        if ((m->platform_id == 3 && (m->encoding_id == 1 || m->encoding_id == 0)) ||
            (m->platform_id == 2 && m->encoding_id == 1) || m->platform_id == 0)
            found = m;
    }
    if (found)
        FT_Set_Charmap(face, found);
}

bool Readable(const std::string& file)
{
    std::ifstream in(Utf8Path(file), std::ios::binary);
    return in.good();
}

} // namespace

struct TextEngine::Impl {
    FT_Library library = nullptr;
    std::string dir;
    bool windowsFaces = false;  // `dir` is the system's font folder, with its own file names
    std::map<std::string, std::unique_ptr<FontFile>> files;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;

    ~Impl()
    {
        faces.clear();
        files.clear(); // the faces before the library
        FT_Done_FreeType(library);
    }

    FontFile& OpenFile(const std::string& file)
    {
        auto it = files.find(file);
        if (it != files.end())
            return *it->second;
        auto fail = [&file](const std::string& why) {
            return Exception(AnsiString(("cannot open the font " + file + ": " + why).c_str()));
        };
        auto f = std::make_unique<FontFile>();
        std::string why;
        if (!f->bytes.Open(file, std::size_t(64) << 20, why))
            throw fail(why);
        if (FT_New_Memory_Face(library, f->bytes.data(), static_cast<FT_Long>(f->bytes.size()), 0, &f->face) != 0 ||
            !FT_IS_SCALABLE(f->face))
            throw fail("not a TrueType font");
        SelectUnicodeMap(f->face);
        return *files.emplace(file, std::move(f)).first->second;
    }

    Face& Open(const TextEngine& eng, const FontSpec& font)
    {
        int px = std::clamp(font.pixelHeight, 1, kMaxPixelHeight);
        std::string file = eng.FileFor(font.name, font.style);
        auto key = std::make_pair(file, px);
        auto it = faces.find(key);
        if (it != faces.end())
            return *it->second;
        auto face = std::make_unique<Face>();
        face->file = &OpenFile(file);
        face->px = px;
        FT_Face ft = face->face();
        if (face->file->px != px)
            throw Exception(AnsiString(("cannot size the font " + file + " to " + std::to_string(px) + " pixels").c_str()));
        // The cell: the font's ascender and descender at this size, rounded up.
        const FT_Fixed scale = ft->size->metrics.y_scale;
        face->ascent = Ceil26(FT_MulFix(ft->ascender, scale));
        face->height = Ceil26(FT_MulFix(ft->ascender - ft->descender, scale));
        face->descent = face->height - face->ascent;
        std::fill(std::begin(face->advance), std::end(face->advance), -1);
        return *faces.emplace(key, std::move(face)).first->second;
    }

    // The advance and loaded box of a byte's glyph, looked up once.
    static int Advance(Face& face, unsigned char b)
    {
        int& adv = face.advance[b];
        if (adv >= 0)
            return adv;
        adv = 0;
        FT_Face ft = face.face();
        if (FT_Load_Glyph(ft, FT_Get_Char_Index(ft, CodePoint(b)), kLoadFlags) != 0)
            return adv;
        const FT_GlyphSlot slot = ft->glyph;
        GlyphBox& box = face.box[b];
        box = {slot->bitmap_left, slot->bitmap_top, static_cast<int>(slot->bitmap.width),
               static_cast<int>(slot->bitmap.rows)};
        if (box.left == 0 && box.top == 0 && box.width == 0 && box.rows == 0) {
            // No box preset by the loader: from the outline's metrics.
            const FT_Glyph_Metrics& m = slot->metrics;
            const int minx = Floor26(m.horiBearingX), maxx = Ceil26(m.horiBearingX + m.width);
            const int maxy = Floor26(m.horiBearingY), miny = maxy - Ceil26(m.height);
            box = {minx, maxy, maxx - minx, maxy - miny};
        }
        adv = Ceil26(slot->metrics.horiAdvance);
        return adv;
    }

    static const GlyphMask& Glyph(Face& face, unsigned char b)
    {
        GlyphMask& g = face.glyphs[b];
        if (g.ready)
            return g;
        g.ready = true;
        Advance(face, b);
        const GlyphBox& box = face.box[b];
        // The cell, from the box: it starts at the pen or the glyph's left edge, at the line's top
        // or the glyph's top, and ends after the ink or the advance, at the line's bottom or the ink's.
        const int minx = std::min(0, box.left), maxx = std::max({0, box.left + box.width, face.advance[b]});
        const int miny = std::min(0, face.ascent - box.top);
        const int maxy = std::max(face.height, face.ascent - box.top + box.rows);
        if (maxx == minx)
            return g; // nothing to draw (a zero-width glyph)
        FT_Face ft = face.face();
        if (FT_Load_Glyph(ft, FT_Get_Char_Index(ft, CodePoint(b)), kLoadFlags | FT_LOAD_COLOR) != 0 ||
            FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return g;
        const FT_Bitmap& bm = ft->glyph->bitmap;
        g.dx = minx;
        g.w = maxx - minx, g.h = maxy - miny;
        g.a.assign(static_cast<std::size_t>(g.w) * g.h, 0);
        const int x0 = -minx + ft->glyph->bitmap_left, y0 = -miny + face.ascent - ft->glyph->bitmap_top;
        const int rows = bm.width ? static_cast<int>(bm.rows) : 0;
        for (int r = 0; r < rows; ++r) {
            const int y = y0 + r;
            if (y < 0 || y >= g.h)
                continue;
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
            for (int c = 0; c < static_cast<int>(bm.width); ++c) {
                const int x = x0 + c;
                if (x < 0 || x >= g.w)
                    continue;
                std::uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[c >> 3] >> (7 - (c & 7))) & 1) * 255
                                                                     : src[c];
                g.a[static_cast<std::size_t>(y) * g.w + x] = v;
            }
        }
        return g;
    }
};

TextEngine::TextEngine(std::string fontDir)
{
    bool windowsFaces = false;
    if (fontDir.empty()) {
        const char* env = std::getenv("KWZ_FONT_DIR");
        if (env && *env)
            fontDir = env;
#ifdef _WIN32
        else {
            std::string system = SystemFontFolder();
            if (!system.empty() && Readable(system + "\\arial.ttf")) {
                fontDir = system;
                windowsFaces = true;
            } else {
                fontDir = AnsiToUtf8(ProgramFolder()) + "\\fonts";
            }
        }
#else
        else {
            // Debian's Liberation 2 fonts, else the older Liberation package's folder.
            fontDir = "/usr/share/fonts/truetype/liberation2";
            if (!Readable(fontDir + "/LiberationSans-Regular.ttf"))
                fontDir = "/usr/share/fonts/truetype/liberation";
        }
#endif
    }
    auto impl = std::make_unique<Impl>();
    if (FT_Error e = FT_Init_FreeType(&impl->library); e != 0) {
        const char* why = FT_Error_String(e);
        throw Exception(AnsiString(("cannot start the font engine: " + std::string(why ? why : "error " + std::to_string(e))).c_str()));
    }
    impl->dir = std::move(fontDir);
    impl->windowsFaces = windowsFaces;
    impl_ = std::move(impl);
}

TextEngine::~TextEngine() = default;

std::string TextEngine::FileFor(const std::string& name, unsigned style) const
{
    std::string n = ToLower(name);
    std::string family = "LiberationSans";
    if (n.find("courier") != std::string::npos || n.find("mono") != std::string::npos ||
        n.find("consol") != std::string::npos)
        family = "LiberationMono";
    else if (n.find("times") != std::string::npos || n.find("serif") != std::string::npos)
        family = n.find("sans") != std::string::npos ? "LiberationSans" : "LiberationSerif";
    bool b = style & kBold, i = style & kItalic;
    if (impl_->windowsFaces) {
        const char* base = family == "LiberationMono" ? "cour" : family == "LiberationSerif" ? "times" : "arial";
        const char* ending = b && i ? "bi" : b ? "bd" : i ? "i" : "";
        return impl_->dir + "\\" + base + ending + ".ttf";
    }
    const char* suffix = b && i ? "-BoldItalic" : b ? "-Bold" : i ? "-Italic" : "-Regular";
    return impl_->dir + "/" + family + suffix + ".ttf";
}

std::size_t TextEngine::OpenFonts() const { return impl_->files.size(); }

std::size_t TextEngine::CachedFaces() const { return impl_->faces.size(); }

FontMetrics TextEngine::Metrics(const FontSpec& f)
{
    Face& face = impl_->Open(*this, f);
    return {face.height, face.ascent, face.descent};
}

TextSize TextEngine::Extent(const FontSpec& f, std::string_view ansi)
{
    Face& face = impl_->Open(*this, f);
    int w = 0;
    for (char c : ansi)
        w += Impl::Advance(face, static_cast<unsigned char>(c));
    return {w, face.height};
}

void TextEngine::Draw(Surface& s, int x, int y, const FontSpec& f, std::string_view ansi, TColor color, int alpha)
{
    if (ansi.empty() || color == clNone || alpha <= 0)
        return;
    Face& face = impl_->Open(*this, f);
    const Rect& clip = s.clip();
    int pen = s.origin().x + x;
    const int top = s.origin().y + y;
    const int startPen = pen;
    for (char ch : ansi) {
        auto b = static_cast<unsigned char>(ch);
        const GlyphMask& g = Impl::Glyph(face, b);
        int gx = pen + g.dx;
        pen += face.advance[b];
        if (g.a.empty() || gx >= clip.right || gx + g.w <= clip.left)
            continue;
        Rect vis = Rect::XYWH(gx, top, g.w, g.h).intersect(clip);
        for (int yy = vis.top; yy < vis.bottom; ++yy) {
            Pixel* row = s.row(yy);
            const std::uint8_t* a = &g.a[static_cast<std::size_t>(yy - top) * g.w - gx];
            for (int xx = vis.left; xx < vis.right; ++xx)
                if (int cv = a[xx])
                    BlendPixel(row[xx], color, alpha >= 255 ? cv : cv * alpha / 255);
        }
    }
    // Underline and strike-out run the whole advance width, at the face's usual places.
    if (f.style & (kUnderline | kStrikeOut)) {
        int thick = std::max(1, static_cast<int>(std::lround(face.px * 0.073)));
        int base = top + face.ascent;
        auto band = [&](int yTop) {
            Rect r{startPen, yTop, pen, yTop + thick};
            r = r.intersect(clip);
            for (int yy = r.top; yy < r.bottom; ++yy)
                for (int xx = r.left; xx < r.right; ++xx)
                    BlendPixel(s.row(yy)[xx], color, alpha);
        };
        if (f.style & kUnderline)
            band(base + std::max(1, static_cast<int>(std::lround(face.px * 0.106))) - thick / 2);
        if (f.style & kStrikeOut)
            band(base - static_cast<int>(std::lround(face.px * 0.259)) - thick / 2);
    }
}

} // namespace raster
