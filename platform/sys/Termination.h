#pragma once
// A request from outside to end the program: SIGTERM (a service manager, a session ending,
// `kill`), SIGINT and SIGHUP (Ctrl+C in the terminal, the terminal closed); on Windows Ctrl+C,
// Ctrl+Break and the console window closed. The handler only notes it; the event loop's backends turn the note into a Quit event,
// so that whatever runs then ends in order (a training is broken off and its results kept)
// before the program exits. A second SIGTERM after the first is handled the same way on POSIX;
// on Windows the runtime puts the default action back after the first, so a second one ends
// the program at once.
//
// The note is the process's own, outside the application object: a signal handler may touch
// nothing else.

// Installs the handler. The window backend's library leaves a handler installed before it in
// place, so this comes first.
void CatchTerminationRequests();
// Whether a request came.
bool TerminationRequested();
// A descriptor that becomes readable when a request comes (POSIX, once the handler is installed;
// -1 otherwise), for a wait that blocks on descriptors: a signal delivered to another thread of
// the program would not interrupt it.
int TerminationWakeFd();
// Asks this program itself to end, as another program would (SIGTERM to itself).
void RequestTermination();
