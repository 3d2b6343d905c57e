/*
 * Creates, fires and invalidates timers. Each timer holds a retained target and userInfo, a fire
 * time on the shared clock and an interval that is never below 0.1 ms. The factory methods make an
 * autoreleased timer whose first fire date is one interval from now; the scheduled variant also
 * adds it to the main run loop in the default mode. fire sends the selector with the timer as its
 * argument and invalidates a one-shot timer. invalidate clears the valid flag, removes the timer
 * from the main run loop and releases the target and userInfo.
 */
#include "platform/appkit/NSTimer.h"

#include "platform/appkit/Clock.h"
#include "platform/appkit/NSRunLoop.h"

namespace {
// The floor in seconds (0.1 ms), applied both to the first fire date and to the stored interval.
constexpr double kShortestInterval = 0.0001;
}

NSTimer* NSTimer::timerWithTimeInterval_target_selector_userInfo_repeats(NSTimeInterval interval, NSObject* target,
                                                                         SEL selector, NSObject* userInfo, bool repeats)
{
    // Example: an interval of 0 makes the first firing 0.1 ms from now, and the timer stores 0.1
    // ms as its interval.
    NSTimer* t = alloc<NSTimer>()->initWithFireDate_interval_target_selector_userInfo_repeats(
        NSDate::dateWithTimeIntervalSinceNow(interval > kShortestInterval ? interval : kShortestInterval), interval,
        target, selector, userInfo, repeats);
    return t ? static_cast<NSTimer*>(t->autorelease()) : nullptr;
}

NSTimer* NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(NSTimeInterval interval,
                                                                                  NSObject* target, SEL selector,
                                                                                  NSObject* userInfo, bool repeats)
{
    NSTimer* t = timerWithTimeInterval_target_selector_userInfo_repeats(interval, target, selector, userInfo, repeats);
    if (t)
        NSRunLoop::mainRunLoop()->addTimer_forMode(t, NSDefaultRunLoopMode);
    return t;
}

NSTimer* NSTimer::initWithFireDate_interval_target_selector_userInfo_repeats(NSDate* date, NSTimeInterval interval,
                                                                             NSObject* target, SEL selector,
                                                                             NSObject* userInfo, bool repeats)
{
    if (!NSObject::init())
        return nullptr;
    // With no date, the timer is due at once on the shared clock.
    _fireTime = date ? date->clockTime() : nuvappkit::Clock::now();
    _interval = interval > kShortestInterval ? interval : kShortestInterval;
    _target = target ? target->retain() : nullptr;
    _selector = selector;
    _userInfo = userInfo ? userInfo->retain() : nullptr;
    _repeats = repeats;
    _valid = true;
    return this;
}

void NSTimer::fire()
{
    // An invalidated timer never sends its selector again.
    if (!_valid)
        return;
    // The target may invalidate the timer (and so release itself) while it runs.
    retain();
    // The extra retain keeps the target alive through the call even if the selector invalidates
    // the timer, which drops the timer's own reference to it.
    NSObject* target = _target ? _target->retain() : nullptr;
    if (target)
        target->performSelector_withObject(_selector, this);
    if (target)
        target->release();
    // Checked after the call; if the target already invalidated the timer, invalidate returns at
    // once.
    if (!_repeats)
        invalidate();
    release();
}

void NSTimer::invalidate()
{
    // A second invalidate does nothing, so the target and userInfo are released at most once.
    if (!_valid)
        return;
    // Cleared first, so a nested invalidate started by one of the releases below returns at once.
    _valid = false;
    NSObject* target = _target;
    NSObject* userInfo = _userInfo;
    _target = nullptr;
    _userInfo = nullptr;
    // Keeps the timer alive while the run loop drops its reference to it.
    retain();
    NSRunLoop::mainRunLoop()->removeTimer(this);
    if (target)
        target->release();
    if (userInfo)
        userInfo->release();
    release();
}

NSTimer::~NSTimer()
{
    // These are non-null only when the timer was never invalidated.
    if (_target)
        _target->release();
    if (_userInfo)
        _userInfo->release();
}
