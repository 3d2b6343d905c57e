#pragma once
// CoreFoundation run loops for threads other than the main one: each thread has one, made on
// first use and freed when the thread ends. A loop runs what is delivered to it (HID values of the
// managers scheduled on it), in order, until it is stopped. As in CoreFoundation, a stop reaches
// only a loop that is running at that moment; a stop sent before the loop runs is lost.
#include <functional>

#include "platform/system/CFBase.h"

typedef struct __CFRunLoop* CFRunLoopRef;

// The default mode, the only one the stand-in tells apart (every mode runs the same sources).
extern const CFStringRef kCFRunLoopDefaultMode;

// Get rule: the current thread's loop.
CFRunLoopRef CFRunLoopGetCurrent();
// Runs the current thread's loop until CFRunLoopStop.
void CFRunLoopRun();
// From any thread.
void CFRunLoopStop(CFRunLoopRef loop);
CFTypeID CFRunLoopGetTypeID();

namespace nuvsys {

// Queues work for the loop's thread; dropped (never run) when the loop is freed first.
void runLoopPerform(CFRunLoopRef loop, std::function<void()> work);
// How many loops are inside CFRunLoopRun now (tests wait for a monitor thread to be running).
int runLoopsRunning();

}  // namespace nuvsys
