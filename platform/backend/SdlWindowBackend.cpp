#include "platform/backend/SdlWindowBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/backend/DisplayDpi.h"
#include "platform/backend/DisplayWait.h"
#include "platform/backend/SdlKeys.h"
#include "platform/backend/SdlLibrary.h"
#include "platform/backend/XFrameExtents.h"
#include "platform/render/Surface.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Termination.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "platform/ui/Form.h"
#include "platform/sys/TimeUnits.h"

namespace {

BackendEvent Event(EventKind kind)
{
    BackendEvent e;
    e.kind = kind;
    return e;
}

TShiftState ButtonsHeld(Uint32 state)
{
    TShiftState s = 0;
    if (state & SDL_BUTTON_LMASK)
        s |= ssLeft;
    if (state & SDL_BUTTON_RMASK)
        s |= ssRight;
    if (state & SDL_BUTTON_MMASK)
        s |= ssMiddle;
    return s;
}

// The system cursor for a cursor value of the controls, as an index into the backend's cache;
// -1 hides the pointer.
int CursorIndex(int cursor)
{
    switch (cursor) {
    case -1: return -1;                       // crNone
    case -3: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case -4: return SDL_SYSTEM_CURSOR_IBEAM;
    case -6: return SDL_SYSTEM_CURSOR_SIZENESW;
    case -7: case -15: return SDL_SYSTEM_CURSOR_SIZENS;
    case -8: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case -9: case -14: return SDL_SYSTEM_CURSOR_SIZEWE;
    case -11: case -17: return SDL_SYSTEM_CURSOR_WAIT;
    case -13: case -18: return SDL_SYSTEM_CURSOR_NO;
    case -19: return SDL_SYSTEM_CURSOR_WAITARROW;
    case -21: return SDL_SYSTEM_CURSOR_HAND;
    case -22: return SDL_SYSTEM_CURSOR_SIZEALL;
    default: return SDL_SYSTEM_CURSOR_ARROW;  // crDefault, crArrow and the rest
    }
}

} // namespace

struct SdlWindowBackend::FormWindow {
    // The form, held weakly: a form destroyed while shown leaves its window to the next sweep.
    ComponentRef<TForm> form;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Uint32 id = 0;
    int textureWidth = 0, textureHeight = 0;
    bool maximised = false;
    // Shows the form's own frame and title bar, unframed by the window manager (a dialog over
    // the full-screen training).
    bool framesItself = false;
    // A window of the form's own size: the window it opened over (its id, 0 for none), and
    // whether it has been placed with the frame the window manager gave it (which a window
    // manager may tell only after the window is shown).
    Uint32 over = 0;
    bool framed = false;
};

// A bordered form opening over a full-screen window on X: see open().
bool SdlWindowBackend::OverFullScreen(const TForm& form, const FormWindow* over) const
{
    const char* driver = sdl_.SDL_GetCurrentVideoDriver();
    return form.GetBorderStyle() != bsNone && over && over->maximised && driver && std::strcmp(driver, "x11") == 0;
}

