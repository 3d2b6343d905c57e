#pragma once
// The root class, reference counted by hand as in Cocoa without ARC. Objects are created in two
// steps, alloc<T>() then an init method, and live on the heap only: the destructor is protected
// and the last release() deletes the object.
#include <atomic>
#include <cstddef>
#include <string>

#include "platform/appkit/NSObjCRuntime.h"
#include "platform/appkit/SEL.h"
#include "platform/appkit/objc_class.h"

class NSArray;

class NSObject {
public:
    // Memory comes back zeroed, as alloc gives it in Cocoa.
    static void* operator new(std::size_t size);
    static void operator delete(void* p);

    NSObject();
    NSObject(NSObject const&) = delete;
    NSObject& operator=(NSObject const&) = delete;

    // Answers this, or null after releasing itself when it cannot be initialised.
    virtual NSObject* init();

    NSObject* retain();
    void release();
    // Hands one reference to the innermost autorelease pool of this thread.
    NSObject* autorelease();
    NSUInteger retainCount() const;

    static const char* className() { return "NSObject"; }
    static Class class_() { return classOf<NSObject>(); }
    bool isKindOfClass(Class cls) const { return cls && cls->isInstance(this); }
    // The name of the object's own class (the most derived one), as -className answers it.
    std::string classNameOfInstance() const;
    // Identity by default; value classes compare their contents.
    virtual bool isEqual(NSObject* other) const;

    // Target dispatch. A class answers for its own selectors in performSelectorImpl (true when it
    // knows the selector, storing any result) and in respondsToSelector, and passes others on to
    // its superclass. An unknown selector is logged and ignored.
    virtual bool respondsToSelector(SEL selector) const;
    NSObject* performSelector(SEL selector);
    NSObject* performSelector_withObject(SEL selector, NSObject* object);

    // Delayed performs, run by the main run loop in the default mode, or in the modes given (an
    // array of mode strings). A delay of 0 runs on a later pass of the loop, never at once. The
    // receiver and the argument are retained until the perform has run or is cancelled.
    void performSelector_withObject_afterDelay(SEL selector, NSObject* object, double delay);
    void performSelector_withObject_afterDelay_inModes(SEL selector, NSObject* object, double delay, NSArray* modes);
    static void cancelPreviousPerformRequestsWithTarget(NSObject* target);
    static void cancelPreviousPerformRequestsWithTarget_selector_object(NSObject* target, SEL selector, NSObject* object);

    // From any thread: queues the perform for the main run loop (in its common modes) and, when
    // asked, waits until it has run. On the main thread with waitUntilDone it runs at once.
    void performSelectorOnMainThread_withObject_waitUntilDone(SEL selector, NSObject* object, bool wait);
    // The same, run only by a pass of the main run loop in one of the modes given (an array of
    // mode strings; NSRunLoopCommonModes stands for the common ones). An empty list queues nothing.
    void performSelectorOnMainThread_withObject_waitUntilDone_modes(SEL selector, NSObject* object, bool wait,
                                                                    NSArray* modes);

protected:
    virtual bool performSelectorImpl(SEL selector, NSObject* argument, NSObject** result);

    virtual ~NSObject();

private:
    std::atomic<NSUInteger> _retainCount;
};

// First step of the two-step creation: a fresh object owned by the caller (retain count 1).
template <typename T>
T* alloc()
{
    return new T();
}

// Messages to nil answer zero in Objective-C. Call sites that would otherwise test for null use
// msg(object, &Class::method, args...), which answers a value-initialised result for null.
template <typename T, typename R, typename C, typename... P, typename... A>
R msg(T* object, R (C::*method)(P...), A&&... args)
{
    if (!object)
        return R();
    return (object->*method)(static_cast<P>(args)...);
}

template <typename T, typename R, typename C, typename... P, typename... A>
R msg(T const* object, R (C::*method)(P...) const, A&&... args)
{
    if (!object)
        return R();
    return (object->*method)(static_cast<P>(args)...);
}
