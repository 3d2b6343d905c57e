/*
 * One process-wide run loop answers both currentRunLoop and mainRunLoop. Its timers and delayed
 * performs are entries in a shared, mutex-guarded LoopState, and performs sent from other threads
 * wait in a separate hand-over queue. runPass first runs the hand-overs for a mode, then the due
 * entries, earliest first, and reports the mode as current while it runs. runMode_beforeDate runs
 * a pass, otherwise sleeps until the next fire time, the limit date or a hand-over, then runs
 * another pass. Entries hold retains on their timer, target and argument, which are released after
 * running or on removal.
 */
#include "platform/appkit/NSRunLoop.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/appkit/Clock.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSThread.h"
#include "platform/appkit/NSTimer.h"

namespace {

NSString* constantString(const char* text) { return alloc<NSString>()->initWithUTF8String(text); }

const char* const kDefault = "kCFRunLoopDefaultMode";
const char* const kModalPanel = "NSModalPanelRunLoopMode";
const char* const kEventTracking = "NSEventTrackingRunLoopMode";
const char* const kCommon = "kCFRunLoopCommonModes";

}  // namespace

// Made once during static initialization and never released. The loop compares modes by their
// UTF-8 text, not by object identity.
NSString* const NSDefaultRunLoopMode = constantString(kDefault);
NSString* const NSModalPanelRunLoopMode = constantString(kModalPanel);
NSString* const NSEventTrackingRunLoopMode = constantString(kEventTracking);
NSString* const NSRunLoopCommonModes = constantString(kCommon);

namespace {

// A nil mode, or one without UTF-8 text, maps to the empty name.
std::string modeName(NSString* mode)
{
    const char* s = mode ? mode->UTF8String() : nullptr;
    return s ? s : "";
}

// kCommon itself is not one of the common modes. An entry listing kCommon runs in these three, and
// a pass in kCommon runs only what lists kCommon by name.
bool isCommon(std::string const& mode) { return mode == kDefault || mode == kModalPanel || mode == kEventTracking; }

// One scheduled timer or perform. The seq number breaks ties between equal fire times and lets a
// pass skip entries added while it runs.
struct Entry {
    uint64_t seq;
    double fire;
    std::vector<std::string> modes;
    NSTimer* timer;  // retained; else a perform
    NSObject* target;
    SEL selector;
    NSObject* argument;

    bool runsIn(std::string const& mode) const
    {
        for (auto const& m : modes)
            if (m == mode || (m == kCommon && isCommon(mode)))
                return true;
        return false;
    }
};

// A perform queued for the run loop's thread. done is set only when the sender waits, and finish
// signals it.
struct HandOver {
    NSObject* target;
    SEL selector;
    NSObject* argument;
    // Empty: the common modes.
    std::vector<std::string> modes;
    struct Done {
        std::mutex lock;
        std::condition_variable cv;
        bool finished = false;
    };
    std::shared_ptr<Done> done;
};

// All loop state; entries are touched under the lock but never while calling out.
struct LoopState {
    mutable std::mutex lock;
    std::condition_variable wake;
    std::vector<Entry> entries;
    std::vector<HandOver> handOvers;
    uint64_t nextSeq = 1;
    std::vector<std::string> modeStack;
    std::vector<NSString*> modeObjects;
};

LoopState& state()
{
    // Never destroyed, so the state stays valid for code that runs during static destruction.
    static LoopState* s = new LoopState;
    return *s;
}

// Drops the retains an entry holds; a timer entry has a nil target and argument.
void releaseEntry(Entry const& e)
{
    if (e.timer)
        e.timer->release();
    if (e.target)
        e.target->release();
    if (e.argument)
        e.argument->release();
}

// Releases the hand-over's retains and wakes a waiting sender; it must follow the perform, or the
// sender would return before the work is done.
void finish(HandOver& h)
{
    h.target->release();
    if (h.argument)
        h.argument->release();
    if (h.done) {
        std::lock_guard<std::mutex> l(h.done->lock);
        h.done->finished = true;
        h.done->cv.notify_all();
    }
}

// An empty mode list means the common modes, so such a hand-over never runs in a pass for any
// other mode.
bool runsIn(HandOver const& h, std::string const& mode)
{
    if (h.modes.empty())
        return isCommon(mode);
    for (auto const& m : h.modes)
        if (m == mode || (m == kCommon && isCommon(mode)))
            return true;
    return false;
}

bool anyHandOverFor(LoopState const& s, std::string const& mode)
{
    for (HandOver const& h : s.handOvers)
        if (runsIn(h, mode))
            return true;
    return false;
}

// Elements that are not strings are skipped, so an array holding only such elements yields no
// names, and callers treat that like an empty list.
std::vector<std::string> modeNames(NSArray* modes)
{
    std::vector<std::string> names;
    for (NSUInteger i = 0; modes && i < modes->count(); ++i) {
        NSString* m = dynamic_cast<NSString*>(modes->objectAtIndex(i));
        if (m)
            names.push_back(modeName(m));
    }
    return names;
}

}  // namespace

