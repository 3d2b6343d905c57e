#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/Clock.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSThread.h"
#include "platform/appkit/URLLoading.h"
#include "platform/host/Host.h"

// A host for the callback targets; every worker thread has ended before the teardown, and the
// URL loading's settings are back to their defaults.
class HttpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        nuvappkit::Clock::setManual(true);
        sSPBasic = host.basicSuite();
        // Context pushes name the plug-in object's reference, as in a running plug-in.
        plugin = new nuv::plugin::BasePlugin(host.pluginRef(), "HTTP Test");
        nuv::plugin::BasePlugin::_instance = plugin;
        pool = NSAutoreleasePool::push();
    }
    void TearDown() override
    {
        EXPECT_TRUE(drainWorkers());
        nuvappkit::URLLoading::reset();
        NSRunLoop::mainRunLoop()->reset();
        NSApplication::sharedApplication()->reset();
        pool->drain();
        delete nuv::plugin::Illustrator::existing();
        delete plugin;
        plugin = nullptr;
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
    }
    void pass() { NSApplication::sharedApplication()->runPasses(1); }
    // Drives the main run loop until done() holds or about 20 s have passed.
    bool pumpUntil(std::function<bool()> const& done)
    {
        for (int i = 0; i < 4000; ++i) {
            pass();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    bool drainWorkers()
    {
        return pumpUntil([] { return NSThread::detachedThreadCount() == 0; });
    }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
    nuv::plugin::BasePlugin* plugin = nullptr;
};
