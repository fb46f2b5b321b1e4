#pragma once
// What the X server itself says of an SDL window: its place on the screen, its size and whether
// it is shown. Kept apart from the platform's headers, whose names Xlib's collide with.

#include <SDL.h>

struct ServerGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool viewable = false;
};

// All zero for a window that is not on an X display.
ServerGeometry GeometryOf(SDL_Window* window);

// Replaces the X server's resources (the RESOURCE_MANAGER property of its root window, as xrdb
// leaves it); null removes them. False without an X display.
bool SetServerResources(const char* resources);
