#pragma once
// The HID side of the key-press and mouse monitors: one thread per kind runs an IOKit HID manager
// on its own run loop and hands each monitored press to the main thread, waiting until its
// callback has run. The registries themselves are the dispatcher's.
#include <pthread.h>

#include <cstddef>

#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "platform/system/IOHIDManager.h"

namespace nuv {
namespace plugin {

// Per kind: a mutex the thread holds for its whole life, whether it was initialised, the
// thread's HID manager and its run loop while it runs.
extern pthread_mutex_t __keypressMonitorLock;
extern bool __keypressMonitorLockInit;
extern IOHIDManagerRef __keypressMonitor;
extern CFRunLoopRef __keypressMonitorRunLoop;
extern pthread_mutex_t __mouseMonitorLock;
extern bool __mouseMonitorLockInit;
extern IOHIDManagerRef __mouseMonitor;
extern CFRunLoopRef __mouseMonitorRunLoop;

// HID keyboard-page usage to key; 0 for a usage without one.
Dispatcher::VirtualKey __enumVirtKeyForPlatVirtKey(int usage);
// HID button usage to mouse button; 0 for none.
MouseButton __mouseButtonForPlatButton(int usage);

// The thread bodies (the argument is not used).
void* __addKeypressMonitorCocoa(void* argument);
void* __addMouseMonitorCocoa(void* argument);
// The HID input value callbacks; only the value is read.
void __hidKeyboardCallback(void* context, IOReturn result, void* sender, IOHIDValueRef value);
void __hidMouseCallback(void* context, IOReturn result, void* sender, IOHIDValueRef value);

// Used by the dispatcher: start a kind's thread (its first monitor came), stop its run loop (its
// last monitor went; a thread that has not stored its run loop yet keeps running).
bool __startKeypressMonitorThread();
bool __startMouseMonitorThread();
void __stopKeypressMonitorRunLoop();
void __stopMouseMonitorRunLoop();

// Shut-down: both kinds' threads are stopped, also one that has not stored its run loop yet, and
// waited for (at most limitSeconds) until each has closed its manager and left the framework's
// code; a press being handed over meanwhile is dropped. Later presses are ignored until
// __allowMonitorThreads.
void __stopMonitorThreads(double limitSeconds = 5.0);
void __allowMonitorThreads();
// Monitor threads started and not yet ended, both kinds.
std::size_t __monitorThreadCount();

}  // namespace plugin
}  // namespace nuv
