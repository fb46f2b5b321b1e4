/*
 * Each drawing call first checks that there is a target surface, turns the pen, brush and font
 * settings into plain colours and sizes, and hands them to the raster functions. It then fires
 * OnChange, so whoever holds the pixels learns of the change; a call that returns early does not
 * fire it. PenPos is carried from call to call: LineTo starts at it, and LineTo and TextOut move
 * it.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Draw.h"
#include "platform/render/Surface.h"
#include "platform/render/TextEngine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMetrics.h"

namespace {
raster::Rect toRaster(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
}

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>())
{
    if (Screen)
        font_->SetPixelsPerInch(Screen->GetPixelsPerInch());
}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& r)
{
    if (!target_ || brush_->FillColor() == clNone)
        return;
    raster::FillRect(*target_, toRaster(r), brush_->GetColor());
    Fire(OnChange);
}

void TCanvas::FrameRect(const TRect& r)
{
    if (!target_ || brush_->FillColor() == clNone)
        return;
    raster::FrameRect(*target_, toRaster(r), brush_->GetColor(), 1);
    Fire(OnChange);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // No clNone test here: outline and fill are passed separately, so either may be clNone while
    // the other is wanted.
    if (!target_)
        return;
    raster::Rectangle(*target_, {x1, y1, x2, y2}, pen_->LineColor(), pen_->GetWidth(), brush_->FillColor());
    Fire(OnChange);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!target_)
        return;
    raster::Ellipse(*target_, {x1, y1, x2, y2}, pen_->LineColor(), pen_->GetWidth(), brush_->FillColor());
    Fire(OnChange);
}

void TCanvas::LineTo(int x, int y)
{
    if (target_ && pen_->LineColor() != clNone) {
        raster::Line(*target_, {PenPos.x, PenPos.y}, {x, y}, pen_->GetColor(), pen_->GetWidth());
        Fire(OnChange);
    }
    // The position moves even when nothing was drawn, so a chain of LineTo calls keeps its shape
    // with a clear pen or no target.
    PenPos = {x, y};
}

TSize TCanvas::TextExtent(const AnsiString& text) const
{
    return TextExtentOf(*font_, text);
}

void TCanvas::TextOut(int x, int y, const AnsiString& text)
{
    if (!target_ || font_->PixelHeight() <= 0)
        return;
    if (brush_->FillColor() != clNone) {
        TSize e = TextExtent(text);
        raster::FillRect(*target_, raster::Rect::XYWH(x, y, e.cx, e.cy), brush_->GetColor());
    }
    if (Screen)
        Screen->TextEngine().Draw(*target_, x, y, FontSpecOf(*font_), text.view(), font_->GetColor());
    // The pen ends at the text's right edge: text 40 wide drawn at x = 10 leaves it at 50.
    PenPos = {x + TextExtent(text).cx, y};
    Fire(OnChange);
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    if (!target_ || !graphic || graphic->GetEmpty())
        return;
    // The rectangle has the graphic's own size, so StretchDraw copies it one to one and fires
    // OnChange once.
    StretchDraw(Bounds(x, y, graphic->GetWidth(), graphic->GetHeight()), graphic);
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* graphic)
{
    if (!target_ || !graphic || graphic->GetEmpty())
        return;
    const raster::Surface& src = graphic->Pixels();
    if (graphic->Transparent)
        raster::BlitKeyed(*target_, toRaster(r), src, src.bounds(), graphic->TransparentColor());
    else
        raster::Blit(*target_, toRaster(r), src, src.bounds(), raster::Filter::Smooth);
    Fire(OnChange);
}
