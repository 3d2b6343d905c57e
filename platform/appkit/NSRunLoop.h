#pragma once
// The main run loop. Each pass runs the performs handed over from other threads for the mode
// asked for, then every timer and delayed perform that is due on the shared clock, oldest fire time
// first and in the order they were scheduled; what is scheduled during a pass waits for a later
// pass. Each pass drains an autorelease pool of its own. There is one loop, the main thread's.
#include "platform/appkit/NSDate.h"
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSString.h"

class NSTimer;
class NSArray;

extern NSString* const NSDefaultRunLoopMode;
extern NSString* const NSModalPanelRunLoopMode;
extern NSString* const NSEventTrackingRunLoopMode;
// Stands for the three modes above.
extern NSString* const NSRunLoopCommonModes;

class NSRunLoop : public NSObject {
public:
    static const char* className() { return "NSRunLoop"; }
    static NSRunLoop* currentRunLoop();
    static NSRunLoop* mainRunLoop();

    // The mode of the innermost pass running now, or nil between passes.
    NSString* currentMode() const;
    // Retains the timer until it is invalidated; adding it for another mode widens its modes.
    void addTimer_forMode(NSTimer* timer, NSString* mode);
    // Runs one pass in mode; when nothing fired it waits on the real clock for the first thing
    // due in mode, a hand-over from another thread or the limit date, and runs once more.
    // A nil date sets no limit. On manual time it never waits. Answers false when mode is nil.
    bool runMode_beforeDate(NSString* mode, NSDate* limitDate);

    // One pass without waiting; answers how many timers and performs ran.
    NSUInteger runPass(NSString* mode);
    // Whether a timer or delayed perform is scheduled for mode, and the earliest fire time.
    bool hasScheduled(NSString* mode, double* firstFireTime) const;
    // Whether a timer or delayed perform for mode is due on the clock, or a hand-over is waiting.
    bool hasDue(NSString* mode) const;
    // Drops every timer, delayed perform and hand-over, releasing what they hold (test teardown).
    void reset();

    // Used by NSObject's delayed performs and NSTimer.
    void schedulePerform(NSObject* target, SEL selector, NSObject* argument, double delay, NSArray* modes);
    void cancelPerforms(NSObject* target, bool anySelector, SEL selector, NSObject* argument);
    void removeTimer(NSTimer* timer);
    // Modes nil: the common modes.
    void handOver(NSObject* target, SEL selector, NSObject* argument, bool wait, NSArray* modes = nullptr);

protected:
    ~NSRunLoop() override;
};
