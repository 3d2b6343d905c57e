#pragma once
// Which thread is the main thread, and threads that run one selector. The main thread is the one
// that loaded this library, which is the process's first thread.
#include <atomic>

#include "platform/appkit/NSObject.h"

class NSThread : public NSObject {
public:
    static const char* className() { return "NSThread"; }
    static bool isMainThread();

    // Sends selector with argument to target on a new thread of its own, inside an autorelease
    // pool; target and argument are retained until the thread is done with them.
    // Answers false (Foundation answers nothing) when no thread could be started.
    static bool detachNewThreadSelector_toTarget_withObject(SEL selector, NSObject* target, NSObject* argument);
    // How many detached threads have not finished yet (for shutting down and tests).
    static NSUInteger detachedThreadCount();

    // A thread object that start() runs once; target and argument are retained until the thread
    // is done with them.
    virtual NSThread* initWithTarget_selector_object(NSObject* target, SEL selector, NSObject* argument);
    // Answers false (Foundation raises) when no thread could be started or it was started before.
    bool start();
    bool isExecuting() const;
    // True once the thread has released its target and argument and runs none of their code.
    bool isFinished() const;

protected:
    ~NSThread() override;

private:
    void main();

    NSObject* _target;
    SEL _selector;
    NSObject* _argument;
    // 0 new, 1 executing, 2 finished.
    std::atomic<int> _state;
};
