// A request to end the program from outside: noted (SIGTERM, SIGINT, SIGHUP), and a wait on
// descriptors woken by it even when the signal reached another of the program's threads.
#include "platform/sys/Termination.h"

#include <gtest/gtest.h>

#include <cstdlib>

#ifndef _WIN32
#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include <thread>

TEST(Termination, ARequestIsNotedAndWakesAWaitWhicheverThreadTheSignalReached)
{
    CatchTerminationRequests();
    ASSERT_GE(TerminationWakeFd(), 0);
    // The signal goes to a thread of its own while this one waits on the descriptor alone.
    std::thread other([] { pthread_kill(pthread_self(), SIGTERM); });
    pollfd fd{TerminationWakeFd(), POLLIN, 0};
    int ready = poll(&fd, 1, 5000);
    other.join();
    EXPECT_EQ(ready, 1) << "the wait was not woken";
    EXPECT_TRUE(TerminationRequested());
}

// Each way a terminal or another program asks the program to end is noted, and the program
// goes on (to end in order) instead of dying.
TEST(Termination, TerminalAndKillRequestsAreNotedNotFatal)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EXIT(
            {
                CatchTerminationRequests();
                raise(sig);
                std::exit(TerminationRequested() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << sig;
}
#endif