NSRunLoop* NSRunLoop::currentRunLoop() { return mainRunLoop(); }

NSRunLoop* NSRunLoop::mainRunLoop()
{
    static NSRunLoop* loop = static_cast<NSRunLoop*>(alloc<NSRunLoop>()->init());
    return loop;
}

NSRunLoop::~NSRunLoop() {}

NSString* NSRunLoop::currentMode() const
{
    LoopState& s = state();
    std::lock_guard<std::mutex> l(s.lock);
    return s.modeObjects.empty() ? nullptr : s.modeObjects.back();
}

// A timer that is already scheduled just gains the mode, keeping its single entry and single
// retain; a nil mode or an invalid timer is ignored.
void NSRunLoop::addTimer_forMode(NSTimer* timer, NSString* mode)
{
    if (!timer || !mode || !timer->isValid())
        return;
    std::string m = modeName(mode);
    LoopState& s = state();
    std::lock_guard<std::mutex> l(s.lock);
    for (Entry& e : s.entries) {
        if (e.timer == timer) {
            if (std::find(e.modes.begin(), e.modes.end(), m) == e.modes.end())
                e.modes.push_back(m);
            return;
        }
    }
    Entry e{s.nextSeq++, timer->fireTime(), {m}, static_cast<NSTimer*>(timer->retain()), nullptr, SEL(), nullptr};
    s.entries.push_back(e);
    s.wake.notify_all();
}

void NSRunLoop::removeTimer(NSTimer* timer)
{
    LoopState& s = state();
    std::vector<Entry> gone;
    {
        std::lock_guard<std::mutex> l(s.lock);
        // stable_partition keeps the remaining entries in order. Removed entries are released only
        // after the lock is dropped, so a deallocation that calls back into the loop cannot block
        // on the lock.
        auto it = std::stable_partition(s.entries.begin(), s.entries.end(),
                                        [timer](Entry const& e) { return e.timer != timer; });
        gone.assign(it, s.entries.end());
        s.entries.erase(it, s.entries.end());
    }
    for (Entry const& e : gone)
        releaseEntry(e);
}

// Target and argument are retained before locking. A nil mode array means the default mode only,
// and a negative delay counts as zero.
void NSRunLoop::schedulePerform(NSObject* target, SEL selector, NSObject* argument, double delay, NSArray* modes)
{
    if (!target)
        return;
    std::vector<std::string> names;
    if (modes) {
        names = modeNames(modes);
        if (names.empty())
            return;  // Cocoa schedules nothing for an empty mode list
    } else {
        names.push_back(kDefault);
    }
    target->retain();
    if (argument)
        argument->retain();
    LoopState& s = state();
    std::lock_guard<std::mutex> l(s.lock);
    // Example: a delay of 0.5 at clock time 10.0 makes the entry due at 10.5.
    double fire = nuvappkit::Clock::now() + (delay > 0 ? delay : 0);
    s.entries.push_back(Entry{s.nextSeq++, fire, names, nullptr, target, selector, argument});
    s.wake.notify_all();
}

void NSRunLoop::cancelPerforms(NSObject* target, bool anySelector, SEL selector, NSObject* argument)
{
    LoopState& s = state();
    std::vector<Entry> gone;
    {
        std::lock_guard<std::mutex> l(s.lock);
        // Timers never match. With anySelector false, both selector and argument must agree,
        // arguments by identity or isEqual, with two nils matching.
        auto matches = [&](Entry const& e) {
            if (e.timer || e.target != target)
                return false;
            if (anySelector)
                return true;
            if (e.selector != selector)
                return false;
            return e.argument == argument || (e.argument && argument && e.argument->isEqual(argument));
        };
        auto it = std::stable_partition(s.entries.begin(), s.entries.end(),
                                        [&](Entry const& e) { return !matches(e); });
        gone.assign(it, s.entries.end());
        s.entries.erase(it, s.entries.end());
    }
    for (Entry const& e : gone)
        releaseEntry(e);
}

