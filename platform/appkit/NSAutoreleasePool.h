#pragma once
// Autorelease pools form a stack per thread. A pool is pushed by init (or push()) and releases what
// was autoreleased into it when it is drained; draining a pool drains the pools above it first and
// then frees the pool itself. An object autoreleased with no pool in place is leaked, as in Cocoa.
#include <vector>

#include "platform/appkit/NSObject.h"

class NSAutoreleasePool : public NSObject {
public:
    // alloc<NSAutoreleasePool>()->init() in one step.
    static NSAutoreleasePool* push();
    // Adds one reference of obj to the innermost pool of this thread.
    static void addObject(NSObject* obj);
    // How many pools are in place on this thread.
    static NSUInteger depth();

    NSObject* init() override;
    void addObjectToPool(NSObject* obj);
    // Releases the pool's objects (and those of the pools above it), pops it and frees it.
    void drain();

protected:
    ~NSAutoreleasePool() override;

private:
    void releaseObjects();

    std::vector<NSObject*> _objects;
    bool _pushed;
};
