#pragma once
// A launched plug-in on the manual clock with a pool for a window benchmark's setup. The pool is
// drained before the host quits, and the shared application is reset after, so that the next
// benchmark starts with no windows.
#include "platform/appkit/Clock.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/Host.h"

extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

struct WindowStage {
    WindowStage()
    {
        nuvappkit::Clock::setManual(true);
        host.loadPlugin(PluginMain, "Bench");
        host.launch();
        pool = NSAutoreleasePool::push();
    }
    ~WindowStage()
    {
        pool->drain();
        host.quit();
        NSApplication::sharedApplication()->reset();
    }
    WindowStage(WindowStage const&) = delete;
    WindowStage& operator=(WindowStage const&) = delete;

    host::Host host;
    NSAutoreleasePool* pool;
};
