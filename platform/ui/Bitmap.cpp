#include "platform/ui/Bitmap.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/text/Exception.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MemoryStream.h"

namespace {

int32_t le32(const uint8_t* p) { return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24); }
int le16(const uint8_t* p) { return p[0] | p[1] << 8; }

// Raises when the bitmap header claims a size out of range. The width and height follow the
// 14-byte file header: 16-bit in the 12-byte header of the oldest format, signed 32-bit in every
// later one (a negative height stores the rows top first). A header cut short is left to the
// reader, which refuses it.
void CheckHeaderSize(const std::vector<uint8_t>& bytes)
{
    constexpr std::size_t kInfo = 14;
    if (bytes.size() < kInfo + 4)
        return;
    const uint8_t* info = bytes.data() + kInfo;
    if (le32(info) == 12) {
        if (bytes.size() >= kInfo + 8)
            CheckImageSize(le16(info + 4), le16(info + 6));
    } else if (bytes.size() >= kInfo + 12) {
        long long w = le32(info + 4), h = le32(info + 8);
        CheckImageSize(w < 0 ? -w : w, h < 0 ? -h : h);
    }
}

} // namespace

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
    int64_t size = stream.GetSize() - stream.GetPosition();
    if (size <= 0)
        throw Exception("Bitmap image is not valid");
    if (size > int64_t(512) * 1024 * 1024)
        throw Exception("Bitmap image is too large");
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    stream.ReadBuffer(bytes.data(), size);
    // The reader allocates the whole picture from the header before it reads a pixel, so the
    // size a damaged header claims is refused here first.
    CheckHeaderSize(bytes);

    // The reader works on a read-only view of exactly these bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        throw Exception("Bitmap image is not valid");
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded)
        throw Exception("Bitmap image is not valid");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        throw Exception("Bitmap image is not valid");
    try {
        CheckImageSize(rgba->w, rgba->h);
    } catch (...) {
        SDL_FreeSurface(rgba);
        throw;
    }
    raster::Surface s(rgba->w, rgba->h);
    if (SDL_MUSTLOCK(rgba))
        SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(s.row(y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    if (SDL_MUSTLOCK(rgba))
        SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    pixels_ = std::move(s);
    canvas_->SetTarget(&pixels_);
    Changed();
}
