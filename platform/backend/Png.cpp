/*
 * Converts between 32-bit RGBA pixel buffers and PNG files through libpng. Writing and reading
 * take the same path: open the file, create the libpng structs, set a setjmp point, then stream
 * the picture. Once that point is set, a libpng error goes through OnError, which stores its
 * message in the function's local string and jumps back to the cleanup branch. The file and
 * buffers are owned by objects made before setjmp, so the ordinary return there releases them,
 * while the libpng structs are destroyed by hand on each exit.
 */
#include "platform/backend/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "platform/sys/Files.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors through a longjmp out of its calls; the message is kept for the caller.
void OnError(png_structp png, png_const_charp message)
{
    if (auto* text = static_cast<std::string*>(png_get_error_ptr(png)))
        *text = message;
    // libpng requires that an error handler never return, so control has to leave by the jump.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void Fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what;
}

} // namespace

std::uint32_t PngImage::At(int x, int y) const
{
    // No bounds check: x and y must lie inside the picture.
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    // Bytes 10 20 30 FF (hex) give 0xFF302010. Alpha is widened to unsigned first because shifting
    // 0x80 or more by 24 would overflow an int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba, int pitch, std::string* error)
{
    // The pitch may exceed width * 4, and the extra bytes of each row are skipped; a width of 10
    // needs at least 40.
    if (width <= 0 || height <= 0 || !rgba || pitch < width * 4) {
        Fail(error, "no picture to write");
        return false;
    }
    File file(OpenUtf8File(path, "wb"));
    if (!file) {
        Fail(error, "cannot create " + path);
        return false;
    }
    std::string message;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers both failed creations, as the destroy call accepts a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        Fail(error, "out of memory");
        return false;
    }
    std::vector<std::uint8_t> line(static_cast<std::size_t>(width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Fail(error, "cannot write " + path + ": " + message);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written often by scripted runs; fast compression is plenty for flat UI.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = rgba + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            // Packs four bytes into three: pixel 2 moves from offset 8 to offset 6.
            line[x * 3] = src[x * 4];
            line[x * 3 + 1] = src[x * 4 + 1];
            line[x * 3 + 2] = src[x * 4 + 2];
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, and the closer ignores the result of fclose, so
    // a late write error is caught here.
    if (std::fflush(file.get()) != 0) {
        Fail(error, "cannot write " + path);
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, PngImage& image, std::string* error)
{
    File file(OpenUtf8File(path, "rb"));
    if (!file) {
        Fail(error, "cannot open " + path);
        return false;
    }
    std::string message;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        Fail(error, "out of memory");
        return false;
    }
    // Declared before setjmp and only resized after it, so that the longjmp leaves them valid.
    std::vector<png_bytep> rows;
    // A file that cannot be opened leaves the caller's image untouched; from here on a failure
    // leaves it empty, never half filled.
    image = PngImage{};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        image = PngImage{};
        Fail(error, "cannot read " + path + ": " + message);
        return false;
    }
    png_init_io(png, file.get());
    // Must precede reading the header, so that an oversized picture fails before its pixels are
    // allocated.
    png_set_user_limits(png, 1 << 14, 1 << 14);  // no screen is larger; refuse absurd sizes
    png_read_info(png, info);
    // Together these bring palette, gray, 16-bit and alpha-less pictures to four 8-bit channels,
    // the layout the buffer below is sized for.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    rows.resize(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[y] = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
    // The row pointers point into image.rgba, which must not be resized until this is done.
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
