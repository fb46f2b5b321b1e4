#include "platform/backend/DisplayDpi.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/backend/SdlLibrary.h"
#ifdef KWZ_X11
#include "platform/backend/XLibrary.h"
#endif

namespace {

constexpr int kDesignPpi = 96;
constexpr double kMostPpi = 600;   // beyond it a figure is taken for a fault of the display's

bool Usable(double dpi) { return dpi > 0 && dpi <= kMostPpi; }

#ifdef KWZ_X11
// A connection of our own, opened for one question: SDL's is not at hand before a window exists.
struct XConnection {
    const XFunctions& x = Xlib();
    Display* display = x.XOpenDisplay(nullptr);
    ~XConnection()
    {
        if (display)
            x.XCloseDisplay(display);
    }
};

// The X server is asked only when SDL itself talks to one.
bool OnX11()
{
    const char* driver = Sdl().SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0;
}
#endif

} // namespace

double XftDpi()
{
#ifdef KWZ_X11
    XConnection c;
    const XFunctions& x = c.x;
    if (!c.display)
        return 0;
    const char* resources = x.XResourceManagerString(c.display);
    if (!resources)
        return 0;
    x.XrmInitialize();
    XrmDatabase db = x.XrmGetStringDatabase(resources);
    double dpi = 0;
    char* type = nullptr;
    XrmValue value{};
    if (db && x.XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        char* end = nullptr;
        dpi = std::strtod(value.addr, &end);
        if (end == value.addr || !Usable(dpi))
            dpi = 0;
    }
    if (db)
        x.XrmDestroyDatabase(db);
    return dpi;
#else
    return 0;
#endif
}

double XScreenDpi()
{
#ifdef KWZ_X11
    XConnection c;
    if (!c.display)
        return 0;
    int screen = DefaultScreen(c.display);
    int mm = DisplayWidthMM(c.display, screen);
    if (mm <= 0)
        return 0;
    double dpi = DisplayWidth(c.display, screen) * 25.4 / mm;
    return Usable(dpi) ? dpi : 0;
#else
    return 0;
#endif
}

int DisplayPixelsPerInch(int display)
{
    double dpi = 0;
#ifdef KWZ_X11
    if (OnX11())
        dpi = XftDpi();
#endif
    float sdl = 0;
    if (dpi == 0 && Sdl().SDL_GetDisplayDPI(display, nullptr, &sdl, nullptr) == 0 && Usable(sdl))
        dpi = sdl;
#ifdef KWZ_X11
    if (dpi == 0 && OnX11())
        dpi = XScreenDpi();
#endif
    const int ppi = static_cast<int>(std::lround(dpi));
    return ppi > kDesignPpi ? ppi : kDesignPpi;
}
