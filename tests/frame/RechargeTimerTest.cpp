/*
 * Checks a counter that refills over time. Nothing ticks here: the value and the remaining seconds
 * are worked out from the server time whenever they are read, so the tests just move that clock
 * with Pass.
 */
#include "frame/GameUtil.h"
#include "frame/time/RemaningTimeChecker.h"
#include "support/EngineTest.h"

namespace {

class RechargeTimer : public EngineTest {
protected:
    RechargeTimer() { GameUtil::SetServerTime(UtcNow()); }
    static void Pass(double seconds) { GameUtil::SetServerTime(GameUtil::ServerTime().AddSeconds(seconds)); }
};

TEST_F(RechargeTimer, GainsEveryIntervalUpToItsMaximum) {
    // Starting at 2 with the first gain due in 10 seconds and one every 30 after that, gains fall
    // at 10, 40 and 70. After 75 seconds both hold 5: the small one is full and shows a whole
    // interval, the large one waits 25 more.
    const RemaningTimeChecker small(2, 5, 1, 30, 10);
    const RemaningTimeChecker large(2, 9, 1, 30, 10);
    const RemaningTimeChecker fast(0, 1'000'000'000, 100'000'000, 1, 0);
    Pass(75);
    EXPECT_EQ(small.Value(), 5);
    EXPECT_EQ(small.RemainingTime(), 30);
    EXPECT_EQ(large.Value(), 5);
    EXPECT_EQ(large.RemainingTime(), 25);
    // 75 gains of 100 million would overflow an int, so the maximum has to hold before that.
    EXPECT_EQ(fast.Value(), 1'000'000'000);
}

TEST_F(RechargeTimer, CountsOnlyWholeSecondsForward) {
    const RemaningTimeChecker immediate(0);
    const RemaningTimeChecker timer(3);
    Pass(0.5);
    EXPECT_EQ(immediate.Value(), 0);
    Pass(1.25);
    EXPECT_EQ(immediate.Value(), 1);
    EXPECT_EQ(timer.RemainingTime(), 2);
    Pass(0.5);
    // The reading at 1.75 seconds counted one second and the next count begins there, so at 2.25
    // no further whole second has passed.
    EXPECT_EQ(timer.RemainingTime(), 2);
    Pass(-100);
    EXPECT_EQ(timer.RemainingTime(), 2);
    Pass(101.5);
    EXPECT_EQ(timer.Value(), 1);
    EXPECT_EQ(timer.RemainingTime(), 0);
}

TEST_F(RechargeTimer, SpendingRestartsTheCountdownOnlyFromFull) {
    RemaningTimeChecker timer(2, 2, 1, 30, 7);
    Pass(1000);
    timer.SpandValue();
    EXPECT_EQ(timer.RemainingTime(), 30);
    // The timer is no longer full, so these spends leave the countdown running: 30 - 10 = 20.
    // Spending at zero changes nothing.
    Pass(10);
    timer.SpandValue();
    timer.SpandValue();
    EXPECT_EQ(timer.Value(), 0);
    EXPECT_EQ(timer.RemainingTime(), 20);

    timer.SetMax(0);
    const RemaningTimeChecker copy = timer.Copy();
    Pass(20);
    // The maximum of zero did not stop the refill.
    EXPECT_EQ(copy.Value(), 1);
    EXPECT_EQ(copy.RemainingTime(), 30);
}

TEST_F(RechargeTimer, ResumesFromItsSavedTextInAnotherTimeZone) {
    const RemaningTimeChecker saved(1800);
    EXPECT_EQ(saved.LeftChargeDateTime(), "2025/03/10 03:00:00");
    device.clock.utcOffsetSeconds = -8 * 3600;
    Pass(600);
    // The saved text is the start in UTC, so the offset plays no part and 1800 - 600 seconds
    // remain.
    EXPECT_EQ(RemaningTimeChecker(1800, *DateTime::TryParse(saved.LeftChargeDateTime())).RemainingTime(), 1200);
}

}  // namespace
