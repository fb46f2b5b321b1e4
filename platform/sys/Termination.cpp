#include "platform/sys/Termination.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t gRequested = 0;
} // namespace

extern "C" {
static void NoteTermination(int) { gRequested = 1; }
}

void CatchTerminationRequests() { std::signal(SIGTERM, NoteTermination); }

bool TerminationRequested() { return gRequested != 0; }

void RequestTermination() { std::raise(SIGTERM); }
