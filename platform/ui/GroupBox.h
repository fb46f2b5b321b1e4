#pragma once
// TGroupBox: a framed container with its caption set into the top edge of the frame.

#include "platform/ui/Control.h"

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    void PaintOn(PaintContext& pc) override;
    TRect AlignRect() const override;
};