// Hand-overs bypass the entry list and run at the start of the next pass in a matching mode. With
// wait, the caller blocks until finish runs, either after the perform or when reset drops it.
void NSRunLoop::handOver(NSObject* target, SEL selector, NSObject* argument, bool wait, NSArray* modes)
{
    if (!target)
        return;
    std::vector<std::string> names = modeNames(modes);
    // A non-nil array with no usable names schedules nothing, unlike nil, which means the common
    // modes.
    if (modes && names.empty())
        return;
    HandOver h{static_cast<NSObject*>(target->retain()), selector, argument ? argument->retain() : nullptr, names,
               nullptr};
    if (wait)
        h.done = std::make_shared<HandOver::Done>();
    // done is kept separately because the queued copy of h may be run, finished and erased before
    // this thread starts waiting; the shared pointer keeps the flag alive.
    std::shared_ptr<HandOver::Done> done = h.done;
    LoopState& s = state();
    {
        std::lock_guard<std::mutex> l(s.lock);
        s.handOvers.push_back(h);
        s.wake.notify_all();
    }
    if (done) {
        std::unique_lock<std::mutex> l(done->lock);
        done->cv.wait(l, [&] { return done->finished; });
    }
}

NSUInteger NSRunLoop::runPass(NSString* mode)
{
    if (!mode)
        return 0;
    std::string m = modeName(mode);
    LoopState& s = state();
    // The pool collects whatever the hand-overs, performs and timers autorelease, and it is
    // drained when the pass ends.
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    uint64_t limit;
    std::vector<HandOver> handOvers;
    {
        std::lock_guard<std::mutex> l(s.lock);
        // Entries whose seq is at or past this limit were added during the pass, such as a
        // repeating timer's next firing or a perform scheduled by a perform. They wait for a later
        // pass, so each pass ends.
        limit = s.nextSeq;
        // The mode is pushed so currentMode reports it during callouts; a nested pass pushes and
        // pops its own.
        s.modeStack.push_back(m);
        s.modeObjects.push_back(mode);
        // Matching hand-overs are taken out all at once under the lock and are run after the lock
        // is released.
        auto it = std::stable_partition(s.handOvers.begin(), s.handOvers.end(),
                                        [&](HandOver const& h) { return !runsIn(h, m); });
        handOvers.assign(it, s.handOvers.end());
        s.handOvers.erase(it, s.handOvers.end());
    }
    NSUInteger ran = 0;
    for (HandOver& h : handOvers) {
        h.target->performSelector_withObject(h.selector, h.argument);
        finish(h);
        ++ran;
    }
    for (;;) {
        Entry e;
        {
            std::lock_guard<std::mutex> l(s.lock);
            double now = nuvappkit::Clock::now();
            auto best = s.entries.end();
            // Picks the earliest due entry, with ties broken by seq. Example: two performs due at
            // 5.0 with seq 7 and 9 run 7 first.
            for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
                if (it->seq >= limit || it->fire > now || !it->runsIn(m))
                    continue;
                if (best == s.entries.end() || it->fire < best->fire || (it->fire == best->fire && it->seq < best->seq))
                    best = it;
            }
            if (best == s.entries.end())
                break;
            // The entry is copied and erased before calling out, so the callout may schedule or
            // cancel entries; the copy carries the retains.
            e = *best;
            s.entries.erase(best);
        }
        ++ran;
        if (e.timer) {
            NSTimer* t = e.timer;
            // The next firing is queued before fire runs, with its own retain. Missed firings are
            // skipped. Example: interval 1, fire time 10 and clock 13.5 give 11, which is past, so
            // 1 × (1 + 2) is added to reach 14.
            if (t->repeats() && t->isValid()) {
                double next = t->fireTime() + t->timeInterval();
                double now = nuvappkit::Clock::now();
                if (next <= now)
                    next += t->timeInterval() * (1 + static_cast<long long>((now - next) / t->timeInterval()));
                t->setFireTime(next);
                std::lock_guard<std::mutex> l(s.lock);
                Entry again = e;
                again.seq = s.nextSeq++;
                again.fire = next;
                t->retain();
                s.entries.push_back(again);
            }
            // Fires after rescheduling; the release then drops the retain held by the entry that
            // just ran.
            t->fire();
            t->release();
        } else {
            e.target->performSelector_withObject(e.selector, e.argument);
            releaseEntry(e);
        }
    }
    {
        std::lock_guard<std::mutex> l(s.lock);
        s.modeStack.pop_back();
        s.modeObjects.pop_back();
    }
    pool->drain();
    return ran;
}

