#pragma once
// The frame an X window manager will put around a window, asked before the window is shown, so
// that the window opens where it belongs instead of moving once it is framed.

#include <SDL.h>

struct FrameExtents {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Asks the window manager for the frame of a window not shown yet and waits for the answer at
// most `ms` milliseconds. False when there is no window manager, it does not answer, or the
// window is not on X.
bool RequestFrameExtents(SDL_Window* window, FrameExtents& frame, int ms);
