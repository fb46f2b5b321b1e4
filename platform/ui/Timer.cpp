/*
 * Keeps a timer on a grid of base_ plus whole intervals, in days. Starting and stopping register
 * it with the Application, whose loop is to call Tick once NextDeadline has come.
 */
#include "platform/ui/Timer.h"

#include "platform/ui/Application.h"
#include "platform/sys/TimeUnits.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner)
{
    restart();
}

TTimer::~TTimer()
{
    BeginDestruction();
    stop();
}

void TTimer::SetEnabled(bool v)
{
    if (v == enabled_)
        return;
    enabled_ = v;
    restart();
}

void TTimer::SetInterval(unsigned ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    restart();
}

void TTimer::stop()
{
    if (running_ && Application)
        Application->TimerStopped(this);
    running_ = false;
}

void TTimer::restart()
{
    stop();
    if (!enabled_ || interval_ == 0 || !Application)
        return;
    base_ = Application->Now();
    ticks_ = 0;
    running_ = true;
    Application->TimerStarted(this);
}

double TTimer::deadline(int64_t tick) const
{
    return base_ + double(tick) * double(interval_) / kMillisecondsPerDay;
}

double TTimer::NextDeadline() const
{
    return deadline(ticks_ + 1);
}

void TTimer::Tick(double now)
{
    if (!running_ || inHandler_)
        return;
    // Move to the last grid point that has passed: missed ticks are not repeated.
    ++ticks_;
    // With a 1000 ms interval and a call 3.5 s after base_, ticks_ goes from 1 to 3, OnTimer runs
    // once and the next deadline is at 4 s. The loop below makes up for a quotient rounded down.
    if (deadline(ticks_ + 1) <= now) {
        int64_t behind = int64_t((now - base_) * kMillisecondsPerDay / double(interval_));
        if (behind > ticks_)
            ticks_ = behind;
        while (deadline(ticks_ + 1) <= now)
            ++ticks_;
    }
    // The handler may destroy the timer, so inHandler_ is reset only if it still exists. ticks_ is
    // settled before the call, as a restart inside the handler sets it to zero.
    ComponentRef<TTimer> self(this);
    inHandler_ = true;
    try {
        Fire(OnTimer, this);
    } catch (...) {
        if (self)
            inHandler_ = false;
        throw;
    }
    if (self)
        inHandler_ = false;
}