// Finds the earliest fire time among the mode's entries, due or not; hand-overs are not counted,
// and firstFireTime is left untouched when there are none.
bool NSRunLoop::hasScheduled(NSString* mode, double* firstFireTime) const
{
    std::string m = modeName(mode);
    LoopState& s = state();
    std::lock_guard<std::mutex> l(s.lock);
    bool any = false;
    double first = 0;
    for (Entry const& e : s.entries) {
        if (!e.runsIn(m))
            continue;
        if (!any || e.fire < first)
            first = e.fire;
        any = true;
    }
    if (any && firstFireTime)
        *firstFireTime = first;
    return any;
}

bool NSRunLoop::hasDue(NSString* mode) const
{
    double first = 0;
    // Due when an entry's fire time has passed or any hand-over is queued for the mode.
    if (hasScheduled(mode, &first) && first <= nuvappkit::Clock::now())
        return true;
    LoopState& s = state();
    std::lock_guard<std::mutex> l(s.lock);
    return anyHandOverFor(s, modeName(mode));
}

bool NSRunLoop::runMode_beforeDate(NSString* mode, NSDate* limitDate)
{
    if (!mode)
        return false;
    // A pass that ran something answers at once. Under a manual clock the loop never sleeps and
    // answers true even when nothing ran.
    if (runPass(mode) > 0 || nuvappkit::Clock::isManual())
        return true;
    // Without a limit date only the next fire time bounds the wait. Example: limit 20, next timer
    // at 15 and clock 12 give a sleep of up to 3 seconds.
    double limit = limitDate ? limitDate->clockTime() : 1e300;
    double first = 0;
    if (hasScheduled(mode, &first) && first < limit)
        limit = first;
    double wait = limit - nuvappkit::Clock::now();
    if (wait > 0) {
        LoopState& s = state();
        std::unique_lock<std::mutex> l(s.lock);
        std::string m = modeName(mode);
        // The wait ends early only when a hand-over for this mode is queued; a notification for a
        // new entry rechecks that condition and keeps waiting.
        s.wake.wait_for(l, std::chrono::duration<double>(wait), [&] { return anyHandOverFor(s, m); });
    }
    // Answers true after this second pass even when it ran nothing.
    runPass(mode);
    return true;
}

// Empties the loop: timers are invalidated and released, performs are dropped without running, and
// senders waiting on hand-overs are released without their perform having run.
void NSRunLoop::reset()
{
    LoopState& s = state();
    std::vector<Entry> entries;
    std::vector<HandOver> handOvers;
    {
        std::lock_guard<std::mutex> l(s.lock);
        entries.swap(s.entries);
        handOvers.swap(s.handOvers);
    }
    for (Entry const& e : entries) {
        if (e.timer)
            e.timer->invalidate();
        releaseEntry(e);
    }
    for (HandOver& h : handOvers)
        finish(h);
}

// NSObject's delayed performing, as Foundation declares it beside the run loop.

void NSObject::performSelector_withObject_afterDelay(SEL selector, NSObject* object, double delay)
{
    // Scheduled in the default mode only.
    NSRunLoop::mainRunLoop()->schedulePerform(this, selector, object, delay, nullptr);
}

void NSObject::performSelector_withObject_afterDelay_inModes(SEL selector, NSObject* object, double delay,
                                                             NSArray* modes)
{
    // A nil mode array schedules nothing here, unlike the variant without modes.
    if (modes)
        NSRunLoop::mainRunLoop()->schedulePerform(this, selector, object, delay, modes);
}

void NSObject::cancelPreviousPerformRequestsWithTarget(NSObject* target)
{
    // Cancels every pending perform for the target, whatever its selector or argument.
    NSRunLoop::mainRunLoop()->cancelPerforms(target, true, SEL(), nullptr);
}

void NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(NSObject* target, SEL selector,
                                                                        NSObject* object)
{
    NSRunLoop::mainRunLoop()->cancelPerforms(target, false, selector, object);
}

void NSObject::performSelectorOnMainThread_withObject_waitUntilDone(SEL selector, NSObject* object, bool wait)
{
    // On the main thread a waiting call runs at once, since queuing it and blocking would wait for
    // a pass that only this thread can run. Without wait the call is always queued, even on the
    // main thread.
    if (wait && NSThread::isMainThread()) {
        performSelector_withObject(selector, object);
        return;
    }
    NSRunLoop::mainRunLoop()->handOver(this, selector, object, wait);
}

void NSObject::performSelectorOnMainThread_withObject_waitUntilDone_modes(SEL selector, NSObject* object, bool wait,
                                                                         NSArray* modes)
{
    // A nil or empty mode list does nothing, even when the caller asked to wait.
    if (!modes || modes->count() == 0)
        return;
    if (wait && NSThread::isMainThread()) {
        performSelector_withObject(selector, object);
        return;
    }
    NSRunLoop::mainRunLoop()->handOver(this, selector, object, wait, modes);
}
