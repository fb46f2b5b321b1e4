#pragma once
// Waiting for the display without SDL's own blocking wait. On X11 that wait wakes itself with a
// message sent through a second connection to the display, to a window that this connection may
// destroy meanwhile, which Xlib treats as fatal; waiting on the display connection itself
// arms nothing of the kind.

#include <SDL.h>

// Blocks until the display connection of `window` has input or `ms` milliseconds passed
// (negative: without a limit), a signal came or the program was asked to end (Termination.h). False, at once, when the window's display is
// not one whose connection can be waited on (not X11): the caller waits otherwise.
bool WaitForDisplay(SDL_Window* window, int ms);
