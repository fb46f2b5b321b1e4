#pragma once
// Showing a decoded picture the ways the module's image controls do: at its own size, stretched
// to the control keeping its aspect and centred (the photograph view), and transparent (the
// bitmaps of buttons and clock tiles). A damaged picture may have any size the decoders allow,
// so the painting of extreme sizes into a small control is part of what is tried.

#include "fuzz/FuzzSupport.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/ui/Image.h"

namespace fuzz {

inline void PaintImage(TImage& image)
{
    World& world = TheWorld();
    TGraphic* g = image.Picture->GetGraphic();
    Check(g != nullptr, "a loaded picture without a graphic");
    const raster::Surface& pixels = g->Pixels();
    // Its own size, or half of it (rounded up) for a photograph decoded for a small view.
    const bool own = pixels.width() == g->GetWidth() && pixels.height() == g->GetHeight();
    const bool half = pixels.width() == (g->GetWidth() + 1) / 2 && pixels.height() == (g->GetHeight() + 1) / 2;
    Check(own || half, "graphic size");
    Check(!g->GetEmpty(), "a loaded picture that is empty");

    // A painter per picture: its cache of scaled copies lives for one frame.
    ScreenPainter painter(world.app, world.screen);
    raster::Surface frame(40, 30);
    image.SetBounds(0, 0, 40, 30);
    struct Look {
        bool stretch, proportional, center, transparent;
    };
    for (Look look : {Look{false, false, false, false}, Look{true, true, true, false},
                      Look{false, true, true, false}, Look{true, false, false, true}}) {
        image.Stretch = look.stretch;
        image.Proportional = look.proportional;
        image.Center = look.center;
        image.Transparent = look.transparent;
        painter.PaintControl(frame, image);
    }
}

} // namespace fuzz
