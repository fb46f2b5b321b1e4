#pragma once
// A PDF of A4 pages that each show one JPEG picture, whole, at the top of the page: its pixels
// at kPdfPixelsPerInch, made smaller where it would not fit within the margins. Written here
// because the packaged ImageMagick refuses to write PDF by its policy.

#include <string>
#include <vector>

#include "tools/material/Material.h"

namespace material {

// A4 in points (1/72 inch), and the margin kept free on every side.
inline constexpr double kA4Width = 595.28, kA4Height = 841.89, kA4Margin = 28.35;
inline constexpr double kPdfPixelsPerInch = 150;

struct JpegPage {
    std::string jpeg;  // a baseline JPEG, RGB
    int width = 0, height = 0;
};

// Throws MaterialError when the file cannot be written.
void WriteJpegPdf(const fs::path& out, const std::vector<JpegPage>& pages);

} // namespace material
