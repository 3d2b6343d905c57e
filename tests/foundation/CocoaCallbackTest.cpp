/*
 * Tests how a callback wrapped by x3b1d7e42CocoaCallback is scheduled, run inside a host context,
 * and deleted, all on a manually driven clock and run loop. Each ProbeCallback reports into a
 * Probe: its runs, its deletions, and how many host contexts were open during each run. Tests
 * either pass new ProbeCallbacks to scheduleCallback or build a target with target(). They then
 * move the Clock and call pass() to drive run-loop passes before checking the counts and the
 * host's context log.
 */
#include "framework/Sources/foundation/nuvpluginScheduleCallback.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "platform/host/AppContextSuite.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

using nuvappkit::Clock;

// Counts its runs and deletions, and records how many host contexts were open while it ran.
struct Probe {
    int runs = 0;
    int deletions = 0;
    // One entry is added per run, before during is called, so its size always matches runs.
    std::vector<std::size_t> openWhileRunning;
    // Optional hook run at the end of each execute. Tests use it to inspect the target while it is
    // running, or to stop a modal session.
    std::function<void()> during;
};

// Every clone shares the original's Probe, so runs and deletions of copies add to the same
// counters. The Probe must outlive every copy.
class ProbeCallback : public nuv::utils::Callback {
public:
    explicit ProbeCallback(Probe* p) : _p(p) {}
    void execute() const override
    {
        ++_p->runs;
        _p->openWhileRunning.push_back(host::openContexts());
        if (_p->during)
            _p->during();
    }
    Callback* clone() const override { return new ProbeCallback(_p); }
    // Counting in the destructor is how the tests check ownership: one deletion after a scheduled
    // run means the callback that was handed over got deleted.
    ~ProbeCallback() override { ++_p->deletions; }

private:
    Probe* _p;
};

class CocoaCallback : public FoundationFixture {
protected:
    // Builds an autoreleased target around a new ProbeCallback on the fixture's probe, using the
    // delay initializer when delayed is set. The pool pushed in SetUp frees it at TearDown.
    x3b1d7e42CocoaCallback* target(bool delayed = false, double delay = 0)
    {
        auto* t = alloc<x3b1d7e42CocoaCallback>();
        // The initializer's result is kept rather than the allocated pointer, following the Cocoa
        // convention that init may return another object.
        t = delayed ? t->initWithCallback_andDelay(new ProbeCallback(&probe), delay)
                    : t->initWithCallback(new ProbeCallback(&probe));
        return static_cast<x3b1d7e42CocoaCallback*>(t->autorelease());
    }
    Probe probe;
};

TEST_F(CocoaCallback, ScheduledCallbackRunsOnceAfterItsDelayAndIsDeleted)
{
    struct Case {
        double delay;
        double runsAfter;
    };
    // Each case checks that nothing has run at 99% of runsAfter and that there is one run and one
    // deletion at 101%. For example, delay 0.5 gives no run after 0.495 and a run after 0.505.
    // Delays of zero or within a microsecond of it, either sign, come due after 0.001.
    const Case cases[] = {{0, 0.001}, {5e-7, 0.001}, {-5e-7, 0.001}, {-2, 2}, {0.5, 0.5}};
    for (Case const& c : cases) {
        Probe p;
        nuv::plugin::scheduleCallback(new ProbeCallback(&p), c.delay);
        pass();
        EXPECT_EQ(0, p.runs) << c.delay;
        Clock::advance(c.runsAfter * 0.99);
        pass();
        EXPECT_EQ(0, p.runs) << c.delay;
        Clock::advance(c.runsAfter * 0.02);
        pass(3);
        EXPECT_EQ(1, p.runs) << c.delay;
        EXPECT_EQ(1, p.deletions) << c.delay;
    }
    // A null callback is also scheduled. No run is checked for it, so the test only relies on this
    // not failing.
    nuv::plugin::scheduleCallback(nullptr, 0);
}

TEST_F(CocoaCallback, HostContextIsPushedAndPoppedAroundEachRun)
{
    // Two callbacks due together run in one pass, and each sees exactly one open context, so
    // contexts are not nested across runs.
    nuv::plugin::scheduleCallback(new ProbeCallback(&probe), 0);
    nuv::plugin::scheduleCallback(new ProbeCallback(&probe), 0);
    Clock::advance(0.01);
    pass();
    EXPECT_EQ((std::vector<std::size_t>{1, 1}), probe.openWhileRunning);
    std::vector<host::ContextEvent> const& log = host::contextLog();
    ASSERT_EQ(4u, log.size());
    // Entries 0 and 1 belong to the first run and 2 and 3 to the second; each pop names the
    // context its push opened.
    for (std::size_t i = 0; i < 4; i += 2) {
        EXPECT_EQ(host::ContextEvent::Push, log[i].kind);
        EXPECT_EQ(host.pluginRef(), log[i].plugin);
        EXPECT_EQ(host::ContextEvent::Pop, log[i + 1].kind);
        EXPECT_EQ(log[i].context, log[i + 1].context);
    }
    EXPECT_EQ(0u, host::openContexts());
}

