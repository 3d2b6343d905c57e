#pragma once
// A benchmark's autorelease pool and a host with the plug-in launched, for setup and teardown.
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/Host.h"

extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

// Setup and teardown autorelease too.
struct Pool {
    Pool() : pool(NSAutoreleasePool::push()) {}
    ~Pool() { pool->drain(); }
    NSAutoreleasePool* pool;
};

struct Launched {
    Launched()
    {
        host.loadPlugin(PluginMain, "Bench");
        host.launch();
    }
    ~Launched() { host.quit(); }
    host::Host host;
};
