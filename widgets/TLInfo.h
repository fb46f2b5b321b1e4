#pragma once
// TLInfo: a transparent full-width message line, its text centred, placed in the middle of its
// parent's height.

#include "platform/ui/Label.h"

class TLInfo : public TLabel {
public:
    explicit TLInfo(TComponent* AOwner);
    // Width := parent width, height := parent height / 6, top := (parent height - height) / 2.
    void Fit();
};
