#pragma once
// Translation of SDL2 keyboard input into what the event loop expects: Windows virtual-key
// codes and the held modifiers (typed text: TypedToAnsi of platform/text/Cp1250.h).

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include "platform/ui/Backend.h"

// The virtual-key code of a key, or 0 for keys the system has no code for. Letters and digits
// go by the key's character where it is one, and by its place on the keyboard otherwise (the
// Polish letters with diacritics arrive as typed text, not as key codes).
int VirtualKeyOf(SDL_Keycode key, SDL_Scancode scancode);

// The modifiers of an SDL modifier state.
TShiftState ShiftOf(Uint16 mod);

