/*
 * Maps SDL keys and modifier bits to the codes the event loop takes. A key is tried by its
 * character first, then by its position on the keyboard, so the order of the tests decides which
 * wins. Both functions keep no state and depend on their arguments alone.
 */
#include "platform/backend/SdlKeys.h"

int VirtualKeyOf(SDL_Keycode key, SDL_Scancode scancode)
{
    // Windows letter codes are the capital ASCII letters, whatever the shift state: SDLK_c gives
    // 'C', 67.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return vk::F1 + (key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_TAB: return vk::Tab;
    // Both Enter keys share a code, as do the left and right modifiers below, so callers cannot
    // tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::Return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT:
    case SDLK_RALT: return vk::Menu;
    case SDLK_PAUSE: return vk::Pause;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_PAGEUP: return vk::Prior;
    case SDLK_PAGEDOWN: return vk::Next;
    case SDLK_END: return vk::End;
    case SDLK_HOME: return vk::Home;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_INSERT: return vk::Insert;
    case SDLK_DELETE: return vk::Delete;
    // SDL numbers the keypad 1 to 9 and then 0, while the Windows codes start at 0, so one offset
    // would not fit all ten.
    case SDLK_KP_0: return vk::Numpad0;
    case SDLK_KP_1: return vk::Numpad0 + 1;
    case SDLK_KP_2: return vk::Numpad0 + 2;
    case SDLK_KP_3: return vk::Numpad0 + 3;
    case SDLK_KP_4: return vk::Numpad0 + 4;
    case SDLK_KP_5: return vk::Numpad0 + 5;
    case SDLK_KP_6: return vk::Numpad0 + 6;
    case SDLK_KP_7: return vk::Numpad0 + 7;
    case SDLK_KP_8: return vk::Numpad0 + 8;
    case SDLK_KP_9: return vk::Numpad0 + 9;
    case SDLK_KP_MULTIPLY: return vk::Multiply;
    case SDLK_KP_PLUS: return vk::Add;
    case SDLK_KP_MINUS: return vk::Subtract;
    case SDLK_KP_PERIOD: return vk::Decimal;
    case SDLK_KP_DIVIDE: return vk::Divide;
    // The punctuation keys of a US keyboard, by their Windows codes.
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: break;
    }
    // A layout whose key yields another character: the letter or digit at that place.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + (scancode - SDL_SCANCODE_A);
    // On a French layout the key typing é has no case above and sits at the place of 2, so it
    // gives '2'. Zero is tested separately because its scancode follows that of 9.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return '0';
    // SdlWindowBackend::translate drops key events with code 0.
    return 0;
}

// The KMOD masks cover the left and right keys alike; lock keys and other modifiers are ignored,
// so left Shift with Num Lock on gives just ssShift.
TShiftState ShiftOf(Uint16 mod)
{
    TShiftState s = 0;
    if (mod & KMOD_SHIFT)
        s |= ssShift;
    if (mod & KMOD_CTRL)
        s |= ssCtrl;
    if (mod & KMOD_ALT)
        s |= ssAlt;
    return s;
}
