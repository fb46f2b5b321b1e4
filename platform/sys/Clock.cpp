#include "platform/sys/Clock.h"
#include "platform/sys/TimeUnits.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {
RealClock gRealClock;
Clock* gClock = &gRealClock;
} // namespace

double RealClock::Now() const
{
    // Local time, as the therapist's wall clock shows it.
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double ms = static_cast<double>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // Days from 1899-12-30 to 1970-01-01 are 25569; local seconds from the broken-down time.
    double localSeconds = static_cast<double>(t) + static_cast<double>(local.tm_gmtoff);
    return 25569.0 + (localSeconds + ms / 1000.0) / kSecondsPerDay;
}

Clock& ClockInUse() { return *gClock; }
void UseClock(Clock* clock) { gClock = clock ? clock : &gRealClock; }

double Now() { return gClock->Now(); }
double Date() { return std::floor(gClock->Now()); }
double Time()
{
    double n = gClock->Now();
    return n - std::floor(n);
}
