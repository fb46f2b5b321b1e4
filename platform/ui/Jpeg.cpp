#include "platform/ui/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/text/Exception.h"
#include "platform/ui/MemoryStream.h"

namespace {

struct ErrorManager {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings and trace messages are not shown anywhere.
void onMessage(j_common_ptr, int) {}
void onOutput(j_common_ptr) {}

// Everything libjpeg needs lives here, so that a longjmp out of the decoder leaves nothing with
// a destructor behind on the stack it skips.
struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    bool created = false;
    std::vector<unsigned char> line;   // one decoded scan line of a CMYK picture
};

// Returns false (with the message in err) when libjpeg reported an error.
bool decode(Decoder& d, const unsigned char* bytes, std::size_t size, raster::Surface& pixels, JpegView view,
            JpegSizes& sizes)
{
    d.cinfo.err = jpeg_std_error(&d.err.mgr);
    d.err.mgr.error_exit = onError;
    d.err.mgr.emit_message = onMessage;
    d.err.mgr.output_message = onOutput;
    d.err.message[0] = 0;
    if (setjmp(d.err.jump))
        return false;
    jpeg_create_decompress(&d.cinfo);
    d.created = true;
    jpeg_mem_src(&d.cinfo, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    sizes.ownWidth = static_cast<int>(d.cinfo.image_width);
    sizes.ownHeight = static_cast<int>(d.cinfo.image_height);
    // Half of libjpeg-turbo's DCT is its one fast reduced scale; never drawn larger than half,
    // a picture loses nothing by it.
    // Fitted keeping its aspect, the picture takes the smaller of the two scales.
    const bool narrow = 2LL * view.width <= sizes.ownWidth, low = 2LL * view.height <= sizes.ownHeight;
    sizes.reduced = view.width > 0 && view.height > 0 && (view.keepAspect ? narrow || low : narrow && low);
    d.cinfo.scale_num = 1;
    d.cinfo.scale_denom = sizes.reduced ? 2 : 1;
    // Colour pictures are decoded straight into the surface's rows: libjpeg-turbo writes
    // R, G, B and an opaque alpha byte, the surface's own pixel layout. Adobe's CMYK has no such
    // form and goes through one line of its own.
    bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&d.cinfo);
    int width = static_cast<int>(d.cinfo.output_width);
    int height = static_cast<int>(d.cinfo.output_height);
    constexpr long long kMaxPixels = 64LL * 1024 * 1024;
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || (long long)width * height > kMaxPixels) {
        std::snprintf(d.err.message, sizeof d.err.message, "Image size is out of range");
        return false;
    }
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_components != 4) {
        std::snprintf(d.err.message, sizeof d.err.message, "Unsupported JPEG colour format");
        return false;
    }
    pixels.resizeForOverwrite(width, height);
    if (cmyk)
        d.line.assign(static_cast<std::size_t>(width) * 4, 0);
    constexpr int kRowsAtOnce = 16;   // more than libjpeg's largest row group
    JSAMPROW rows[kRowsAtOnce];
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        const int y = static_cast<int>(d.cinfo.output_scanline);
        const int n = cmyk ? 1 : std::min(kRowsAtOnce, height - y);
        for (int i = 0; i < n; ++i)
            rows[i] = cmyk ? d.line.data() : reinterpret_cast<JSAMPROW>(pixels.row(y + i));
        if (jpeg_read_scanlines(&d.cinfo, rows, static_cast<JDIMENSION>(n)) == 0)
            break;
        if (cmyk)
            raster::RowFromInvertedCmyk(d.line.data(), width, pixels.row(y));
    }
    // Lines the decoder cannot deliver (data cut short) are mid-grey.
    const int delivered = static_cast<int>(d.cinfo.output_scanline);
    std::fill(pixels.pixels().begin() + static_cast<std::ptrdiff_t>(delivered) * width, pixels.pixels().end(),
              raster::ToPixel(RGB(0x80, 0x80, 0x80)));
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

} // namespace

JpegSizes DecodeJpeg(const unsigned char* bytes, std::size_t size, raster::Surface& out, JpegView view)
{
    if (!bytes || size == 0)
        throw Exception("JPEG error: empty input");
    Decoder d;
    raster::Surface pixels;
    JpegSizes sizes;
    bool ok = decode(d, bytes, size, pixels, view, sizes);
    if (d.created)
        jpeg_destroy_decompress(&d.cinfo);
    if (!ok)
        throw Exception(AnsiString("JPEG error: ") + AnsiString(d.err.message));
    out = std::move(pixels);
    return sizes;
}

void TJPEGImage::SetLargestShownSize(int width, int height, bool keepAspect)
{
    view_ = width > 0 && height > 0 ? JpegView{width, height, keepAspect} : JpegView{};
}

const raster::Surface& TJPEGImage::PixelsFor(int width, int height)
{
    if (bytes_ && (width > pixels_.width() || height > pixels_.height())) {
        // Drawn larger than the reduced decode: the photograph at its own size after all (the
        // same bytes decoded before, so this decodes too; should it not, the reduced one stays).
        try {
            DecodeJpeg(bytes_->data(), bytes_->size(), pixels_);
            ownWidth_ = ownHeight_ = 0;
            bytes_.reset();
            NoteChange();
        } catch (const Exception&) {
        }
    }
    return pixels_;
}

void TJPEGImage::LoadFromStream(TStream& stream)
{
    int64_t size = stream.GetSize() - stream.GetPosition();
    if (size <= 0)
        throw Exception("JPEG error: empty input");
    if (size > int64_t(512) * 1024 * 1024)
        throw Exception("JPEG error: input too large");
    auto bytes = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(size));
    stream.ReadBuffer(bytes->data(), size);
    bytes_.reset();
    ownWidth_ = ownHeight_ = 0;
    JpegSizes sizes = DecodeJpeg(bytes->data(), bytes->size(), pixels_, view_);
    if (sizes.reduced) {
        // Width and Height stay the picture's own; the bytes stay for a larger drawing.
        ownWidth_ = sizes.ownWidth;
        ownHeight_ = sizes.ownHeight;
        bytes_ = std::move(bytes);
    }
    Changed();
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const
{
    auto j = std::make_unique<TJPEGImage>();
    j->Assign(*this);
    j->bytes_ = bytes_;
    return j;
}
