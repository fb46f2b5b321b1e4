#pragma once
// A PDF of pages that are each one JPEG picture, shown whole (the picture's pixels at 96 per
// inch). Written here because the packaged ImageMagick refuses to write PDF by its policy.

#include <string>
#include <vector>

#include "tools/material/Material.h"

namespace material {

struct JpegPage {
    std::string jpeg;  // a baseline JPEG, RGB
    int width = 0, height = 0;
};

// Throws MaterialError when the file cannot be written.
void WriteJpegPdf(const fs::path& out, const std::vector<JpegPage>& pages);

} // namespace material
