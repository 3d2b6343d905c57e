#pragma once
// The root class, reference counted by hand as in Cocoa without ARC. Objects are created in two
// steps, alloc<T>() then an init method, and live on the heap only: the destructor is protected
// and the last release() deletes the object.
#include <atomic>
#include <cstddef>

#include "platform/appkit/NSObjCRuntime.h"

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

protected:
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
