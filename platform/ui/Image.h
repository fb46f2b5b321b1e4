#pragma once
// TImage: shows a picture. Without Stretch the picture keeps its own size; Stretch scales it to
// the control, Proportional keeps its aspect (and shrinks a picture larger than the control
// even without Stretch), Center centres it. AutoSize gives the control the picture's size.

#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/Picture.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    // The picture at DestRect, scaled through the context's cache of scaled pictures.
    void PaintOn(PaintContext& pc) override;

    TPicture* GetPicture() const { return picture_.get(); }
    void SetPicture(TPicture* p) { picture_->Assign(p); }
    bool GetStretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; Invalidate(); }
    bool GetProportional() const { return proportional_; }
    void SetProportional(bool v) { proportional_ = v; Invalidate(); }
    bool GetCenter() const { return center_; }
    void SetCenter(bool v) { center_ = v; Invalidate(); }
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; Invalidate(); }

    Property<TImage, TPicture*, &TImage::GetPicture, &TImage::SetPicture> Picture{this};
    Property<TImage, bool, &TImage::GetStretch, &TImage::SetStretch> Stretch{this};
    Property<TImage, bool, &TImage::GetProportional, &TImage::SetProportional> Proportional{this};
    Property<TImage, bool, &TImage::GetCenter, &TImage::SetCenter> Center{this};
    Property<TImage, bool, &TImage::GetTransparent, &TImage::SetTransparent> Transparent{this};

    // Where the picture is drawn, in the control's own coordinates.
    TRect DestRect() const;

protected:
    void AdjustSize() override;

private:
    std::unique_ptr<TPicture> picture_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
};
