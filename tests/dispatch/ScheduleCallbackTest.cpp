/*
 * Checks the dispatcher's scheduled callbacks against the host's simulated clock: a callback fires
 * once its delay has passed and only once, and a callback may schedule another from inside its own
 * run.
 */
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;

TEST_F(Running, AScheduledCallbackRunsOnceAfterItsDelay)
{
    int ran = 0;
    Hook hook([&] { ++ran; });
    dispatcher()->scheduleCallback(hook.callback(), 0.5);
    host.advance(0.25);
    EXPECT_EQ(0, ran);
    // 0.25 plus 0.3 is 0.55, past the 0.5 delay.
    host.advance(0.3);
    EXPECT_EQ(1, ran);
    host.advance(2.0);
    EXPECT_EQ(1, ran);
}

TEST_F(Running, AZeroDelayRunsOnTheNextPassAndACallbackMayScheduleAnother)
{
    std::vector<int> order;
    Hook second([&] { order.push_back(2); });
    Hook first([&] {
        order.push_back(1);
        dispatcher()->scheduleCallback(second.callback(), 0.1);
    });
    dispatcher()->scheduleCallback(first.callback(), 0.0);
    // The zero-delay callback runs within this first sixtieth of a second; the one it schedules,
    // due 0.1 later, has not come due yet.
    host.advance(1.0 / 60.0);
    EXPECT_EQ(std::vector<int>({1}), order);
    host.advance(0.2);
    EXPECT_EQ(std::vector<int>({1, 2}), order);
}
