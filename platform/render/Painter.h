#pragma once
// The software painter: draws the shown forms of the screen, bottom to top, with the tree of
// visible controls of each, into one RGBA surface of the screen's size; then the open list of a
// combo box and the hint, which lie above every form. The window backend and the screenshots
// show the frames it paints.
//
// Each control is drawn in its own coordinates (the surface's origin and clip are narrowed to
// its rectangle), its children after it, in their painting order. Owner-drawn controls get their
// paint handler called with a canvas on the surface. Disabled controls are drawn greyed.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/Surface.h"

class TApplication;
class TScreen;
class TForm;
class TControl;
struct HintState;
namespace raster {
class TextEngine;
}

class ScreenPainter {
public:
    ScreenPainter(TApplication& app, TScreen& screen);
    ~ScreenPainter();
    ScreenPainter(const ScreenPainter&) = delete;
    ScreenPainter& operator=(const ScreenPainter&) = delete;

    // The whole screen: `frame` gets the screen's size.
    void Paint(raster::Surface& frame);
    // Every shown form in a frame of its own, bottom to top: its client area (the window of a
    // form draws no frame or title bar of ours), with the open list of a combo box of it and,
    // for the active form, the hint; each frame goes to `present` (valid during the call).
    void PaintWindows(const std::function<void(TForm& form, const raster::Surface& frame)>& present);
    // One form at its place on the screen, with its frame and title bar.
    void PaintForm(raster::Surface& frame, TForm& form);
    // One control and its children, with the surface's origin at the control's top-left.
    void PaintControl(raster::Surface& s, TControl& c);
    // A hint box (Paint draws the application's own when it is shown).
    void PaintHint(raster::Surface& frame, const HintState& hint);

    // The desktop colour behind the forms.
    TColor Desktop = RGB(58, 110, 165);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    raster::Surface windowFrame_;
};

// Makes the application paint its frames with a painter of its own (kept inside the
// application's painter slot, not in a global).
void InstallPainter(TApplication& app, TScreen& screen);
