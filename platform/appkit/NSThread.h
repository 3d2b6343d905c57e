#pragma once
// Only what the stand-in needs of threads: which one is the main thread. The main thread is the
// one that loaded this library, which is the process's first thread.
#include "platform/appkit/NSObject.h"

class NSThread : public NSObject {
public:
    static const char* className() { return "NSThread"; }
    static bool isMainThread();
};