TEST_F(CocoaCallback, WithoutContextualizingNothingIsPushed)
{
    x3b1d7e42CocoaCallback* t = target();
    t->setContextualize(false);
    t->execute(nullptr);
    EXPECT_EQ(1, probe.runs);
    EXPECT_TRUE(host::contextLog().empty());
}

TEST_F(CocoaCallback, RefusedPushRecordsNothingAndPopsNothing)
{
    // The callback still runs when the push is refused, and no pop is logged for a push that
    // failed.
    host::refuseContextPushes(true);
    target()->execute(nullptr);
    EXPECT_EQ(1, probe.runs);
    EXPECT_TRUE(host::contextLog().empty());
}

TEST_F(CocoaCallback, SettingTheHeldCallbackAgainKeepsIt)
{
    x3b1d7e42CocoaCallback* t = target();
    // Setting the pointer already held does not delete it. Replacing it deletes the old one (1
    // deletion), and setting null deletes the current one (2 deletions).
    nuv::utils::Callback* held = t->callback();
    t->setCallback(held);
    EXPECT_EQ(0, probe.deletions);
    t->execute(nullptr);
    EXPECT_EQ(1, probe.runs);
    t->setCallback(new ProbeCallback(&probe));
    EXPECT_EQ(1, probe.deletions);
    t->setCallback(nullptr);
    EXPECT_EQ(2, probe.deletions);
    t->execute(nullptr);  // no callback: nothing runs
    EXPECT_EQ(1, probe.runs);
}

TEST_F(CocoaCallback, ExecuteKeepsACopyOfTheCurrentEvent)
{
    x3b1d7e42CocoaCallback* t = target();
    // With no event being dispatched, the target's event is null both during and after execute.
    probe.during = [&] { EXPECT_EQ(nullptr, t->event()); };
    t->execute(nullptr);
    EXPECT_EQ(nullptr, t->event());

    NSEvent* e = NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
        NSEventTypeLeftMouseUp, NSMakePoint(5, 6), 0, 1, 2, nullptr, 3, 1, 1);
    // After e is sent, execute captures the current event: the target holds a different object
    // from e, but with e's type and event number.
    NSApplication::sharedApplication()->sendEvent(e);
    probe.during = [&] {
        ASSERT_NE(nullptr, t->event());
        EXPECT_NE(e, t->event());
        EXPECT_EQ(NSEventTypeLeftMouseUp, t->event()->type());
        EXPECT_EQ(3, t->event()->eventNumber());
    };
    t->execute(nullptr);
    EXPECT_EQ(2, probe.runs);
}

TEST_F(CocoaCallback, DeferredActionFiresInsideAModalPanelWhileAScheduledCallbackWaits)
{
    Probe scheduled;
    nuv::plugin::scheduleCallback(new ProbeCallback(&scheduled), 0);
    // A delayed execute: sent through performSelector with a 0.25 delay, it does not run at once.
    x3b1d7e42CocoaCallback* t = target(true, 0.25);
    EXPECT_TRUE(t->respondsToSelector("execute:"));
    t->performSelector_withObject("execute:", nullptr);
    EXPECT_EQ(0, probe.runs);

    NSApplication* app = NSApplication::sharedApplication();
    probe.during = [&] { app->stopModal(); };
    // Each modal step moves the clock 0.1, so the delayed execute comes due once the clock passes
    // 0.25 and stops the modal session. The scheduled callback does not run in the modal loop and
    // waits for the next ordinary pass.
    NSApplication::setModalDriver([] { Clock::advance(0.1); });
    EXPECT_EQ(NSModalResponseStop, app->runModalForWindow(nullptr));
    EXPECT_EQ(1, probe.runs);
    EXPECT_EQ(0, scheduled.runs);
    pass();
    EXPECT_EQ(1, scheduled.runs);
}

TEST_F(CocoaCallback, DeletingTheTargetDeletesItsCallback)
{
    // Built without autorelease, so one release deletes the target and, with it, its callback.
    auto* t = alloc<x3b1d7e42CocoaCallback>()->initWithCallback(new ProbeCallback(&probe));
    t->release();
    EXPECT_EQ(1, probe.deletions);
}

}  // namespace

TEST_F(CocoaCallback, HostTimeDrivesScheduledCallbacks)
{
    // The host and the run loop read one clock: moving the host's time runs what has come due.
    Probe p;
    // Moving the host by 0.25 leaves the 0.5 delay pending; a further 0.3 (0.55 in all) runs and
    // deletes the callback without any pass().
    nuv::plugin::scheduleCallback(new ProbeCallback(&p), 0.5);
    host.advance(0.25);
    EXPECT_EQ(0, p.runs);
    host.advance(0.3);
    EXPECT_EQ(1, p.runs);
    EXPECT_EQ(1, p.deletions);
}
