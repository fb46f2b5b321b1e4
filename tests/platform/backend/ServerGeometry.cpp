/*
 * Reads an SDL window's place, size and map state straight from the X server, and replaces or
 * removes the root window's resource string over a short-lived connection of its own.
 */
#include "ServerGeometry.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

ServerGeometry GeometryOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    ServerGeometry g;
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return g;
    Display* d = info.info.x11.display;
    XSync(d, False);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, info.info.x11.window, &a))
        return g;
    Window child;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame, so the window's own origin is translated to the root.
    XTranslateCoordinates(d, info.info.x11.window, a.root, 0, 0, &g.x, &g.y, &child);
    g.width = a.width;
    g.height = a.height;
    g.viewable = a.map_state == IsViewable;
    return g;
}

bool SetServerResources(const char* resources)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    Window root = DefaultRootWindow(d);
    Atom property = XInternAtom(d, "RESOURCE_MANAGER", False);
    if (resources)
        XChangeProperty(d, root, property, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources), static_cast<int>(std::strlen(resources)));
    else
        XDeleteProperty(d, root, property);
    XSync(d, False);
    XCloseDisplay(d);
    return true;
}
