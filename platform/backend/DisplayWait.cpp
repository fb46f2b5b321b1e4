/*
 * Sleeps in poll on the window's X11 connection and the termination descriptor together, and
 * returns false at once where there is no such connection.
 */
#include "platform/backend/DisplayWait.h"

#ifdef _WIN32

bool WaitForDisplay(SDL_Window*, int) { return false; }

#else

#include <SDL_syswm.h>
#include <poll.h>

#include "platform/backend/SdlLibrary.h"
#include "platform/sys/Termination.h"

bool WaitForDisplay(SDL_Window* window, int ms)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!window || !Sdl().SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !info.info.x11.display)
        return false;
    pollfd fds[2] = {{ConnectionNumber(info.info.x11.display), POLLIN, 0}, {TerminationWakeFd(), POLLIN, 0}};
    // A negative wake descriptor is left out. Input, timeout and signal all return true, so the
    // caller must look for itself what happened.
    poll(fds, fds[1].fd >= 0 ? 2 : 1, ms);
    return true;
#else
    (void)window;
    (void)ms;
    return false;
#endif
}

#endif
