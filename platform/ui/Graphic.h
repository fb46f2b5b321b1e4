#pragma once
// TGraphic: a picture held as RGBA pixels (a render surface), loaded from the bytes of a stream.
// TBitmap reads Windows bitmaps, TJPEGImage JPEG photographs; both raise Exception when the
// bytes cannot be decoded, and never read past the bytes the stream holds.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/Surface.h"
#include "platform/text/AnsiString.h"
#include "platform/ui/Object.h"
#include "platform/ui/Property.h"

class TStream;
class TCanvas;

class TGraphic : public TPersistent {
public:
    TGraphic() = default;
    ~TGraphic() override;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    // The picture's own size (its pixels may hold it smaller: PixelsFor).
    int GetWidth() const { return ownWidth_ ? ownWidth_ : pixels_.width(); }
    virtual void SetWidth(int w);
    int GetHeight() const { return ownHeight_ ? ownHeight_ : pixels_.height(); }
    virtual void SetHeight(int h);
    bool GetEmpty() const { return pixels_.empty(); }

    Property<TGraphic, int, &TGraphic::GetWidth, &TGraphic::SetWidth> Width{this};
    Property<TGraphic, int, &TGraphic::GetHeight, &TGraphic::SetHeight> Height{this};
    ReadOnlyProperty<TGraphic, bool, &TGraphic::GetEmpty> Empty{this};
    // Drawn with its transparent colour (the bottom-left pixel of a bitmap) left out.
    bool Transparent = false;

    // Decodes the stream's bytes from its position to its end.
    virtual void LoadFromStream(TStream& stream) = 0;
    void LoadFromFile(const AnsiString& fileName);
    // A copy of the same kind.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;
    void Assign(const TGraphic& source);

    // The pixels to draw at width x height: the picture's pixels, which a photograph decoded at
    // a reduced scale for a small view holds smaller than its own size, until it is drawn larger.
    virtual const raster::Surface& PixelsFor(int /*width*/, int /*height*/) { return pixels_; }
    // The pixels, top row first. Write access counts as a change of them.
    const raster::Surface& Pixels() const { return pixels_; }
    raster::Surface& Pixels() { ++changes_; return pixels_; }
    // The colour left out of a transparent graphic.
    TColor TransparentColor() const;

    // Run after the picture changed.
    std::function<void()> OnChange;
    void Changed() { ++changes_; Fire(OnChange); }

    // What a cache of scaled copies keys on instead of the pixels themselves: the graphic
    // (an identity that no other graphic shares, also after this one is gone) and how often its
    // pixels changed (Changed, write access to Pixels, drawing on a bitmap's canvas).
    std::weak_ptr<const void> Identity() const { return identity_; }
    std::uint64_t ChangeCount() const { return changes_; }

protected:
    void NoteChange() { ++changes_; }
    raster::Surface pixels_;
    // The picture's own size when pixels_ holds it reduced (0: pixels_ is at its own size).
    int ownWidth_ = 0, ownHeight_ = 0;

private:
    std::shared_ptr<const void> identity_ = std::make_shared<char>(0);
    std::uint64_t changes_ = 0;
};

// Raises unless the decoded size is a sane one (damaged headers can claim anything).
void CheckImageSize(long long width, long long height);
