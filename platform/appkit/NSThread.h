#pragma once
// Which thread is the main thread, and detached threads. The main thread is the one that loaded
// this library, which is the process's first thread.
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
};
