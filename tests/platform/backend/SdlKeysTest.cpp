/*
 * Checks how SDL key events turn into Windows virtual key codes and shift states. The character a
 * key gives comes first; the physical key decides for a character such as "ą", and a key with no
 * code gives 0.
 */
#include "platform/backend/SdlKeys.h"

#include <gtest/gtest.h>

#include "platform/text/Cp1250.h"

namespace {

TEST(SdlKeys, VirtualKeyCodes)
{
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scancode;
        int expected;
    } cases[] = {
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {SDLK_y, SDL_SCANCODE_Z, 'Y'},    // a German layout: the key gives its character
        {SDLK_7, SDL_SCANCODE_7, '7'},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
        {SDLK_KP_3, SDL_SCANCODE_KP_3, 99},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {0x105, SDL_SCANCODE_A, 'A'},    // "ą" on a layout that has it at the A key
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
    };
    // The keycode is printed on failure, since the loop hides which row was wrong.
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.key, c.scancode), c.expected) << c.key;
}

TEST(SdlKeys, Modifiers)
{
    // Left and right modifier keys fold into one flag each, and Num Lock, a state rather than a
    // held key, adds nothing.
    EXPECT_EQ(ShiftOf(KMOD_LSHIFT | KMOD_RCTRL), ssShift | ssCtrl);
    EXPECT_EQ(ShiftOf(KMOD_RALT | KMOD_NUM), ssAlt);
}

} // namespace
