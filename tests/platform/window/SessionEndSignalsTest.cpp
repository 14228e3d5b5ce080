/*
 * Raises real signals in the test process and in child processes, and checks how SessionEndSignals
 * passes them on and what it leaves behind.
 */
#include "platform/window/qt/SessionEndSignals.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/testing/AsyncWork.h"

#include <gtest/gtest.h>

#include <csignal>

// The signals that end a session reach the event loop as one call, and a second ends the program as the system would.

namespace velmora {
namespace {

constexpr int CAUGHT[] = {SIGTERM, SIGHUP, SIGINT};

// Does nothing; its address shows whether the earlier action was put back.
void marker(int) {}

TEST(SessionEndSignals, EachSignalReachesTheLoopOnceAndTheEarlierActionComesBack)
{
    ensureQtApplication();
    for (const int number : CAUGHT) {
        SCOPED_TRACE(number);
        struct sigaction earlier {};
        earlier.sa_handler = &marker;
        sigemptyset(&earlier.sa_mask);
        ASSERT_EQ(sigaction(number, &earlier, nullptr), 0);
        {
            // Declared before signals, so the counter outlives the callback that refers to it. The
            // block ends before the check below, as the earlier action returns when signals is
            // destroyed.
            int calls = 0;
            const SessionEndSignals signals([&calls] { ++calls; });
            ASSERT_EQ(std::raise(number), 0);
            // The callback comes through the event loop, so it has to be waited for.
            waitUntil([&calls] { return calls > 0; });
            EXPECT_EQ(calls, 1);
        }
        struct sigaction now {};
        ASSERT_EQ(sigaction(number, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, &marker) << "the action from before was not given back";
        signal(number, SIG_DFL);
    }
}

TEST(SessionEndSignalsDeathTest, ASecondSignalEndsTheProgramAtOnce)
{
    for (const int number : CAUGHT) {
        // Runs in a child process. Should the second signal not kill it, _Exit(0) ends it normally
        // and the expectation fails.
        EXPECT_EXIT(
            {
                ensureQtApplication();
                const SessionEndSignals signals([] {});
                std::raise(number);
                std::raise(number);
                std::_Exit(0);
            },
            testing::KilledBySignal(number), "")
            << number;
    }
}

} // namespace
} // namespace velmora
