/*
 * Asks an X window manager for the borders it will put around a window, then polls until the
 * answer appears as a property of that window. RequestFrameExtents first checks that the window is
 * on X11 and that a window manager announces itself, as otherwise the whole wait would be spent
 * for nothing. The caller's frame is written only on success, and a build without KWZ_X11 just
 * returns false.
 */
#include "platform/backend/XFrameExtents.h"

#ifdef KWZ_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include "platform/backend/SdlLibrary.h"
#include "platform/backend/XLibrary.h"
#endif

#ifdef KWZ_X11
namespace {

// The four CARDINALs of a window's _NET_FRAME_EXTENTS (left, right, top, bottom), when set.
bool ReadExtents(const XFunctions& x, Display* d, Window w, Atom property, FrameExtents& frame)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (x.XGetWindowProperty(d, w, property, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
        Success)
        return false;
    bool ok = type == XA_CARDINAL && format == 32 && count == 4 && data;
    if (ok) {
        // Xlib hands over format 32 items as C longs, even where a long has 64 bits, so a pointer
        // to 32-bit integers would misread them. Values 1, 2, 30, 4 give left 1, right 2, top 30,
        // bottom 4.
        const long* v = reinterpret_cast<const long*>(data);
        frame = {static_cast<int>(v[2]), static_cast<int>(v[0]), static_cast<int>(v[3]), static_cast<int>(v[1])};
    }
    if (data)
        x.XFree(data);
    return ok;
}

// A window manager that follows the desktop conventions has put its check window on the root.
bool WindowManagerRunning(const XFunctions& x, Display* d, Window root)
{
    // True looks the name up without creating it: None means no client has interned it, so there
    // is no check window to read.
    Atom check = x.XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool running =
        x.XGetWindowProperty(d, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && count == 1;
    if (data)
        x.XFree(data);
    return running;
}

} // namespace
#endif

bool RequestFrameExtents(SDL_Window* window, FrameExtents& frame, int ms)
{
#ifdef KWZ_X11
    const SdlFunctions& sdl = Sdl();
    SDL_SysWMinfo info;
    // SDL compares this version with its own to fill the struct, so it must be set before the
    // call.
    SDL_VERSION(&info.version);
    if (!window || !sdl.SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    const XFunctions& x = Xlib();
    Display* d = info.info.x11.display;
    Window w = info.info.x11.window;
    Window root = DefaultRootWindow(d);
    if (!WindowManagerRunning(x, d, root))
        return false;
    Atom extents = x.XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = x.XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    e.xclient.format = 32;
    x.XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    x.XFlush(d);
    // Looked at in short steps (the display's events stay queued for SDL).
    const Uint32 until = sdl.SDL_GetTicks() + static_cast<Uint32>(ms);
    for (;;) {
        // Read before the deadline is tested, so the property gets one look even when ms is 0.
        if (ReadExtents(x, d, w, extents, frame))
            return true;
        if (SDL_TICKS_PASSED(sdl.SDL_GetTicks(), until))
            return false;
        sdl.SDL_Delay(2);
    }
#else
    (void)window;
    (void)frame;
    (void)ms;
    return false;
#endif
}
