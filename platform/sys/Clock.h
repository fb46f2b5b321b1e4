#pragma once
// Clock: the source of "now" for everything in the system. Date-time values are doubles in the
// OLE Automation form: whole days since 30 December 1899, the fraction being the time of day.
//
// A process has one clock, the clock in use, chosen once by whoever starts the program (the
// host, a test, a benchmark, a fuzzer) with UseClock, before anything reads it; a RealClock until
// then. Everything reads that one object: the free Now(), Date() and Time() below, the
// application's event loop and timers (TApplication::GetClock), the window backend's waits,
// the host's trace. The headless backend and the capture sound device move it (one second per
// timer tick, the length of every synchronous sound) and hold no clock of their own, so they
// cannot drift from what everyone else reads; with the real clock in use they raise an error
// (VirtualClockInUse).
//
// Nothing but RealClock reads the system clock.
//
// A module linked with its own copy of the platform has its own clock-in-use variable. It
// adopts the host's clock object once, when it is handed the application (UseClock with the
// application's GetClock(), a virtual call that reaches the host's choice), as it adopts the
// application and screen pointers; from then on its Now() reads the host's clock itself.

#include "platform/sys/TimeUnits.h"

class VirtualClock;

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // This clock as one that can be moved, or null (the real clock). Virtual rather than a
    // dynamic_cast: a module's copy of the platform may ask about a clock of the host's.
    virtual VirtualClock* AsVirtual() { return nullptr; }
};

class RealClock final : public Clock {
public:
    double Now() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double start = kDefaultStart) : now_(start) {}
    double Now() const override { return now_; }
    VirtualClock* AsVirtual() override { return this; }
    void Set(double now) { now_ = now; }
    void AdvanceDays(double days) { now_ += days; }
    void AdvanceSeconds(double seconds) { now_ += seconds / kSecondsPerDay; }
    void AdvanceMilliseconds(double ms) { now_ += ms / kMillisecondsPerDay; }

    // 2026-12-31 09:00:00, a fixed and unremarkable moment.
    static constexpr double kDefaultStart = 46387.0 + 9.0 / 24.0;

private:
    double now_;
};

// The clock in use (a RealClock until another is installed). Installing null restores the real
// one. The clock installed must outlive its use.
Clock& ClockInUse();
void UseClock(Clock* clock);

// The clock in use as a virtual clock, for what moves it (the headless backend, the capture
// sound device). Raises Exception when the clock in use is the real one.
VirtualClock& VirtualClockInUse();

// Now, today at midnight, and the time of day, from the clock in use.
double Now();
double Date();
double Time();
