#pragma once
// Backend: where the event loop's input comes from and where its frames go.
//
// The application owns exactly one backend (TApplication::SetBackend). Two exist, showing the
// forms in one of two ways:
// - one screen (the headless backend: scripted events, the virtual clock in use moved by them,
//   screenshots, control-tree dumps): every shown form is painted into one frame of the whole screen, and Present gets it;
// - a window per form (WindowPerForm(), the SDL2 desktop backend): every shown top-level form is
//   a window of the display of its own. The form tells the backend when it is shown, changes or
//   goes (ShowForm, HideForm); each frame is one form's client area, painted from that form alone
//   (PresentForm); pointer events name the form whose window they came to.
// The event loop asks for the next input event before a deadline and, before it waits, hands the
// backend freshly painted frames of what changed (the whole screen, or the windows of the forms
// that changed and show).
//
// Hit-testing (which control is under the pointer), focus, Tab, the default and cancel buttons,
// hints and key routing to forms all happen in the application; a backend only reports raw
// events in screen coordinates and virtual-key codes. A window backend turns its window's pixels
// into the form's screen coordinates (the form's client origin on the screen plus the point in
// the window), so that the application's hit-testing sees exactly what the window shows.

#include <cstdint>

#include "platform/text/AnsiString.h"

class TForm;
namespace raster {
class Surface;   // RGBA pixels of the render library (platform/render/Surface.h)
}

// Windows virtual-key codes the module and the application act on. Letters are their capital's
// code ('A' = 65 ... 'Z' = 90), digits their character's code ('0' = 48 ... '9' = 57).
namespace vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;          // Alt
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Prior = 33;         // Page Up
constexpr int Next = 34;          // Page Down
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Numpad0 = 96;       // ... Numpad9 = 105
constexpr int Multiply = 106;     // numeric-keypad *
constexpr int Add = 107;          // numeric-keypad +
constexpr int Subtract = 109;     // numeric-keypad -
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112;           // ... F12 = 123
} // namespace vk

// Modifier keys and mouse buttons held during an event, as a bit set.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssLeft = 1u << 3;    // mouse buttons held
constexpr TShiftState ssRight = 1u << 4;
constexpr TShiftState ssMiddle = 1u << 5;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum class EventKind : uint8_t {
    None,        // the deadline passed without input
    KeyDown,     // key, shift (a held key repeats as further KeyDowns)
    KeyUp,       // key, shift
    MouseDown,   // x, y, button, shift
    MouseUp,     // x, y, button, shift
    MouseMove,   // x, y, shift
    TextInput,   // text: the typed characters in Windows-1250 (after the KeyDown that made them);
                 // lost: how many typed characters the code page could not hold
    Resize,      // width, height: the new screen size in pixels; with `form`, the new client
                 // size of that form's window
    Close,       // form: the user asked to close the form's window (its title bar's close button)
    Quit,        // the program was asked to end or the script ended: the application terminates
};

struct BackendEvent {
    EventKind kind = EventKind::None;
    int key = 0;                    // virtual-key code (KeyDown, KeyUp)
    TShiftState shift = 0;
    int x = 0, y = 0;               // pointer position in screen pixels (mouse events)
    TMouseButton button = mbLeft;   // MouseDown, MouseUp
    AnsiString text;                // TextInput
    int lost = 0;                   // TextInput: typed characters left out of `text` (no byte)
    int width = 0, height = 0;      // Resize
    // A window backend: the form whose window the event came to (mouse events, Resize, Close).
    // Null: the one screen, where the pointer may be over any form.
    TForm* form = nullptr;
};

// The client size of a form's window as the display really has it (0 x 0: not known).
struct WindowSize {
    int width = 0, height = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // The next input event, waiting at most until `deadline`, a date-time on the clock in use
    // (platform/sys/Clock.h). Returns an event of kind None once the deadline has passed with no
    // input. A deadline of +infinity waits for input without a limit. A headless backend whose
    // queue is empty moves the virtual clock in use to the deadline and returns None at once.
    virtual BackendEvent NextEvent(double deadline) = 0;

    // Shows a frame: the whole screen, ScreenWidth() x ScreenHeight() pixels, painted by the
    // application's painter. The backend may keep it (for screenshots) until the next one, also
    // by taking its pixels: it may leave in `frame` any surface, of any size and pixels (the
    // application sizes its frame before each paint, and the painter paints every pixel).
    virtual void Present(raster::Surface& frame) = 0;

    // The size of the screen in pixels (a window backend: the display's usable bounds), and its
    // pixels per inch.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual int PixelsPerInch() const { return 96; }

    // A shown form was maximised (true) or restored (false). The one screen notes it; a window
    // backend learns it through ShowForm.
    virtual void SetFullScreen(bool /*on*/) {}

    // --- a window per form ---
    // True: every shown top-level form has a window of its own and frames come through
    // PresentForm; false: one screen, frames through Present.
    virtual bool WindowPerForm() const { return false; }
    // A top-level form was shown, or changed while shown (maximised or restored, its caption):
    // its window opens (that of a form not maximised may wait for the form's first frame) or
    // follows. Returns the client size the window really has once the
    // display has placed it, which a maximised form takes as its own (0 x 0: the form's size
    // stands). The window of a shown maximised form is full screen.
    virtual WindowSize ShowForm(TForm& /*form*/) { return {}; }
    // True when the form's window shows the form's own frame and title bar, painted with it (a
    // window the window manager does not frame): frames for it are of the form's whole size and
    // its pointer events are on the form's whole bounds.
    virtual bool FramesItself(const TForm& /*form*/) const { return false; }
    // A form was hidden: its window closes (nothing when it has none). A form destroyed while
    // shown is not reported (the backend may be gone by then): a window backend holds its forms
    // weakly and closes the windows of those that went.
    virtual void HideForm(TForm& /*form*/) {}
    // Shows one form's frame: its client area, painted from that form alone. A window that is
    // not of the frame's size takes it (a form that changed its size while shown).
    virtual void PresentForm(TForm& /*form*/, const raster::Surface& /*frame*/) {}
    // The screen cursor changed (a TCursor value, crDefault = 0 ...).
    virtual void SetCursor(int /*cursor*/) {}
    // An edit gained (true) or lost (false) the focus: a window backend starts or stops text input.
    virtual void SetTextInput(bool /*on*/) {}
};
