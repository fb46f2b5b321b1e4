#pragma once
// TCanvas: drawing with a pen, a brush and a font onto a render surface, in the coordinates of
// whatever it draws on (a control's own rectangle while it is painted, a bitmap's pixels). A
// canvas without a target measures text but draws nothing.

#include <functional>
#include <memory>

#include "platform/render/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Object.h"
#include "platform/ui/Property.h"
#include "platform/ui/Types.h"

namespace raster {
class Surface;
}
class TGraphic;

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TBrush : public TPersistent {
public:
    TColor GetColor() const { return color_; }
    void SetColor(TColor c) { color_ = c; if (style_ == bsClear) style_ = bsSolid; Fire(OnChange); }
    TBrushStyle GetStyle() const { return style_; }
    void SetStyle(TBrushStyle s) { style_ = s; Fire(OnChange); }
    Property<TBrush, TColor, &TBrush::GetColor, &TBrush::SetColor> Color{this};
    Property<TBrush, TBrushStyle, &TBrush::GetStyle, &TBrush::SetStyle> Style{this};
    void Assign(const TBrush& o) { color_ = o.color_; style_ = o.style_; Fire(OnChange); }
    // The fill colour, or clNone when the brush is clear.
    TColor FillColor() const { return style_ == bsClear ? clNone : color_; }
    std::function<void()> OnChange;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

class TPen : public TPersistent {
public:
    TColor GetColor() const { return color_; }
    void SetColor(TColor c) { color_ = c; Fire(OnChange); }
    int GetWidth() const { return width_; }
    void SetWidth(int w) { width_ = w < 1 ? 1 : w; Fire(OnChange); }
    TPenStyle GetStyle() const { return style_; }
    void SetStyle(TPenStyle s) { style_ = s; Fire(OnChange); }
    Property<TPen, TColor, &TPen::GetColor, &TPen::SetColor> Color{this};
    Property<TPen, int, &TPen::GetWidth, &TPen::SetWidth> Width{this};
    Property<TPen, TPenStyle, &TPen::GetStyle, &TPen::SetStyle> Style{this};
    void Assign(const TPen& o) { color_ = o.color_; width_ = o.width_; style_ = o.style_; Fire(OnChange); }
    // The outline colour, or clNone when the pen draws nothing.
    TColor LineColor() const { return style_ == psClear ? clNone : color_; }
    std::function<void()> OnChange;

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;

    TFont* GetFont() const { return font_.get(); }
    void SetFont(TFont* f) { if (f) font_->Assign(*f); }
    TBrush* GetBrush() const { return brush_.get(); }
    void SetBrush(TBrush* b) { if (b) brush_->Assign(*b); }
    TPen* GetPen() const { return pen_.get(); }
    void SetPen(TPen* p) { if (p) pen_->Assign(*p); }
    Property<TCanvas, TFont*, &TCanvas::GetFont, &TCanvas::SetFont> Font{this};
    Property<TCanvas, TBrush*, &TCanvas::GetBrush, &TCanvas::SetBrush> Brush{this};
    Property<TCanvas, TPen*, &TCanvas::GetPen, &TCanvas::SetPen> Pen{this};
    TPoint PenPos;

    // The surface drawn on (null: drawing does nothing).
    void SetTarget(raster::Surface* target) { target_ = target; }
    raster::Surface* Target() const { return target_; }
    // Run after drawing on the target (a bitmap's canvas: the bitmap changed).
    std::function<void()> OnChange;

    // Fills with the brush (right and bottom edges excluded).
    void FillRect(const TRect& r);
    // A one-pixel frame in the brush colour.
    void FrameRect(const TRect& r);
    // Outline with the pen, filled with the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { PenPos = {x, y}; }
    void LineTo(int x, int y);
    // One line of text with its cell's top-left at (x, y); a solid brush fills the cell first.
    void TextOut(int x, int y, const AnsiString& text);
    TSize TextExtent(const AnsiString& text) const;
    int TextWidth(const AnsiString& text) const { return TextExtent(text).cx; }
    int TextHeight(const AnsiString& text) const { return TextExtent(text).cy; }
    // A graphic at (x, y) in its own size, or scaled into a rectangle.
    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& r, const TGraphic* graphic);

private:
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TPen> pen_;
    raster::Surface* target_ = nullptr;
};
