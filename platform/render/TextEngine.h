#pragma once
// TextEngine: measures and draws Windows-1250 text with TrueType fonts (FreeType). Liberation
// Sans, which has the metrics of the Windows sans-serif UI fonts, stands in for "Arial", "MS Sans
// Serif" and every other face name; "Courier New" and "Times New Roman" map to Liberation Mono and
// Liberation Serif. Glyphs are anti-aliased with a fixed hinting mode and no kerning, so the same
// packages give the same measurements on every machine, and widths add up glyph by glyph as they
// do on Windows.
//
// A font is a face name, a pixel height (the em height, which is what a point size becomes:
// round(points x pixels-per-inch / 72)) and a style. Each font file is read into memory and
// opened once, its size changed to each pixel height in use; metrics, advances and glyphs
// are cached per font, size and style, so that fitting a caption one point at a time stays cheap.
//
// The engine is an object, not a global: the screen object of the application owns one, tests
// make their own. Nothing in this header depends on SDL.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Surface.h"

namespace raster {

enum FontStyleBits : unsigned {
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
    kStrikeOut = 8,
};

struct FontSpec {
    std::string name = "Arial";
    int pixelHeight = 11; // em height in pixels; clamped to 1..kMaxPixelHeight
    unsigned style = 0;   // FontStyleBits
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

inline constexpr int kMaxPixelHeight = 2048;

// round(points x ppi / 72), the way a point size becomes pixels.
int PixelHeightForPoints(int points, int ppi);
// The point size shown for a pixel height: round(pixels x 72 / ppi).
int PointsForPixelHeight(int pixels, int ppi);

struct TextSize {
    int cx = 0, cy = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

struct FontMetrics {
    int height = 0;  // line height: ascent + descent, the height of a text cell
    int ascent = 0;  // from the top of the cell to the baseline
    int descent = 0; // from the baseline to the bottom of the cell
};

class TextEngine {
public:
    // `fontDir`: the folder of the Liberation fonts; empty means $KWZ_FONT_DIR, else the Debian
    // folder /usr/share/fonts/truetype/liberation2 (or .../liberation when only that exists).
    // On Windows, empty means $KWZ_FONT_DIR, else the system's Arial, Courier New and Times New
    // Roman (Liberation's faces have their metrics, so layout does not change), else the
    // Liberation fonts shipped in the "fonts" folder beside the program.
    // Raises Exception when the font library cannot start; a missing font file raises, naming
    // the file, when a font is first used.
    explicit TextEngine(std::string fontDir = {});
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    FontMetrics Metrics(const FontSpec& f);
    // Width and height of one line of Windows-1250 text; the height is the line height, also for
    // the empty text. Control characters are measured as the font's missing-glyph box.
    TextSize Extent(const FontSpec& f, std::string_view ansi);
    // Draws one line with the top-left of its cell at (x, y) (origin coordinates), anti-aliased,
    // clipped. `alpha` fades the whole text.
    void Draw(Surface& s, int x, int y, const FontSpec& f, std::string_view ansi, TColor color, int alpha = 255);

    // The font file used for a face name and style.
    std::string FileFor(const std::string& name, unsigned style) const;
    // Number of font files opened so far, and of the font, size and style combinations
    // measured or drawn (for tests of the caches).
    std::size_t OpenFonts() const;
    std::size_t CachedFaces() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace raster
