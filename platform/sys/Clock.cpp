#include "platform/sys/Clock.h"

#include "platform/sys/TimeUnits.h"
#include "platform/text/Exception.h"

#include <chrono>
#include <cmath>
#include <ctime>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
RealClock gRealClock;
Clock* gClock = &gRealClock;
} // namespace

#ifdef _WIN32
double RealClock::Now() const
{
    // Local time, as the therapist's wall clock shows it: FILETIME counts 100 ns from 1601-01-01,
    // 109205 days before 1899-12-30.
    SYSTEMTIME local;
    GetLocalTime(&local);
    FILETIME ft;
    SystemTimeToFileTime(&local, &ft);
    ULARGE_INTEGER v;
    v.LowPart = ft.dwLowDateTime;
    v.HighPart = ft.dwHighDateTime;
    return static_cast<double>(v.QuadPart) / 864e9 - 109205.0;
}
#else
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
#endif

Clock& ClockInUse() { return *gClock; }
void UseClock(Clock* clock) { gClock = clock ? clock : &gRealClock; }

VirtualClock& VirtualClockInUse()
{
    if (VirtualClock* v = gClock->AsVirtual())
        return *v;
    throw Exception("the headless backend and the capture sound device move the clock in use, but it is the real "
                    "clock: install a virtual clock first (UseClock)");
}

double Now() { return gClock->Now(); }
double Date() { return std::floor(gClock->Now()); }
double Time()
{
    double n = gClock->Now();
    return n - std::floor(n);
}
