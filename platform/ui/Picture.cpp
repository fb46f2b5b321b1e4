/*
 * Owns one graphic and relays its change notices through the picture's own OnChange. A new
 * graphic, whether cloned, handed over, loaded or created on demand, is stored first and then
 * passed to attach(), which hooks it and reports the change at once.
 */
#include "platform/ui/Picture.h"

#include "platform/text/Exception.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Jpeg.h"

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::attach() const
{
    if (graphic_)
        graphic_->OnChange = [this] { Fire(OnChange); };
    Fire(OnChange);
}

void TPicture::SetGraphic(TGraphic* g)
{
    // Returns without a notice, also when an empty picture is given null.
    if (g == graphic_.get())
        return;
    graphic_ = g ? g->Clone() : nullptr;
    attach();
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> g)
{
    graphic_ = std::move(g);
    attach();
}

TBitmap* TPicture::GetBitmap() const
{
    // The cast gives null for an empty picture too, so merely reading the bitmap can destroy a
    // held JPEG and run OnChange.
    auto* b = dynamic_cast<TBitmap*>(graphic_.get());
    if (!b) {
        auto fresh = std::make_unique<TBitmap>();
        b = fresh.get();
        graphic_ = std::move(fresh);
        attach();
    }
    return b;
}

void TPicture::Assign(const TPicture* source)
{
    SetGraphic(source ? source->GetGraphic() : nullptr);
}

void TPicture::LoadFromFile(const AnsiString& fileName)
{
    AnsiString lower = fileName.LowerCase();
    std::unique_ptr<TGraphic> g;
    auto endsWith = [&](const char* ext) {
        AnsiString e(ext);
        // SubString counts from 1: for "a.bmp" the start is 5 - 4 + 1 = 2. The length test keeps
        // the start from dropping below 1.
        return lower.Length() >= e.Length() && lower.SubString(lower.Length() - e.Length() + 1, e.Length()) == e;
    };
    if (endsWith(".bmp"))
        g = std::make_unique<TBitmap>();
    else if (endsWith(".jpg") || endsWith(".jpeg"))
        g = std::make_unique<TJPEGImage>();
    else
        throw Exception("Unknown picture file extension: " + fileName);
    // Loading comes before the swap, so an exception here leaves the current graphic in place.
    g->LoadFromFile(fileName);
    SetGraphic(std::move(g));
}
