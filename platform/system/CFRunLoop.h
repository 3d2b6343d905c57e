#pragma once
// CoreFoundation run loops for threads other than the main one: each thread has one, made on
// first use and freed when the thread ends. A loop runs what is delivered to it (HID values of the
// managers scheduled on it), in order, until it is stopped. As in CoreFoundation, a stop reaches
// only a loop that is running at that moment; a stop sent before the loop runs is lost.
#include <cstdint>
#include <functional>

#include "platform/system/CFBase.h"

typedef struct __CFRunLoop* CFRunLoopRef;

// The default mode, the only one the stand-in tells apart (every mode runs the same sources).
extern const CFStringRef kCFRunLoopDefaultMode;

// Get rule: the current thread's loop.
CFRunLoopRef CFRunLoopGetCurrent();
typedef double CFTimeInterval;
enum : int32_t { kCFRunLoopRunFinished = 1, kCFRunLoopRunStopped = 2, kCFRunLoopRunTimedOut = 3, kCFRunLoopRunHandledSource = 4 };

// Runs the current thread's loop until CFRunLoopStop.
void CFRunLoopRun();
// Runs the current thread's loop until CFRunLoopStop or for at most `seconds` (or until one piece of
// work ran, if asked); answers why it returned.
int32_t CFRunLoopRunInMode(CFStringRef mode, CFTimeInterval seconds, Boolean returnAfterSourceHandled);
// From any thread.
void CFRunLoopStop(CFRunLoopRef loop);
CFTypeID CFRunLoopGetTypeID();

namespace nuvsys {

// Queues work for the loop's thread; dropped (never run) when the loop is freed first.
void runLoopPerform(CFRunLoopRef loop, std::function<void()> work);
// How many loops are running now (tests wait for a monitor thread to be running).
int runLoopsRunning();

}  // namespace nuvsys