SdlWindowBackend::SdlWindowBackend() : sdl_(Sdl())
{
    // The program's own main started it (no SDL_main on Windows).
    sdl_.SDL_SetMainReady();
    // The program decides what closing its last window means (the settings window's close is
    // "Zakończ"), and a full-screen training stays up when a dialog or another program takes
    // the focus.
    sdl_.SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    sdl_.SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    sdl_.SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (sdl_.SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Exception(Utf8ToAnsi(std::string("No display for the window: ") + sdl_.SDL_GetError()));
    if (sdl_.SDL_GetNumVideoDisplays() < 1) {
        std::string why = sdl_.SDL_GetError();
        sdl_.SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Exception(Utf8ToAnsi("No display for the window: " + why));
    }
    sdl_.SDL_GetDisplayBounds(0, &bounds_);
    if (sdl_.SDL_GetDisplayUsableBounds(0, &usable_) != 0 || usable_.w <= 0 || usable_.h <= 0)
        usable_ = bounds_;
    ppi_ = DisplayPixelsPerInch(0);
    // Typed text is wanted only while an edit has the focus.
    sdl_.SDL_StopTextInput();
}

SdlWindowBackend::~SdlWindowBackend()
{
    while (!windows_.empty())
        close(windows_.back().get());
    for (SDL_Cursor* c : cursors_)
        if (c)
            sdl_.SDL_FreeCursor(c);
    sdl_.SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindowBackend::FormWindow* SdlWindowBackend::find(const TForm& form) const
{
    for (const auto& w : windows_)
        if (w->form.get() == &form)
            return w.get();
    return nullptr;
}

void SdlWindowBackend::sweep()
{
    for (std::size_t i = windows_.size(); i-- > 0;)
        if (i < windows_.size() && !windows_[i]->form.get())
            close(windows_[i].get());
}

SdlWindowBackend::FormWindow* SdlWindowBackend::findId(Uint32 windowId) const
{
    for (const auto& w : windows_)
        if (w->id == windowId)
            return w.get();
    return nullptr;
}

SDL_Window* SdlWindowBackend::WindowOf(const TForm& form) const
{
    FormWindow* w = find(form);
    return w ? w->window : nullptr;
}

int SdlWindowBackend::currentDisplay() const
{
    if (!windows_.empty()) {
        int d = sdl_.SDL_GetWindowDisplayIndex(windows_.back()->window);
        if (d >= 0)
            return d;
    }
    return 0;
}

WindowSize SdlWindowBackend::ShowForm(TForm& form)
{
    const bool maximised = form.GetWindowState() == wsMaximized;
    FormWindow* w = find(form);
    if (w && w->maximised != maximised) {
        // Between full screen and a window of its own size: a new window, placed as such.
        close(w);
        w = nullptr;
    }
    if (w)
        sdl_.SDL_SetWindowTitle(w->window, AnsiToUtf8(form.GetText()).c_str());
    // A window of the form's own size opens with its first frame: a form maximised in its
    // OnShow (the training) never flashes up at its designed size first.
    if (!maximised)
        return {};
    if (!w && !(w = open(form, true)))
        return {};
    WindowSize size;
    if (sdl_.SDL_GetRendererOutputSize(w->renderer, &size.width, &size.height) != 0)
        sdl_.SDL_GetWindowSize(w->window, &size.width, &size.height);
    return size;
}

SdlWindowBackend::FormWindow* SdlWindowBackend::open(TForm& form, bool maximised)
{
    const int display = currentDisplay();
    SDL_Rect displayBounds = bounds_;
    sdl_.SDL_GetDisplayBounds(display, &displayBounds);
    FormWindow* owner = windows_.empty() ? nullptr : windows_.back().get();
    auto w = std::make_unique<FormWindow>();
    w->form = &form;
    w->maximised = maximised;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int x, y, width, height;
    if (maximised) {
        // Borderless at the display's bounds: what a bare X session (no window manager) shows
        // as full screen; a window manager is asked for full screen as well.
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP;
        x = displayBounds.x;
        y = displayBounds.y;
        width = displayBounds.w;
        height = displayBounds.h;
    } else {
        // Over the full-screen training a dialog is a window the window manager leaves alone:
        // the training keeps the focus and the top of the stack, so that no panel of the desktop
        // rises over it while the dialog is open (keys reach the dialog all the same: the event
        // loop gives them to the modal form). It shows its own frame and title bar. (X window
        // managers only: Windows keeps its taskbar below a full-screen window's own dialogs.)
        w->framesItself = OverFullScreen(form, owner);
        if (w->framesItself)
            flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS;
        else if (form.GetBorderStyle() == bsNone)
            flags |= SDL_WINDOW_BORDERLESS;
        width = std::max(1, w->framesItself ? form.GetWidth() : form.GetClientWidth());
        height = std::max(1, w->framesItself ? form.GetHeight() : form.GetClientHeight());
        // Placed as if it had no frame, until the window manager tells the frame it gives it
        // (before the window is shown, or once it has framed it).
        SDL_Point at = placement(display, width, height, owner, {});
        x = at.x;
        y = at.y;
    }
    w->window = sdl_.SDL_CreateWindow(AnsiToUtf8(form.GetText()).c_str(), x, y, width, height, flags);
    if (w->window)
        w->renderer = sdl_.SDL_CreateRenderer(w->window, -1, 0);
    if (!w->renderer) {
        // Said once; the form then goes without a window (no frame or input reaches it).
        if (!openFailed_)
            std::fprintf(stderr, "orvanta: cannot open a window: %s\n", sdl_.SDL_GetError());
        openFailed_ = true;
        if (w->window)
            sdl_.SDL_DestroyWindow(w->window);
        return nullptr;
    }
    w->id = sdl_.SDL_GetWindowID(w->window);
    w->over = owner ? owner->id : 0;
    // A modal window stays above the one it is modal for: a dialog above its owner, the
    // training above the settings window (the window manager's window switching included).
    if (owner && form.Modal() && !w->framesItself)
        sdl_.SDL_SetWindowModalFor(w->window, owner->window);
    windows_.push_back(std::move(w));
    FormWindow& shown = *windows_.back();
    if (!maximised && !shown.framesItself)
        placeBeforeShown(shown, display, owner);
    sdl_.SDL_ShowWindow(shown.window);
    if (!shown.framesItself)
        sdl_.SDL_RaiseWindow(shown.window);
    if (maximised)
        settle(shown);
    else
        placeWithFrame(shown);
    return &shown;
}

bool SdlWindowBackend::FramesItself(const TForm& form) const
{
    if (FormWindow* w = find(form))
        return w->framesItself;
    // Not open yet: as it will open (over the window on top).
    const FormWindow* top = windows_.empty() ? nullptr : windows_.back().get();
    return form.GetWindowState() != wsMaximized && top && top->form.get() != &form && OverFullScreen(form, top);
}

SDL_Point SdlWindowBackend::placement(int display, int width, int height, const FormWindow* over, Frame frame) const
{
    SDL_Rect usable = usable_;
    if (sdl_.SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        sdl_.SDL_GetDisplayBounds(display, &usable);
    // The window with its frame centred on the window below, or on the usable bounds.
    SDL_Rect centre = usable;
    if (over && over->window) {
        sdl_.SDL_GetWindowPosition(over->window, &centre.x, &centre.y);
        sdl_.SDL_GetWindowSize(over->window, &centre.w, &centre.h);
    }
    int x = centre.x + (centre.w - (width + frame.left + frame.right)) / 2 + frame.left;
    int y = centre.y + (centre.h - (height + frame.top + frame.bottom)) / 2 + frame.top;
    // Then the frame inside the usable bounds: moved in from the right and the bottom, then
    // from the left and the top. Where the frame does not fit but the client area does, the
    // frame gives way (its title bar runs off the top): the window's controls stay in reach.
    // A client area too large for the bounds keeps its top-left corner in them.
    x = std::min(x, usable.x + usable.w - width - frame.right);
    y = std::min(y, usable.y + usable.h - height - frame.bottom);
    x = std::max(x, usable.x + frame.left);
    y = std::max(y, usable.y + frame.top);
    x = std::max(std::min(x, usable.x + usable.w - width), usable.x);
    y = std::max(std::min(y, usable.y + usable.h - height), usable.y);
    return {x, y};
}

void SdlWindowBackend::placeBeforeShown(FormWindow& w, int display, const FormWindow* over)
{
    // A window manager tells the frame it will give (within half a second, or the window is
    // placed again once framed). It puts the frame's corner where the window is asked to be.
    FrameExtents e;
    if (!RequestFrameExtents(w.window, e, 500))
        return;
    int width = 0, height = 0;
    sdl_.SDL_GetWindowSize(w.window, &width, &height);
    SDL_Point at = placement(display, width, height, over, {e.top, e.left, e.bottom, e.right});
    sdl_.SDL_SetWindowPosition(w.window, at.x - e.left, at.y - e.top);
}

void SdlWindowBackend::placeWithFrame(FormWindow& w)
{
    Frame frame;
    if (w.maximised || w.framed ||
        sdl_.SDL_GetWindowBordersSize(w.window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0))
        return;
    w.framed = true;
    int width = 0, height = 0, x = 0, y = 0;
    sdl_.SDL_GetWindowSize(w.window, &width, &height);
    sdl_.SDL_GetWindowPosition(w.window, &x, &y);
    int display = sdl_.SDL_GetWindowDisplayIndex(w.window);
    SDL_Point at = placement(display < 0 ? 0 : display, width, height, findId(w.over), frame);
    if (at.x != x || at.y != y)
        sdl_.SDL_SetWindowPosition(w.window, at.x, at.y);
}

void SdlWindowBackend::settle(FormWindow& w)
{
    const Uint32 until = sdl_.SDL_GetTicks() + 1000;
    for (;;) {
        sdl_.SDL_PumpEvents();
        SDL_Event e;
        bool drawn = false;
        while (sdl_.SDL_PollEvent(&e)) {
            pending_.push_back(e);
            if (e.type == SDL_WINDOWEVENT && e.window.windowID == w.id &&
                (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN))
                drawn = true;
        }
        if (drawn || SDL_TICKS_PASSED(sdl_.SDL_GetTicks(), until))
            return;
        sdl_.SDL_Delay(2);
    }
}

void SdlWindowBackend::close(FormWindow* w)
{
    auto it = std::find_if(windows_.begin(), windows_.end(), [w](const auto& p) { return p.get() == w; });
    if (it == windows_.end())
        return;
    std::unique_ptr<FormWindow> gone = std::move(*it);
    windows_.erase(it);
    if (gone->texture)
        sdl_.SDL_DestroyTexture(gone->texture);
    sdl_.SDL_DestroyRenderer(gone->renderer);
    sdl_.SDL_DestroyWindow(gone->window);
    // Whatever the display still sends about the window is of no use now.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [id = gone->id](const SDL_Event& e) {
                                      return e.type == SDL_WINDOWEVENT && e.window.windowID == id;
                                  }),
                   pending_.end());
    // The window below takes the focus back (a window manager is asked; without one the X
    // server is told directly).
    if (!windows_.empty()) {
        sdl_.SDL_RaiseWindow(windows_.back()->window);
        sdl_.SDL_SetWindowInputFocus(windows_.back()->window);
    }
}

