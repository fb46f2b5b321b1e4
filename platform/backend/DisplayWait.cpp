#include "platform/backend/DisplayWait.h"

#ifdef _WIN32

bool WaitForDisplay(SDL_Window*, int) { return false; }

#else

#include <SDL_syswm.h>
#include <poll.h>

bool WaitForDisplay(SDL_Window* window, int ms)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return false;
    pollfd fd{ConnectionNumber(info.info.x11.display), POLLIN, 0};
    poll(&fd, 1, ms);
    return true;
#else
    (void)window;
    (void)ms;
    return false;
#endif
}

#endif
