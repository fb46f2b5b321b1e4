#pragma once
// Clock: the source of "now" for everything in the system. Date-time values are doubles in the
// OLE Automation form: whole days since 30 December 1899, the fraction being the time of day.
//
// Nothing but RealClock reads the system clock. The headless host and the tests install a
// VirtualClock, which only moves when told to (one second per timer tick, the length of every
// synchronous sound). The clock in use is chosen once per process by the host; a copy of the
// platform linked into a module adopts the host's clock when it is handed the application.

#include "platform/sys/TimeUnits.h"

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class RealClock final : public Clock {
public:
    double Now() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double start = kDefaultStart) : now_(start) {}
    double Now() const override { return now_; }
    void Set(double now) { now_ = now; }
    void AdvanceDays(double days) { now_ += days; }
    void AdvanceSeconds(double seconds) { now_ += seconds / kSecondsPerDay; }
    void AdvanceMilliseconds(double ms) { now_ += ms / kMillisecondsPerDay; }

    // 2026-12-31 09:00:00, a fixed and unremarkable moment.
    static constexpr double kDefaultStart = 46387.0 + 9.0 / 24.0;

private:
    double now_;
};

// The clock in use (a RealClock until another is installed). Installing null restores the real one.
Clock& ClockInUse();
void UseClock(Clock* clock);

// Now, today at midnight, and the time of day, from the clock in use.
double Now();
double Date();
double Time();