void SdlWindowBackend::HideForm(TForm& form)
{
    if (FormWindow* w = find(form))
        close(w);
}

BackendEvent SdlWindowBackend::NextEvent(double deadline)
{
    sweep();
    for (;;) {
        // The program asked to end from outside ends it as the window system's quit does.
        if (TerminationRequested())
            return Event(EventKind::Quit);
        SDL_Event e;
        bool got = false;
        if (!pending_.empty()) {
            e = pending_.front();
            pending_.pop_front();
            got = true;
        } else {
            got = sdl_.SDL_PollEvent(&e) != 0;
        }
        if (!got) {
            const bool forever = std::isinf(deadline);
            const double ms = forever ? 0 : (deadline - Now()) * kMillisecondsPerDay;
            if (!forever && ms <= 0)
                return {};
            // Blocks until the display has input or the deadline comes. On X11 the wait is on
            // the display connection itself: SDL's blocking wait there wakes itself through a
            // second connection, whose message can reach a window this connection has just
            // destroyed, which Xlib treats as fatal (seen as a crash right after a dialog
            // closed). Elsewhere SDL's wait has no such message and is used.
            int wait = forever ? -1 : static_cast<int>(std::ceil(std::min(ms, kMaxWaitMs)));
#ifdef _WIN32
            // A request to end comes from the console's own thread, which no wait here sees:
            // looked for at least once a second.
            if (wait < 0)
                wait = static_cast<int>(kMaxWaitMs);
#endif
            // While an edit takes typed text, an input method may deliver it on a connection
            // of its own (D-Bus), which no wait here sees: looked for at least this often in
            // the seconds after a key (what it delivers follows a key); an idle edit waits.
            if (textInput_ && static_cast<std::int64_t>(sdl_.SDL_GetTicks64()) - keyTicks_ < kTextInputAfterKeyMs &&
                (wait < 0 || wait > kTextInputWaitMs))
                wait = kTextInputWaitMs;
            // What the display library has read off the connection meanwhile (presenting a frame
            // reads its replies, and the events with them) is on no connection any more: it is
            // taken in first, and only an empty queue waits.
            sdl_.SDL_PumpEvents();
            if (sdl_.SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
                continue;
            SDL_Window* any = windows_.empty() ? nullptr : windows_.back()->window;
            if (WaitForDisplay(any, wait))
                continue;
            if (any) {
                got = sdl_.SDL_WaitEventTimeout(&e, wait) != 0;
            } else {
                // No window, so no input but a quit: looked for now and then.
                sdl_.SDL_Delay(static_cast<Uint32>(forever ? kMaxWaitMs : wait));
                continue;
            }
            if (!got)
                continue;
        }
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT || e.type == SDL_TEXTEDITING)
            keyTicks_ = static_cast<std::int64_t>(sdl_.SDL_GetTicks64());
        BackendEvent event = translate(e);
        if (event.kind != EventKind::None)
            return event;
    }
}

