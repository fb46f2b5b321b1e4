/*
 * Shows a picture inside a control, at its own size or scaled. A change of the picture comes back
 * through its OnChange, which resizes an auto-sized control and asks for a repaint. Painting first
 * settles the target rectangle, then asks the graphic for pixels suited to that size, and last
 * picks a keyed, a plain or a cached scaled copy.
 */
#include "platform/ui/Image.h"

#include "platform/render/Draw.h"
#include "platform/render/ImageCache.h"
#include "platform/ui/PaintContext.h"

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>())
{
    SetBounds(0, 0, 105, 105);
    picture_->OnChange = [this] {
        if (GetAutoSize())
            AdjustSize();
        Invalidate();
    };
}

TImage::~TImage()
{
    // The callback holds this, so it is detached before the picture goes, in case the picture
    // outlives this body with a change to report.
    picture_->OnChange = nullptr;
}

void TImage::AdjustSize()
{
    // An empty picture leaves the control's size alone, so it does not collapse to nothing.
    if (!picture_->Empty())
        SetBounds(GetLeft(), GetTop(), picture_->GetWidth(), picture_->GetHeight());
}

TRect TImage::DestRect() const
{
    int w = picture_->GetWidth();
    int h = picture_->GetHeight();
    int cw = GetClientWidth();
    int ch = GetClientHeight();
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_ && w > 0 && h > 0) {
            // Fit the longer side, then make sure the other one fits too.
            double aspect = double(w) / double(h);
            // A 400 x 200 picture has aspect 2: in a 100 x 100 control it becomes 100 x 50; in 100
            // x 40 that height is too large, so it becomes 80 x 40.
            if (w > h) {
                w = cw;
                h = int(cw / aspect);
                if (h > ch) {
                    h = ch;
                    w = int(ch * aspect);
                }
            } else {
                h = ch;
                w = int(ch * aspect);
                if (w > cw) {
                    w = cw;
                    h = int(cw / aspect);
                }
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    int x = 0, y = 0;
    if (center_) {
        // Negative for a picture larger than the control, which then overhangs equally on both
        // sides.
        x = (cw - w) / 2;
        y = (ch - h) / 2;
    }
    return Bounds(x, y, w, h);
}

void TImage::PaintOn(PaintContext& pc)
{
    TGraphic* g = picture_->GetGraphic();
    if (!OwnerDrawn() && g && !g->GetEmpty()) {
        raster::Surface& s = pc.surface;
        TRect d = DestRect();
        raster::Rect dst{d.Left, d.Top, d.Right, d.Bottom};
        // Comes before ChangeCount is read below: a JPEG may decode itself again here and raise
        // its count, and the cache key must match the pixels returned.
        const raster::Surface& src = g->PixelsFor(dst.width(), dst.height());
        if (GetTransparent() || g->Transparent)
            raster::BlitKeyed(s, dst, src, src.bounds(), g->TransparentColor());
        else if (dst.width() == src.width() && dst.height() == src.height())
            raster::Blit(s, dst.left, dst.top, src);
        else
            raster::Blit(s, dst.left, dst.top, pc.images.Scaled(g->Identity(), g->ChangeCount(), src, dst.width(), dst.height()));
    }
    // A paint handler of a class built on the image draws over the picture.
    TGraphicControl::PaintOn(pc);
}
