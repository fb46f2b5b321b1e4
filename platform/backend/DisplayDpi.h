#pragma once
// The pixels per inch of the display the windows open on, from what the system says of it.
//
// On X the server's own word comes first: the Xft.dpi resource (what the desktop's settings
// scale every program's text by), then SDL's look at the monitor, then the screen's size in
// pixels over its size in millimetres. Elsewhere SDL's answer alone. A display that says
// nothing usable, or fewer than 96, is taken as 96: the size everything is designed at, so that
// texts are never drawn smaller than on a common screen (the patients may read poorly).

// SDL's video subsystem must be up; `display` is SDL's index of the display.
int DisplayPixelsPerInch(int display);

// What the X server of $DISPLAY says, 0 where it says nothing (or there is no X server): the
// Xft.dpi resource; the default screen's horizontal pixels per inch from its physical size.
double XftDpi();
double XScreenDpi();