BackendEvent SdlWindowBackend::translate(const SDL_Event& e)
{
    // A point in a window (window units) as the form's screen point (frame pixels).
    auto place = [this](BackendEvent& m, Uint32 windowId, int x, int y) {
        FormWindow* w = findId(windowId);
        TForm* form = w ? w->form.get() : nullptr;
        if (!form)
            return false;
        int ww = 0, wh = 0;
        sdl_.SDL_GetWindowSize(w->window, &ww, &wh);
        if (ww > 0 && wh > 0 && w->textureWidth > 0 && w->textureHeight > 0) {
            x = static_cast<int>(static_cast<long long>(x) * w->textureWidth / ww);
            y = static_cast<int>(static_cast<long long>(y) * w->textureHeight / wh);
        }
        TPoint p = w->framesItself ? TPoint{form->GetLeft() + x, form->GetTop() + y} : form->ClientToScreen({x, y});
        m.x = p.x;
        m.y = p.y;
        m.form = form;
        return true;
    };
    switch (e.type) {
    case SDL_QUIT:
        return Event(EventKind::Quit);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        BackendEvent k = Event(e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp);
        k.key = VirtualKeyOf(e.key.keysym.sym, e.key.keysym.scancode);
        k.shift = ShiftOf(e.key.keysym.mod);
        return k.key ? k : BackendEvent{};
    }
    case SDL_TEXTINPUT: {
        BackendEvent t = Event(EventKind::TextInput);
        t.text = TypedToAnsi(e.text.text, t.lost);
        return t.text.IsEmpty() && t.lost == 0 ? BackendEvent{} : t;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT &&
            e.button.button != SDL_BUTTON_MIDDLE)
            return {};
        BackendEvent m = Event(e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp);
        if (!place(m, e.button.windowID, e.button.x, e.button.y))
            return {};
        m.button = e.button.button == SDL_BUTTON_LEFT ? mbLeft : e.button.button == SDL_BUTTON_RIGHT ? mbRight : mbMiddle;
        m.shift = ShiftOf(static_cast<Uint16>(sdl_.SDL_GetModState())) | ButtonsHeld(sdl_.SDL_GetMouseState(nullptr, nullptr));
        return m;
    }
    case SDL_MOUSEMOTION: {
        BackendEvent m = Event(EventKind::MouseMove);
        if (!place(m, e.motion.windowID, e.motion.x, e.motion.y))
            return {};
        m.shift = ShiftOf(static_cast<Uint16>(sdl_.SDL_GetModState())) | ButtonsHeld(e.motion.state);
        return m;
    }
    case SDL_WINDOWEVENT: {
        FormWindow* w = findId(e.window.windowID);
        if (!w || !w->form.get())
            return {};
        placeWithFrame(*w);
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The window's size in frame pixels, as the display has made it.
            BackendEvent r = Event(EventKind::Resize);
            if (sdl_.SDL_GetRendererOutputSize(w->renderer, &r.width, &r.height) != 0 || r.width <= 0 || r.height <= 0)
                return {};
            r.form = w->form.get();
            // A window of a form's own size follows the form; only a full-screen form takes
            // the window's size (a window manager's resize of the other kind is undone by the
            // next frame).
            return w->maximised ? r : BackendEvent{};
        }
        case SDL_WINDOWEVENT_EXPOSED:
            redraw(*w);
            return {};
        case SDL_WINDOWEVENT_CLOSE: {
            BackendEvent c = Event(EventKind::Close);
            c.form = w->form.get();
            return c;
        }
        default:
            return {};
        }
    }
    default:
        return {};
    }
}

