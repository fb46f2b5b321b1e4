/*
 * Keeps a canvas pointed at the bitmap's own pixels: each resize or load hands it pixels_ again,
 * and drawing on it reports back through Changed.
 */
#include "platform/ui/Bitmap.h"

#include <vector>

#include "platform/text/Exception.h"
#include "platform/ui/BmpReader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MemoryStream.h"

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>())
{
    canvas_->SetTarget(&pixels_);
    canvas_->OnChange = [this] { Changed(); };
}

TBitmap::~TBitmap() = default;

TCanvas* TBitmap::GetCanvas() const
{
    canvas_->SetTarget(const_cast<raster::Surface*>(&pixels_));
    return canvas_.get();
}

void TBitmap::SetWidth(int w)
{
    TGraphic::SetWidth(w);
    canvas_->SetTarget(&pixels_);
}

void TBitmap::SetHeight(int h)
{
    TGraphic::SetHeight(h);
    canvas_->SetTarget(&pixels_);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    auto b = std::make_unique<TBitmap>();
    b->Assign(*this);
    return b;
}

void TBitmap::LoadFromStream(TStream& stream)
{
    // Counted from the current position, so everything left in the stream is taken as the bitmap.
    int64_t size = stream.GetSize() - stream.GetPosition();
    if (size <= 0)
        throw Exception("Bitmap image is not valid");
    if (size > int64_t(512) * 1024 * 1024)
        throw Exception("Bitmap image is too large");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    stream.ReadBuffer(bytes.data(), size);
    raster::Surface s;
    DecodeBmp(bytes.data(), bytes.size(), s);
    // The picture is replaced only once the read and the decoding have succeeded; if either
    // raises, the old pixels stay.
    pixels_ = std::move(s);
    canvas_->SetTarget(&pixels_);
    Changed();
}
