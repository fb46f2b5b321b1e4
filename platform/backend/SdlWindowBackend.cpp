#include "platform/backend/SdlWindowBackend.h"

#include <cmath>
#include <limits>

#include "platform/backend/SdlKeys.h"
#include "platform/render/Surface.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"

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

SdlWindowBackend::SdlWindowBackend(const AnsiString& title, int width, int height)
    : width_(width > 0 ? width : kDefaultWidth), height_(height > 0 ? height : kDefaultHeight)
{
    // The program's own main started it (no SDL_main on Windows).
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Exception(Utf8ToAnsi(std::string("No display for the window: ") + SDL_GetError()));
    window_ = SDL_CreateWindow(AnsiToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                               height_, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (window_)
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        std::string why = SDL_GetError();
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Exception(Utf8ToAnsi("Cannot open the window: " + why));
    }
    SDL_GetWindowSize(window_, &width_, &height_);
    // Typed text is wanted only while an edit has the focus.
    SDL_StopTextInput();
}

SdlWindowBackend::~SdlWindowBackend()
{
    for (SDL_Cursor* c : cursors_)
        if (c)
            SDL_FreeCursor(c);
    if (texture_)
        SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BackendEvent SdlWindowBackend::NextEvent(double deadline)
{
    for (;;) {
        SDL_Event e;
        int got;
        if (std::isinf(deadline)) {
            got = SDL_WaitEvent(&e);
        } else {
            double ms = (deadline - clock_.Now()) * 86400000.0;
            if (ms <= 0) {
                got = SDL_PollEvent(&e);
                if (!got)
                    return {};
            } else {
                got = SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(std::min(ms, 1e9))));
            }
        }
        if (!got) {
            if (!std::isinf(deadline) && clock_.Now() >= deadline)
                return {};
            continue;
        }
        BackendEvent event = translate(e);
        if (event.kind != EventKind::None)
            return event;
    }
}

BackendEvent SdlWindowBackend::translate(const SDL_Event& e)
{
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
        t.text = TypedText(e.text.text);
        return t.text.IsEmpty() ? BackendEvent{} : t;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT &&
            e.button.button != SDL_BUTTON_MIDDLE)
            return {};
        BackendEvent m = Event(e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp);
        m.x = e.button.x;
        m.y = e.button.y;
        m.button = e.button.button == SDL_BUTTON_LEFT ? mbLeft : e.button.button == SDL_BUTTON_RIGHT ? mbRight : mbMiddle;
        m.shift = ShiftOf(static_cast<Uint16>(SDL_GetModState())) | ButtonsHeld(SDL_GetMouseState(nullptr, nullptr));
        return m;
    }
    case SDL_MOUSEMOTION: {
        BackendEvent m = Event(EventKind::MouseMove);
        m.x = e.motion.x;
        m.y = e.motion.y;
        m.shift = ShiftOf(static_cast<Uint16>(SDL_GetModState())) | ButtonsHeld(e.motion.state);
        return m;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (e.window.data1 > 0 && e.window.data2 > 0 &&
                (e.window.data1 != width_ || e.window.data2 != height_)) {
                width_ = e.window.data1;
                height_ = e.window.data2;
                BackendEvent r = Event(EventKind::Resize);
                r.width = width_;
                r.height = height_;
                return r;
            }
            return {};
        case SDL_WINDOWEVENT_EXPOSED:
            redraw();
            return {};
        case SDL_WINDOWEVENT_CLOSE:
            return Event(EventKind::Quit);
        default:
            return {};
        }
    default:
        return {};
    }
}

void SdlWindowBackend::Present(const raster::Surface& frame)
{
    if (frame.empty())
        return;
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_)
            SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = texture_ ? frame.width() : 0;
        textureHeight_ = texture_ ? frame.height() : 0;
        if (!texture_)
            return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(texture_, nullptr, frame.bytes(), frame.pitch());
    redraw();
}

void SdlWindowBackend::redraw()
{
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
        SDL_Rect to{0, 0, textureWidth_, textureHeight_};
        SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    }
    SDL_RenderPresent(renderer_);
}

bool SdlWindowBackend::ReadScreen(raster::Surface& out)
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
        SDL_Rect to{0, 0, textureWidth_, textureHeight_};
        SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    }
    out.resize(w, h);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.bytes(), out.pitch()) == 0;
    SDL_RenderPresent(renderer_);
    return ok;
}

void SdlWindowBackend::SetFullScreen(bool on)
{
    if (on == fullScreen_)
        return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullScreen_ = on;
}

void SdlWindowBackend::SetCursor(int cursor)
{
    int index = CursorIndex(cursor);
    if (index < 0) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    if (!cursors_[index])
        cursors_[index] = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(index));
    if (cursors_[index])
        SDL_SetCursor(cursors_[index]);
}

void SdlWindowBackend::SetTextInput(bool on)
{
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlWindowBackend::SetTitle(const AnsiString& title) { SDL_SetWindowTitle(window_, AnsiToUtf8(title).c_str()); }
