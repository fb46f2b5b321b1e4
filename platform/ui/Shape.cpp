/*
 * Draws a geometric shape with a pen and brush it owns, repainting whenever either reports a
 * change. ShapeRect works out the geometry from the control's size, the pen width and the kind of
 * shape, and PaintOn hands the result to the matching drawing routine.
 */
#include "platform/ui/Shape.h"

#include <algorithm>

#include "platform/render/Draw.h"
#include "platform/ui/PaintContext.h"

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>())
{
    SetBounds(0, 0, 65, 65);
    pen_->OnChange = [this] { Invalidate(); };
    brush_->OnChange = [this] { Invalidate(); };
}

TShape::~TShape()
{
    pen_->OnChange = nullptr;
    brush_->OnChange = nullptr;
}

TRect TShape::ShapeRect() const
{
    // A clear pen takes no room. At size 65, pen width 3 gives x = 1 and w = 65 - 3 + 1 = 63, so
    // the rectangle runs from 1 to 64.
    int pw = pen_->GetStyle() == psClear ? 0 : pen_->GetWidth();
    int x = pw / 2, y = pw / 2;
    int w = GetWidth() - pw + 1, h = GetHeight() - pw + 1;
    if (pw == 0) {
        --w;
        --h;
    }
    if (w < h && (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle)) {
        y += (h - w) / 2;
        h = w;
    } else if (h < w && (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle)) {
        // Centres the square on the longer side: w = 65 and h = 41 move x by 12.
        x += (w - h) / 2;
        w = h;
    }
    return Bounds(x, y, std::max(0, w), std::max(0, h));
}

void TShape::PaintOn(PaintContext& pc)
{
    if (!OwnerDrawn()) {
        TRect sr = ShapeRect();
        raster::Rect r{sr.Left, sr.Top, sr.Right, sr.Bottom};
        TColor pen = GetPen()->LineColor();
        int pw = GetPen()->GetWidth();
        TColor brush = GetBrush()->FillColor();
        switch (GetShape()) {
        case stEllipse:
        case stCircle:
            // Undoes the inset: with pen width 3, 1 to 64 becomes 0 to 65.
            raster::Ellipse(pc.surface, r.inflate(pw / 2), pen, pw, brush);
            break;
        default:
            raster::Rectangle(pc.surface, r, pen, pw, brush);
            break;
        }
    }
    TGraphicControl::PaintOn(pc);
}
