#pragma once
// TTimer: runs OnTimer every Interval milliseconds while Enabled, on the application's clock.
// The ticks keep to a fixed grid from the moment the timer started, so a one-second timer does
// not drift; ticks missed while the program was busy are not made up (one tick, then the grid
// goes on). Enabling, disabling or changing the interval (also inside OnTimer) restarts the
// grid from now; a timer is never run again while its own handler is still running.

#include <cstdint>

#include "platform/ui/Component.h"

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool v);
    unsigned GetInterval() const { return interval_; }
    void SetInterval(unsigned ms);

    Property<TTimer, bool, &TTimer::GetEnabled, &TTimer::SetEnabled> Enabled{this};
    Property<TTimer, unsigned, &TTimer::GetInterval, &TTimer::SetInterval> Interval{this};
    TNotifyEvent OnTimer;

    // --- used by the event loop ---
    bool Running() const { return running_; }
    // The date-time of the next tick.
    double NextDeadline() const;
    bool InHandler() const { return inHandler_; }
    // Runs one tick at `now` (at or after NextDeadline).
    void Tick(double now);

private:
    void restart();
    void stop();
    double deadline(int64_t tick) const;

    bool enabled_ = true;
    unsigned interval_ = 1000;
    bool running_ = false;
    bool inHandler_ = false;
    double base_ = 0;
    int64_t ticks_ = 0;
};
