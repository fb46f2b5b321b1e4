// The per-task state of the current task: its resets and its pause time.

#include "content/AktualneCw.h"

#include "platform/sys/Clock.h"

void CBaseAktualneCw::Reset()
{
    StartTiming();
    state = TaskState::Answering;
    correct = false;
    corrections = 0;
    pausedText = AnsiString();
}

void CBaseAktualneCw::StartTiming()
{
    timeExpired = 0;
    countdown = 0;
    pauses = 0;
    savedState = TaskState::Answering;
    savedCountdown = 0;
    delayTicks = 0;
    pauseTime = 0;
    taskStart = Time();
}

void CThisCwiczenie::Reset()
{
    CBaseAktualneCw::Reset();
    presentations = 0;
}
