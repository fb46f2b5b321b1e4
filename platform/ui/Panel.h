#pragma once
// TPanel: a container with up to two bevels (outer and inner) of BevelWidth pixels each and an
// optional caption drawn in its middle. Aligned children share the area inside the bevels.

#include "platform/ui/Control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    void PaintOn(PaintContext& pc) override;
    // A field of its colour under everything else it draws.
    bool PaintsOpaque() const override { return GetColor() != clNone; }

    TBevelCut GetBevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut v) { bevelInner_ = v; changed(); }
    TBevelCut GetBevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut v) { bevelOuter_ = v; changed(); }
    int GetBevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v) { bevelWidth_ = v < 1 ? 1 : v; changed(); }

    Property<TPanel, TBevelCut, &TPanel::GetBevelInner, &TPanel::SetBevelInner> BevelInner{this};
    Property<TPanel, TBevelCut, &TPanel::GetBevelOuter, &TPanel::SetBevelOuter> BevelOuter{this};
    Property<TPanel, int, &TPanel::GetBevelWidth, &TPanel::SetBevelWidth> BevelWidth{this};

    TBorderStyle BorderStyle = bsNone;   // bsSingle adds a one-pixel frame
    TAlignment Alignment = taCenter;     // of the caption
    bool Ctl3D = true;
    bool ParentBackground = false;

    TRect AlignRect() const override;
    // The width of the bevels and frame together, on each side.
    int BevelExtent() const;

protected:
    void AdjustSize() override;

private:
    void changed();
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
};
