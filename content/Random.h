#pragma once
// The module's own random numbers: a 32-bit linear congruential generator whose draws are the
// same on every platform and with every compiler, so a training given the same start second
// draws the same tasks.
//
// The state s advances as s = s * 22695477 + 1 (modulo 2^32); a draw is bits 16 to 30 of the
// new state, a number from 0 to 32767.

#include <cstdint>

class CRandom {
public:
    static constexpr int kMax = 0x7FFF;

    uint32_t state = 1;

    // Advances the state and gives its bits 16 to 30.
    int Draw()
    {
        state = state * 22695477u + 1u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
    // A draw modulo n; n must be positive.
    int DrawModulo(int n) { return Draw() % n; }

    // The state becomes `seed`, and one draw is made and dropped.
    void Seed(uint32_t seed)
    {
        state = seed;
        Draw();
    }
    // Seeds with the time of the clock in use, in whole seconds since 1 January 1970.
    void SeedFromClock();
};
