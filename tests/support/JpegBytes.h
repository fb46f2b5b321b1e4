#pragma once
// A JPEG encoded with libjpeg from RGB rows the caller fills, for tests and benchmarks that need
// picture bytes of a known look.

#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

// `fillRow(y, row)` writes the 3 x width bytes of row y (R, G, B per pixel; C, M, Y, K and 4 x
// width bytes when `space` is JCS_CMYK); rows are asked for top to bottom, each once, into the
// same buffer.
template <class FillRow>
std::string EncodeJpeg(int width, int height, int quality, FillRow fillRow, J_COLOR_SPACE space = JCS_RGB)
{
    const int components = space == JCS_CMYK ? 4 : 3;
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = components;
    c.in_color_space = space;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * components);
    while (c.next_scanline < c.image_height) {
        fillRow(static_cast<int>(c.next_scanline), row.data());
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bytes(reinterpret_cast<char*>(out), size);
    std::free(out);
    return bytes;
}
