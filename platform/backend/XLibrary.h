#pragma once
// The Xlib functions the window backend calls itself (the display's pixels per inch, the frame
// a window manager gives), as one table: libX11 is loaded when the window backend first asks
// the X server something, not with the program (X only; see SdlLibrary.h for why).
//
// Xlib's macros (DefaultScreen, DisplayWidth, ConnectionNumber ...) stay macros.

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#define KWZ_X_FUNCTIONS(X) \
    X(XCloseDisplay) \
    X(XFlush) \
    X(XFree) \
    X(XGetWindowProperty) \
    X(XInternAtom) \
    X(XOpenDisplay) \
    X(XResourceManagerString) \
    X(XSendEvent) \
    X(XrmDestroyDatabase) \
    X(XrmGetResource) \
    X(XrmGetStringDatabase) \
    X(XrmInitialize)

struct XFunctions {
#define KWZ_X_MEMBER(name) decltype(&::name) name = nullptr;
    KWZ_X_FUNCTIONS(KWZ_X_MEMBER)
#undef KWZ_X_MEMBER
};

// The table, the library loaded at the first call. Raises Exception ("cannot load libX11.so.6:
// <why>", "libX11.so.6 has no <function>") when it cannot be loaded, at that call and every
// later one; the library is never unloaded.
const XFunctions& Xlib();
