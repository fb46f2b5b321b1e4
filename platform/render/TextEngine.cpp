#include "platform/render/TextEngine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "platform/render/Draw.h"
#include "platform/sys/AppFolder.h"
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

// Hinting is fixed: the same font packages measure the same everywhere.
constexpr int kHinting = TTF_HINTING_NORMAL;

// One glyph's anti-aliased coverage (0..255), drawn in any colour, and where its left edge lies
// relative to the pen.
struct GlyphMask {
    bool ready = false;
    int dx = 0, w = 0, h = 0;
    std::vector<std::uint8_t> a;
};

// A font file, read into memory once and opened once: every pixel height of it is the same
// open face with its size set (TTF_SetFontSize), never the file opened again.
struct FontFile {
    std::vector<std::uint8_t> bytes;   // what the open face reads from; outlives it
    TTF_Font* font = nullptr;
    int px = 0;                        // the size the face is set to now
};

// A face at one pixel height, with the advance of each of the 256 Windows-1250 bytes and the
// glyphs rendered so far. Text is laid out glyph by glyph on whole-pixel advances without
// kerning, so a line's width is the sum of its characters' widths, as on Windows.
struct Face {
    FontFile* file = nullptr;
    int px = 0;
    int height = 0, ascent = 0, descent = 0;
    int advance[256] = {}; // -1 until looked up
    int minx[256] = {};
    GlyphMask glyphs[256];

    // The open face, set to this size.
    TTF_Font* font()
    {
        if (file->px != px && TTF_SetFontSize(file->font, px) == 0)
            file->px = px;
        return file->font;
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

} // namespace

struct TextEngine::Impl {
    std::string dir;
    bool windowsFaces = false;  // `dir` is the system's font folder, with its own file names
    std::map<std::string, std::unique_ptr<FontFile>> files;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;

    ~Impl()
    {
        for (auto& [k, f] : files)
            TTF_CloseFont(f->font);
        TTF_Quit();
    }

    FontFile& OpenFile(const std::string& file, int px)
    {
        auto it = files.find(file);
        if (it != files.end())
            return *it->second;
        auto fail = [&file](const std::string& why) {
            return Exception(AnsiString(("cannot open the font " + file + ": " + why).c_str()));
        };
        auto f = std::make_unique<FontFile>();
        SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
        if (!in)
            throw fail(SDL_GetError());
        const Sint64 size = SDL_RWsize(in);
        if (size > 0 && size < (Sint64(64) << 20)) {
            f->bytes.resize(static_cast<std::size_t>(size));
            if (SDL_RWread(in, f->bytes.data(), 1, f->bytes.size()) != f->bytes.size())
                f->bytes.clear();
        }
        SDL_RWclose(in);
        if (f->bytes.empty())
            throw fail("the file cannot be read");
        SDL_RWops* mem = SDL_RWFromConstMem(f->bytes.data(), static_cast<int>(f->bytes.size()));
        f->font = mem ? TTF_OpenFontRW(mem, 1, px) : nullptr;
        if (!f->font)
            throw fail(TTF_GetError());
        f->px = px;
        TTF_SetFontHinting(f->font, kHinting);
        TTF_SetFontKerning(f->font, 0);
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
        face->file = &OpenFile(file, px);
        face->px = px;
        TTF_Font* f = face->font();
        face->height = TTF_FontHeight(f);
        face->ascent = TTF_FontAscent(f);
        face->descent = face->height - face->ascent;
        std::fill(std::begin(face->advance), std::end(face->advance), -1);
        return *faces.emplace(key, std::move(face)).first->second;
    }

    // The advance of a byte's glyph, looked up once.
    static int Advance(Face& face, unsigned char b)
    {
        int& adv = face.advance[b];
        if (adv < 0) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
            if (TTF_GlyphMetrics32(face.font(), CodePoint(b), &minx, &maxx, &miny, &maxy, &a) != 0)
                a = 0, minx = 0;
            adv = a;
            face.minx[b] = minx;
        }
        return adv;
    }

    static const GlyphMask& Glyph(Face& face, unsigned char b)
    {
        GlyphMask& g = face.glyphs[b];
        if (g.ready)
            return g;
        g.ready = true;
        Advance(face, b);
        SDL_Surface* r = TTF_RenderGlyph32_Blended(face.font(), CodePoint(b), SDL_Color{255, 255, 255, 255});
        if (!r)
            return g;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(r, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(r);
        if (!c)
            return g;
        // The rendered cell starts at the pen, or at the glyph's left edge when it reaches back.
        g.dx = std::min(0, face.minx[b]);
        g.w = c->w, g.h = c->h;
        g.a.resize(static_cast<std::size_t>(g.w) * g.h);
        SDL_LockSurface(c);
        for (int y = 0; y < g.h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) +
                                                              static_cast<std::size_t>(y) * c->pitch);
            for (int x = 0; x < g.w; ++x)
                g.a[static_cast<std::size_t>(y) * g.w + x] = static_cast<std::uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(c);
        SDL_FreeSurface(c);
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
            SDL_RWops* probe = system.empty() ? nullptr : SDL_RWFromFile((system + "\\arial.ttf").c_str(), "rb");
            if (probe) {
                SDL_RWclose(probe);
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
            SDL_RWops* probe = SDL_RWFromFile((fontDir + "/LiberationSans-Regular.ttf").c_str(), "rb");
            if (probe)
                SDL_RWclose(probe);
            else
                fontDir = "/usr/share/fonts/truetype/liberation";
        }
#endif
    }
    if (TTF_Init() != 0)
        throw Exception(AnsiString(("cannot start the font engine: " + std::string(TTF_GetError())).c_str()));
    impl_ = std::make_unique<Impl>(); // from here on, the engine's end runs TTF_Quit
    impl_->dir = std::move(fontDir);
    impl_->windowsFaces = windowsFaces;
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
