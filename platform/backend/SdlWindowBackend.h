#pragma once
// SdlWindowBackend: the real desktop. The screen is the display: its usable bounds and pixels
// per inch (96 when the display does not say, or says fewer). Every shown top-level form is an SDL2 window of its own, showing the form's client
// area one window pixel for one frame pixel (the window manager draws the frame and the title
// bar):
// - any other form: a window of its client size that the user cannot resize (borderless for a
//   form without a border), opened with the form's first frame, centred on the display of the
//   windows already open; a modal one is transient for (modal over) the window below it;
// - a maximised form: a borderless window of the display's bounds, full screen; its form takes
//   the size the window really has, and every later change of it (Resize events for the form);
// - hiding or destroying a form closes its window, and the focus goes back to the window below.
// Input arrives as virtual-key codes, Windows-1250 text and mouse events turned into the form's
// screen coordinates (its client origin plus the point in the window, in frame pixels); the
// close button of a window's title bar closes its form. Waits for input end at deadlines of the
// clock in use (the real clock, as the host leaves it for a window).

#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Component.h"

struct SdlFunctions;

class SdlWindowBackend final : public Backend {
public:
    // Loads SDL2 (SdlLibrary.h) and connects to the display; raises Exception when the library
    // cannot be loaded or there is no display.
    SdlWindowBackend();
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    BackendEvent NextEvent(double deadline) override;
    // Not used: frames come one form at a time (PresentForm).
    void Present(raster::Surface&) override {}
    int ScreenWidth() const override { return usable_.w; }
    int ScreenHeight() const override { return usable_.h; }
    int PixelsPerInch() const override { return ppi_; }
    void SetCursor(int cursor) override;
    void SetTextInput(bool on) override;

    bool WindowPerForm() const override { return true; }
    WindowSize ShowForm(TForm& form) override;
    void HideForm(TForm& form) override;
    void PresentForm(TForm& form, const raster::Surface& frame) override;
    bool FramesItself(const TForm& form) const override;

    // The display the screen is: its whole bounds and the part windows may use (without panels).
    SDL_Rect DisplayBounds() const { return bounds_; }
    // The form's window, or null when it has none; how many windows are open.
    SDL_Window* WindowOf(const TForm& form) const;
    std::size_t WindowCount() const { return windows_.size(); }
    // Draws the form's last frame again and reads its window's pixels back (RGBA), as shown.
    bool ReadWindow(const TForm& form, raster::Surface& out);

private:
    struct FormWindow;
    FormWindow* find(const TForm& form) const;
    // A dialog over the full-screen training that frames itself (X only).
    bool OverFullScreen(const TForm& form, const FormWindow* over) const;
    FormWindow* findId(Uint32 windowId) const;
    FormWindow* open(TForm& form, bool maximised);
    void close(FormWindow* w);
    // Closes the windows of forms destroyed while they were shown.
    void sweep();
    // Reads the display's events into `pending_` until the window is mapped and drawn, or a
    // second has passed: what a maximised form is laid out from is then the window's real size.
    void settle(FormWindow& w);
    // The event for an SDL event, or kind None for one the application does not see.
    BackendEvent translate(const SDL_Event& e);
    void redraw(FormWindow& w);
    // The display the windows open on: that of the topmost window, else the first.
    int currentDisplay() const;
    // The window manager's frame around a window's client area (none without one).
    struct Frame {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    // Where the client area of a window of that size goes on the display: centred on the
    // window it opens over (else on the display's usable bounds, without panels), then moved so
    // that it and its frame lie inside the usable bounds; where only the client area fits, so
    // that it does; a client area too large, so that its top-left corner lies inside them.
    SDL_Point placement(int display, int width, int height, const FormWindow* over, Frame frame) const;
    // Places a window of a form's own size before it is shown, with the frame the window
    // manager says it will give it (when it says); placeWithFrame corrects what it did not.
    void placeBeforeShown(FormWindow& w, int display, const FormWindow* over);
    // Places a shown window of a form's own size again, once, as soon as the window manager
    // has told the frame it gave it.
    void placeWithFrame(FormWindow& w);

    // The longest a wait without a window sleeps before it looks for a quit again, and the
    // longest single wait of any kind (a deadline further away is waited for in steps).
    static constexpr double kMaxWaitMs = 1000;
    // The longest wait while an edit takes typed text, for this long after a key.
    static constexpr int kTextInputWaitMs = 50;
    static constexpr std::int64_t kTextInputAfterKeyMs = 5000;

    const SdlFunctions& sdl_;  // SDL2, loaded by the first window backend
    SDL_Rect bounds_{0, 0, 1024, 768};
    SDL_Rect usable_{0, 0, 1024, 768};
    int ppi_ = 96;
    std::vector<std::unique_ptr<FormWindow>> windows_;   // bottom to top
    std::deque<SDL_Event> pending_;                       // read while a window settled
    std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> cursors_{};
    bool openFailed_ = false;   // a window could not be opened (said on standard error)
    bool textInput_ = false;    // an edit takes typed text
    std::int64_t keyTicks_ = -kTextInputAfterKeyMs;  // SDL's milliseconds at the last key or text event
};