void SdlWindowBackend::PresentForm(TForm& form, const raster::Surface& frame)
{
    if (frame.empty())
        return;
    sweep();
    FormWindow* w = find(form);
    if (!w) {
        if (!form.GetVisible())
            return;
        if (!(w = open(form, form.GetWindowState() == wsMaximized)))
            return;
    }
    if (!w->maximised) {
        int ww = 0, wh = 0;
        sdl_.SDL_GetWindowSize(w->window, &ww, &wh);
        if (ww != frame.width() || wh != frame.height())
            sdl_.SDL_SetWindowSize(w->window, frame.width(), frame.height());
    }
    if (!w->texture || w->textureWidth != frame.width() || w->textureHeight != frame.height()) {
        if (w->texture)
            sdl_.SDL_DestroyTexture(w->texture);
        w->texture = sdl_.SDL_CreateTexture(w->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                       frame.width(), frame.height());
        w->textureWidth = w->texture ? frame.width() : 0;
        w->textureHeight = w->texture ? frame.height() : 0;
        if (!w->texture)
            return;
        sdl_.SDL_SetTextureBlendMode(w->texture, SDL_BLENDMODE_NONE);
    }
    sdl_.SDL_UpdateTexture(w->texture, nullptr, frame.bytes(), frame.pitch());
    redraw(*w);
}

