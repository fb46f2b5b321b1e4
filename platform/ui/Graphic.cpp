/*
 * Holds a picture as a pixel surface and resizes, copies and loads it. A resize checks the new
 * size, copies the overlapping part into a fresh white surface and then calls Changed. Loading
 * reads the file into memory and leaves the decoding to LoadFromStream.
 */
#include "platform/ui/Graphic.h"

#include "platform/text/Exception.h"
#include "platform/ui/MemoryStream.h"

TGraphic::~TGraphic() = default;

void TGraphic::SetWidth(int w)
{
    ownWidth_ = ownHeight_ = 0;
    if (w == pixels_.width())
        return;
    CheckImageSize(w, pixels_.height());
    // Widening from 10 to 15 leaves five white columns at the right; narrowing cuts columns off
    // there.
    raster::Surface s(w, pixels_.height(), clWhite);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width() && x < pixels_.width(); ++x)
            s.at(x, y) = pixels_.at(x, y);
    pixels_ = std::move(s);
    Changed();
}

void TGraphic::SetHeight(int h)
{
    ownWidth_ = ownHeight_ = 0;
    if (h == pixels_.height())
        return;
    CheckImageSize(pixels_.width(), h);
    raster::Surface s(pixels_.width(), h, clWhite);
    for (int y = 0; y < s.height() && y < pixels_.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.at(x, y) = pixels_.at(x, y);
    pixels_ = std::move(s);
    Changed();
}

void TGraphic::LoadFromFile(const AnsiString& fileName)
{
    TMemoryStream ms;
    ms.LoadFromFile(fileName);
    LoadFromStream(ms);
}

void TGraphic::Assign(const TGraphic& source)
{
    if (&source == this)
        return;
    pixels_ = source.pixels_;
    ownWidth_ = source.ownWidth_;
    ownHeight_ = source.ownHeight_;
    Transparent = source.Transparent;
    Changed();
}

TColor TGraphic::TransparentColor() const
{
    if (pixels_.empty())
        return clNone;
    // The bottom left pixel gives the transparent colour.
    return pixels_.colorAt(0, pixels_.height() - 1);
}

void CheckImageSize(long long width, long long height)
{
    // 64 megapixels: far above any picture of the module, far below what would exhaust memory.
    constexpr long long kMaxPixels = 64LL * 1024 * 1024;
    // The side limits are tested first, so the product cannot overflow. 8192 by 8192 is exactly
    // the limit and passes, while 65535 by 65535 fails on the product.
    if (width < 0 || height < 0 || width > 65535 || height > 65535 || width * height > kMaxPixels)
        throw Exception("Image size is out of range");
}
