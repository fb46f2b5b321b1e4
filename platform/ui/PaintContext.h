#pragma once
// What a control paints itself with (TControl::PaintOn): the surface, whose origin and clip the
// painter has set to the control's rectangle, the text engine, the form that takes the input, on
// which alone the focus shows (caret, selection, focus frame), and the scaled pictures the
// painter keeps between frames.

#include "platform/render/Surface.h"
#include "platform/render/TextEngine.h"
#include "platform/ui/Control.h"

class ImageCache;

struct PaintContext {
    raster::Surface& surface;
    raster::TextEngine& text;
    const TForm* activeForm;
    ImageCache& images;

    bool HasFocus(const TWinControl& c) const { return c.Focused() && c.ParentForm() == activeForm; }
    // The control's own rectangle, in its coordinates.
    static raster::Rect Local(const TControl& c) { return {0, 0, c.GetWidth(), c.GetHeight()}; }
};
