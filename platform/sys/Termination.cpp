#include "platform/sys/Termination.h"

#include <csignal>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
volatile std::sig_atomic_t gRequested = 0;
#ifndef _WIN32
// The pipe whose read end a wait watches besides the display: the handler writes a byte, so the
// wait ends whichever of the program's threads the signal was delivered to.
int gWake[2] = {-1, -1};
#endif
} // namespace

extern "C" {
static void NoteTermination(int);

#ifdef _WIN32
// The console's events come on a thread of their own. Ctrl+C and Ctrl+Break are noted like
// SIGTERM. When the console window is closed (or the session ends) the system ends the program
// as soon as the handler returns, or after about five seconds: the handler keeps it waiting
// that long, so that the training closes in order and the program exits by itself first.
static BOOL WINAPI NoteConsoleEvent(DWORD type)
{
    NoteTermination(SIGTERM);
    if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
        Sleep(4500);
    return TRUE;
}
#endif

static void NoteTermination(int)
{
    gRequested = 1;
#ifndef _WIN32
    if (gWake[1] >= 0) {
        char byte = 1;
        // Async-signal-safe; a full pipe already wakes the wait.
        [[maybe_unused]] ssize_t n = write(gWake[1], &byte, 1);
    }
#endif
}
}

void CatchTerminationRequests()
{
#ifndef _WIN32
    if (gWake[0] < 0 && pipe(gWake) == 0)
        for (int fd : gWake) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
#endif
    std::signal(SIGTERM, NoteTermination);
#ifdef _WIN32
    SetConsoleCtrlHandler(NoteConsoleEvent, TRUE);
#else
    // Ctrl+C in the terminal the program was started from, and the terminal closed.
    std::signal(SIGINT, NoteTermination);
    std::signal(SIGHUP, NoteTermination);
#endif
}

bool TerminationRequested() { return gRequested != 0; }

int TerminationWakeFd()
{
#ifndef _WIN32
    return gWake[0];
#else
    return -1;
#endif
}

void RequestTermination() { std::raise(SIGTERM); }