void SdlWindowBackend::redraw(FormWindow& w)
{
    sdl_.SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    sdl_.SDL_RenderClear(w.renderer);
    if (w.texture) {
        // One frame pixel for one window pixel, at the window's top-left.
        SDL_Rect to{0, 0, w.textureWidth, w.textureHeight};
        sdl_.SDL_RenderCopy(w.renderer, w.texture, nullptr, &to);
    }
    sdl_.SDL_RenderPresent(w.renderer);
}

bool SdlWindowBackend::ReadWindow(const TForm& form, raster::Surface& out)
{
    FormWindow* w = find(form);
    int width = 0, height = 0;
    if (!w || sdl_.SDL_GetRendererOutputSize(w->renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return false;
    sdl_.SDL_SetRenderDrawColor(w->renderer, 0, 0, 0, 255);
    sdl_.SDL_RenderClear(w->renderer);
    if (w->texture) {
        SDL_Rect to{0, 0, w->textureWidth, w->textureHeight};
        sdl_.SDL_RenderCopy(w->renderer, w->texture, nullptr, &to);
    }
    out.resize(width, height);
    bool ok = sdl_.SDL_RenderReadPixels(w->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.bytes(), out.pitch()) == 0;
    sdl_.SDL_RenderPresent(w->renderer);
    return ok;
}

void SdlWindowBackend::SetCursor(int cursor)
{
    int index = CursorIndex(cursor);
    if (index < 0) {
        sdl_.SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    sdl_.SDL_ShowCursor(SDL_ENABLE);
    if (!cursors_[index])
        cursors_[index] = sdl_.SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(index));
    if (cursors_[index])
        sdl_.SDL_SetCursor(cursors_[index]);
}

void SdlWindowBackend::SetTextInput(bool on)
{
    textInput_ = on;
    if (on)
        sdl_.SDL_StartTextInput();
    else
        sdl_.SDL_StopTextInput();
}
