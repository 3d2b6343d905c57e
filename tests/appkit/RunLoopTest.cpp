/*
 * Exercises the main run loop: delayed performs and their cancellation, run loop modes, modal
 * loops, timers, hand-overs from other threads, and NSThread objects. Time moves only through
 * Clock::advance, so a pass runs just what is due at the simulated time. pass() returning 0 is how
 * the tests show nothing is left. Recorder targets append "tag:argument", or "tag:nil", to the
 * fixture's log and call an optional onNote hook, which tests use to reschedule, stop a modal
 * loop, or note the thread and mode.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSThread.h"
#include "platform/appkit/NSTimer.h"
#include "tests/appkit/AppKitFixture.h"

namespace {

using Log = std::vector<std::string>;
using nuvappkit::Clock;

class RunLoop : public AppKitFixture {
protected:
    // Autoreleased, so tests that don't track its lifetime need not release it. deallocs, when
    // given, counts its deallocation.
    Recorder* recorder(std::string const& tag, int* deallocs = nullptr)
    {
        return static_cast<Recorder*>(alloc<Recorder>()->initWithLog(&log, tag, deallocs)->autorelease());
    }
    NSUInteger pass() { return NSApplication::sharedApplication()->runPasses(1); }
    Log log;
};

TEST_F(RunLoop, DelayedPerformsRunByFireTimeThenScheduleOrderAndNeverAtOnce)
{
    Recorder* r = recorder("r");
    r->performSelector_withObject_afterDelay("note:", str("late"), 0.2);
    // Even a zero delay waits for a pass, so the log is still empty after scheduling.
    r->performSelector_withObject_afterDelay("note:", str("first"), 0);
    r->performSelector_withObject_afterDelay("note:", str("mid"), 0.1);
    r->performSelector_withObject_afterDelay("note:", str("second"), 0);
    EXPECT_TRUE(log.empty());

    pass();
    EXPECT_EQ((Log{"r:first", "r:second"}), log);
    // At 0.25, both the 0.1 and 0.2 performs are due, and they run by fire time, mid before late,
    // though late was scheduled first.
    Clock::advance(0.25);
    pass();
    EXPECT_EQ((Log{"r:first", "r:second", "r:mid", "r:late"}), log);
    EXPECT_EQ(0u, pass());
}

TEST_F(RunLoop, APerformScheduledDuringAPassWaitsForTheNextPass)
{
    Recorder* r = recorder("r");
    // Reschedules only on the first note, so exactly one extra perform is queued from inside a
    // pass.
    r->onNote = [&] {
        if (log.size() == 1)
            r->performSelector_withObject_afterDelay("note:", str("again"), 0);
    };
    r->performSelector_withObject_afterDelay("note:", str("once"), 0);
    pass();
    EXPECT_EQ((Log{"r:once"}), log);
    pass();
    EXPECT_EQ((Log{"r:once", "r:again"}), log);
}

TEST_F(RunLoop, PerformsHoldTheirTargetUntilTheyRunOrAreCancelled)
{
    int deallocs = 0;
    Recorder* r = static_cast<Recorder*>(alloc<Recorder>()->initWithLog(&log, "r", &deallocs));
    NSString* arg = static_cast<NSString*>(alloc<NSString>()->initWithUTF8String("x"));
    r->performSelector_withObject_afterDelay("note:", arg, 1);
    r->performSelector_withObject_afterDelay("note:", nullptr, 1);
    // alloc gives 1, and each pending perform retains the target, so 1 + 2 = 3. The perform
    // holding arg adds one to its count, making 2.
    EXPECT_EQ(3u, r->retainCount());
    EXPECT_EQ(2u, arg->retainCount());
    r->release();
    EXPECT_EQ(0, deallocs);

    // Cancelling matches an equal argument only: the nil-argument perform stays.
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(r, "note:", arg);
    EXPECT_EQ(1u, arg->retainCount());
    arg->release();
    Clock::advance(1);
    // The nil-argument perform is now due, and running it drops the last reference to r.
    pass();
    EXPECT_EQ((Log{"r:nil"}), log);
    EXPECT_EQ(1, deallocs);
}

TEST_F(RunLoop, CancellingEveryRequestOfATarget)
{
    Recorder* r = recorder("r");
    Recorder* other = recorder("o");
    r->performSelector_withObject_afterDelay("note:", str("a"), 0);
    r->performSelector_withObject_afterDelay("other:", nullptr, 0);
    other->performSelector_withObject_afterDelay("note:", str("b"), 0);
    // Removes both of r's requests whatever their selector, while the other target's request
    // stays.
    NSObject::cancelPreviousPerformRequestsWithTarget(r);
    pass();
    EXPECT_EQ((Log{"o:b"}), log);
}

TEST_F(RunLoop, UnknownSelectorsAreIgnored)
{
    Recorder* r = recorder("r");
    EXPECT_TRUE(r->respondsToSelector("note:"));
    EXPECT_FALSE(r->respondsToSelector("show:"));
    // An unknown selector yields null when performed directly, and a delayed perform of it runs
    // without logging.
    EXPECT_EQ(nullptr, r->performSelector("show:"));
    r->performSelector_withObject_afterDelay("show:", nullptr, 0);
    pass();
    EXPECT_TRUE(log.empty());
}

TEST_F(RunLoop, ModalPanelModeRunsOnlyWhatWasScheduledForIt)
{
    Recorder* r = recorder("r");
    r->performSelector_withObject_afterDelay("note:", str("default"), 0);
    r->performSelector_withObject_afterDelay_inModes("note:", str("both"), 0,
                                                     NSArray::arrayWithObjects({NSDefaultRunLoopMode, NSModalPanelRunLoopMode}));
    r->performSelector_withObject_afterDelay_inModes("note:", str("common"), 0,
                                                     NSArray::arrayWithObject(NSRunLoopCommonModes));
    std::vector<NSString*> modes;
    r->onNote = [&] { modes.push_back(NSRunLoop::currentRunLoop()->currentMode()); };
    NSApplication* app = NSApplication::sharedApplication();
    int asked = 0;
    // The driver is called when the modal loop would wait, here once, and its stop code 7 becomes
    // runModalForWindow's result.
    NSApplication::setModalDriver([&] {
        ++asked;
        app->stopModalWithCode(7);
    });
    EXPECT_EQ(7, app->runModalForWindow(nullptr));
    EXPECT_EQ(1, asked);
    // Only performs whose modes include the modal panel mode, directly or through common modes,
    // ran, each seeing that mode as current. "default" waits for the ordinary pass below, and
    // outside any run no mode is current.
    EXPECT_EQ((Log{"r:both", "r:common"}), log);
    EXPECT_EQ((std::vector<NSString*>{NSModalPanelRunLoopMode, NSModalPanelRunLoopMode}), modes);
    EXPECT_EQ(nullptr, NSRunLoop::currentRunLoop()->currentMode());
    pass();
    EXPECT_EQ((Log{"r:both", "r:common", "r:default"}), log);
}

TEST_F(RunLoop, ModalLoopAbortsWhenItWouldWaitWithoutADriver)
{
    Recorder* r = recorder("r");
    r->performSelector_withObject_afterDelay_inModes("note:", str("later"), 5, NSArray::arrayWithObject(NSModalPanelRunLoopMode));
    // The only perform is 5 seconds away and no driver advances time, so the loop aborts and the
    // perform never runs.
    EXPECT_EQ(NSModalResponseAbort, NSApplication::sharedApplication()->runModalForWindow(nullptr));
    EXPECT_TRUE(log.empty());
}

TEST_F(RunLoop, ModalDriverMayAdvanceTimeUntilAPerformStopsTheLoop)
{
    NSApplication* app = NSApplication::sharedApplication();
    Recorder* r = recorder("r");
    r->onNote = [&] { app->stopModal(); };
    r->performSelector_withObject_afterDelay_inModes("note:", str("tick"), 2, NSArray::arrayWithObject(NSModalPanelRunLoopMode));
    // Each wait advances 0.5, so after four calls the 2-second perform is due. Its stopModal ends
    // the loop with NSModalResponseStop.
    NSApplication::setModalDriver([] { Clock::advance(0.5); });
    EXPECT_EQ(NSModalResponseStop, app->runModalForWindow(nullptr));
    EXPECT_EQ((Log{"r:tick"}), log);
}

TEST_F(RunLoop, RepeatingTimerSkipsMissedFiringsAndStopsWhenInvalidated)
{
    Recorder* r = recorder("t");
    NSTimer* timer = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(1, r, "note:", nullptr, true);
    pass();
    EXPECT_TRUE(log.empty());
    Clock::advance(1);
    pass();
    EXPECT_EQ(1u, log.size());
    // Jumping from 1 to 4.5 skips the firings due at 2, 3 and 4, so two passes add just one
    // firing.
    Clock::advance(3.5);
    pass();
    pass();
    EXPECT_EQ(2u, log.size());
    // The next firing stays on whole intervals from the start, at 5 rather than 4.5 + 1, so
    // reaching 5 fires a third time.
    Clock::advance(0.5);
    pass();
    EXPECT_EQ(3u, log.size());
    timer->invalidate();
    EXPECT_FALSE(timer->isValid());
    Clock::advance(5);
    pass();
    EXPECT_EQ(3u, log.size());
}

TEST_F(RunLoop, OneShotTimerFiresOnceAndIsInvalidated)
{
    Recorder* r = recorder("t");
    NSTimer* timer = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(0.5, r, "note:", nullptr, false);
    // Though 0.5 has passed twenty times over, a one-shot timer fires once and then is invalid.
    Clock::advance(10);
    pass();
    pass();
    EXPECT_EQ(1u, log.size());
    EXPECT_FALSE(timer->isValid());
}

TEST_F(RunLoop, HandOverFromAnotherThreadWaitsUntilTheMainThreadRanIt)
{
    Recorder* r = recorder("main");
    std::atomic<bool> returned(false);
    std::atomic<bool> ranOnMain(false);
    r->onNote = [&] { ranOnMain = NSThread::isMainThread(); };
    // The worker needs its own autorelease pool for the string it creates. With waitUntilDone
    // true, it blocks until the main thread has run the note, so returned is set only after that.
    std::thread worker([&] {
        NSAutoreleasePool* p = NSAutoreleasePool::push();
        EXPECT_FALSE(NSThread::isMainThread());
        r->performSelectorOnMainThread_withObject_waitUntilDone("note:", NSString::stringWithUTF8String("hi"), true);
        returned = true;
        p->drain();
    });
    while (log.empty())
        pass();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ((Log{"main:hi"}), log);
}

// A hand-over given modes runs only in a pass of one of them; a private mode runs nothing else.
TEST_F(RunLoop, HandOverWithModesRunsOnlyInThoseModes)
{
    Recorder* r = recorder("r");
    NSString* privateMode = str("PrivateTestMode");
    r->performSelector_withObject_afterDelay("note:", str("delayed"), 0);
    std::thread worker([&] {
        NSAutoreleasePool* p = NSAutoreleasePool::push();
        r->performSelectorOnMainThread_withObject_waitUntilDone_modes("note:", str("both"), false,
                                                                      NSArray::arrayWithObjects({NSRunLoopCommonModes, privateMode}));
        r->performSelectorOnMainThread_withObject_waitUntilDone_modes("note:", str("private"), false,
                                                                      NSArray::arrayWithObject(privateMode));
        // Without modes, the hand-over runs in the ordinary pass but not in the private one. The
        // empty modes list below never runs, as the final pass returning 0 shows.
        r->performSelectorOnMainThread_withObject_waitUntilDone("note:", str("common"), false);
        r->performSelectorOnMainThread_withObject_waitUntilDone_modes("note:", str("none"), false, NSArray::array());
        p->drain();
    });
    worker.join();
    EXPECT_TRUE(NSRunLoop::mainRunLoop()->hasDue(privateMode));
    // A pass in the private mode runs only the two hand-overs listing it, leaving the delayed
    // perform and the common hand-over.
    NSRunLoop::mainRunLoop()->runPass(privateMode);
    EXPECT_EQ((Log{"r:both", "r:private"}), log);
    EXPECT_FALSE(NSRunLoop::mainRunLoop()->hasDue(privateMode));
    pass();
    // In the ordinary pass, the remaining hand-over ran before the delayed perform, though that
    // one was scheduled first.
    EXPECT_EQ((Log{"r:both", "r:private", "r:common", "r:delayed"}), log);
    EXPECT_EQ(0u, pass());
}

// A thread object is finished only once it has let go of its target and argument.
TEST_F(RunLoop, AThreadObjectRunsOnceAndIsFinishedAfterReleasingItsTarget)
{
    int deallocs = 0;
    Recorder* r = alloc<Recorder>()->initWithLog(&log, "t", &deallocs);
    std::atomic<bool> onMain(true);
    r->onNote = [&] { onMain = NSThread::isMainThread(); };
    NSThread* thread = alloc<NSThread>()->initWithTarget_selector_object(r, "note:", str("run"));
    // After this release only the thread holds r, so its deallocation shows the thread let go of
    // it.
    r->release();
    EXPECT_FALSE(thread->isExecuting());
    EXPECT_FALSE(thread->isFinished());
    ASSERT_TRUE(thread->start());
    // A thread starts only once, and the second start is refused.
    EXPECT_FALSE(thread->start());
    // Polls every 5 ms for up to 4000 rounds, about 20 seconds, for the thread to finish.
    for (int i = 0; i < 4000 && !thread->isFinished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(thread->isFinished());
    EXPECT_FALSE(thread->isExecuting());
    EXPECT_FALSE(onMain);
    EXPECT_EQ((Log{"t:run"}), log);
    EXPECT_EQ(1, deallocs);
    thread->release();
    // A null target makes init return null.
    EXPECT_EQ(nullptr, alloc<NSThread>()->initWithTarget_selector_object(nullptr, "note:", nullptr));
}

TEST_F(RunLoop, HandOverWithoutWaitingRunsInsideAModalLoopToo)
{
    NSApplication* app = NSApplication::sharedApplication();
    Recorder* r = recorder("r");
    r->onNote = [&] { app->stopModal(); };
    // The hand-over is queued before the modal loop starts, and that loop runs it. Its stopModal
    // ends the loop.
    std::thread worker([&] { r->performSelectorOnMainThread_withObject_waitUntilDone("note:", nullptr, false); });
    worker.join();
    EXPECT_EQ(NSModalResponseStop, app->runModalForWindow(nullptr));
    EXPECT_EQ((Log{"r:nil"}), log);
}

TEST_F(RunLoop, HandOverOnTheMainThreadWithWaitRunsAtOnce)
{
    Recorder* r = recorder("r");
    // On the main thread with wait, the note runs inside the call, with no pass needed.
    r->performSelectorOnMainThread_withObject_waitUntilDone("note:", nullptr, true);
    EXPECT_EQ((Log{"r:nil"}), log);
}

}  // namespace
