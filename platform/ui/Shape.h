#pragma once
// TShape: a rectangle (or ellipse) outlined with its pen and filled with its brush.

#include <memory>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    ~TShape() override;
    void PaintOn(PaintContext& pc) override;

    TShapeType GetShape() const { return shape_; }
    void SetShape(TShapeType v) { shape_ = v; Invalidate(); }
    TPen* GetPen() const { return pen_.get(); }
    void SetPen(TPen* p) { if (p) pen_->Assign(*p); }
    TBrush* GetBrush() const { return brush_.get(); }
    void SetBrush(TBrush* b) { if (b) brush_->Assign(*b); }

    Property<TShape, TShapeType, &TShape::GetShape, &TShape::SetShape> Shape{this};
    Property<TShape, TPen*, &TShape::GetPen, &TShape::SetPen> Pen{this};
    Property<TShape, TBrush*, &TShape::GetBrush, &TShape::SetBrush> Brush{this};

    // The rectangle the outline is drawn on: inset by half the pen width, so that the whole
    // pen stays inside the control (a square or circle: the largest centred square).
    TRect ShapeRect() const;

private:
    TShapeType shape_ = stRectangle;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
};
