#include "content/Random.h"

#include <cmath>

#include "platform/sys/Clock.h"
#include "platform/sys/TimeUnits.h"

void CRandom::SeedFromClock()
{
    // Date-time values count days from 30 December 1899, which is 25569 days before 1970.
    double seconds = std::floor((Now() - 25569.0) * kSecondsPerDay + 1e-6);
    // Only the low 32 bits of the second count matter to the generator.
    Seed(static_cast<uint32_t>(static_cast<int64_t>(seconds)));
}
