/*
 * Builds the whole PDF as one string in memory and writes it in one go at the end, because the
 * cross-reference table needs the byte offset of each object. Objects take their numbers from the
 * order in which they are added, while references to them are worked out ahead from the page
 * index, so the order of the calls must match that arithmetic.
 */
#include "tools/material/Pdf.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace material {

void WriteJpegPdf(const fs::path& path, const std::vector<JpegPage>& pages)
{
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;  // of objects 1, 2, ...
    // The offset is taken before the header is added, so it points at the object's own number; the
    // count after the push is that number, starting at 1.
    auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    // 1 catalogue, 2 page tree, then three objects a page: the page, its picture, its contents.
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i)
        kids += std::to_string(3 + 3 * i) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Count " + std::to_string(pages.size()) + " /Kids [" + kids + "] >>");
    char a4[64];
    std::snprintf(a4, sizeof a4, "%.2f %.2f", kA4Width, kA4Height);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const JpegPage& p = pages[i];
        // The picture at kPdfPixelsPerInch, made smaller where it would pass the margins;
        // centred across the page, from the top margin down.
        double scale = std::min({72.0 / kPdfPixelsPerInch, (kA4Width - 2 * kA4Margin) / p.width,
                                 (kA4Height - 2 * kA4Margin) / p.height});
        // A picture of 1240 x 1754 gets min(0.48, 0.434, 0.448), so the width decides: 538.58
        // points wide and about 761.8 high.
        double w = p.width * scale, h = p.height * scale;
        char place[128];
        // PDF measures from the bottom left corner, hence the height is subtracted to hang the
        // picture from the top margin.
        std::snprintf(place, sizeof place, "q %.2f 0 0 %.2f %.2f %.2f cm /P Do Q", w, h, (kA4Width - w) / 2,
                      kA4Height - kA4Margin - h);
        // For the second page, i = 1, the page is object 6, its picture 7 and its contents 8.
        std::size_t image = 4 + 3 * i, contents = 5 + 3 * i;
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::string(a4) + "] /Resources << /XObject << /P " +
               std::to_string(image) + " 0 R >> >> /Contents " + std::to_string(contents) + " 0 R >>");
        object("<< /Type /XObject /Subtype /Image /Width " + std::to_string(p.width) + " /Height " +
               std::to_string(p.height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length " +
               std::to_string(p.jpeg.size()) + " >>\nstream\n" + p.jpeg + "\nendstream");
        std::string draw = place;
        object("<< /Length " + std::to_string(draw.size()) + " >>\nstream\n" + draw + "\nendstream");
    }
    std::size_t xref = pdf.size();
    // The extra entry is object 0, the head of the free list; readers rely on entries of exactly
    // 20 bytes, so the blank before the newline counts.
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t o : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    if (!out)
        throw MaterialError("cannot write '" + path.string() + "'");
}

} // namespace material
