/*
 * Checks a generator whose draw multiplies the 32-bit state by 22695477, adds 1 and returns bits
 * 16 to 30, setting the state directly where an exact start matters because seeding already
 * advances it once.
 */
#include "content/Random.h"

#include <gtest/gtest.h>

#include "platform/sys/Clock.h"
#include "tests/support/InstalledUi.h"

namespace {

TEST(Random, FirstDrawFromStateOne)
{
    CRandom r;
    r.state = 1;
    EXPECT_EQ(r.Draw(), 346);
    EXPECT_EQ(r.state, 22695478u);

    // The draw above moved the state on, so it is put back: 346 modulo 10 gives 6.
    r.state = 1;
    EXPECT_EQ(r.DrawModulo(10), 6);
}

TEST(Random, DrawsAreBitsSixteenToThirtyAndWrapModuloTwoToThe32)
{
    CRandom r;
    r.state = 0xFFFFFFFFu;
    // 0xFFFFFFFF * 22695477 + 1 = -22695476 modulo 2^32 = 0xFEA5B1CC; bits 16..30: 0x7EA5.
    EXPECT_EQ(r.Draw(), 0x7EA5);
    EXPECT_EQ(r.state, 0xFEA5B1CCu);
    for (int i = 0; i < 1000; ++i) {
        int d = r.Draw();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, CRandom::kMax);
    }
}

TEST(Random, SeedingDropsOneDraw)
{
    CRandom seeded;
    seeded.Seed(1);
    EXPECT_EQ(seeded.state, 22695478u);

    // From the clock in use: 2026-12-31 09:00:00 is 1798707600 seconds after 1970-01-01.
    VirtualClock clock;
    InstalledUi time{&clock};
    CRandom fromClock;
    fromClock.SeedFromClock();
    CRandom expected;
    expected.Seed(1798707600u);
    EXPECT_EQ(fromClock.state, expected.state);
    // Seeds count whole seconds, so 1.5 seconds later the seed is just one higher.
    clock.AdvanceSeconds(1.5);
    fromClock.SeedFromClock();
    expected.Seed(1798707601u);
    EXPECT_EQ(fromClock.state, expected.state);
}

} // namespace
