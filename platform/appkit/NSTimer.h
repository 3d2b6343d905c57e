#pragma once
// A timer sends its selector to its target, with itself as the argument, when the run loop it is
// scheduled in passes its fire time in one of its modes. A repeating timer moves on by whole
// intervals, skipping the firings it missed; a one-shot timer is invalidated when it fires.
#include "platform/appkit/NSDate.h"
#include "platform/appkit/NSObject.h"

class NSTimer : public NSObject {
public:
    static const char* className() { return "NSTimer"; }
    // Autoreleased, not scheduled.
    static NSTimer* timerWithTimeInterval_target_selector_userInfo_repeats(NSTimeInterval interval, NSObject* target,
                                                                         SEL selector, NSObject* userInfo,
                                                                         bool repeats);
    // Autoreleased and added to the main run loop in the default mode.
    static NSTimer* scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(NSTimeInterval interval,
                                                                                  NSObject* target, SEL selector,
                                                                                  NSObject* userInfo, bool repeats);

    // Retains target and userInfo until the timer is invalidated. Intervals below 0.1 ms become 0.1 ms.
    virtual NSTimer* initWithFireDate_interval_target_selector_userInfo_repeats(NSDate* date, NSTimeInterval interval,
                                                                              NSObject* target, SEL selector,
                                                                              NSObject* userInfo, bool repeats);

    // Sends the selector now; a one-shot timer is invalidated afterwards.
    void fire();
    // Takes the timer out of its run loop and releases its target and userInfo.
    void invalidate();
    bool isValid() const { return _valid; }
    NSTimeInterval timeInterval() const { return _repeats ? _interval : 0; }
    NSObject* userInfo() const { return _userInfo; }
    // The next fire time on the shared clock.
    double fireTime() const { return _fireTime; }
    void setFireTime(double t) { _fireTime = t; }
    bool repeats() const { return _repeats; }

protected:
    ~NSTimer() override;

private:
    NSObject* _target;
    SEL _selector;
    NSObject* _userInfo;
    double _fireTime;
    double _interval;
    bool _repeats;
    bool _valid;
};
