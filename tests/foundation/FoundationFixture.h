#pragma once
#include <gtest/gtest.h>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginLocalizer.h"
#include "framework/core/foundation/Localizer.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/Clock.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/host/Host.h"

// A host on manual time; afterwards the singletons are gone, the loop is empty and every suite
// has been given back.
class FoundationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        nuvappkit::Clock::setManual(true);
        sSPBasic = host.basicSuite();
        // Context pushes name the plug-in object's reference, as in a running plug-in.
        plugin = new nuv::plugin::BasePlugin(host.pluginRef(), "Foundation Test");
        nuv::plugin::BasePlugin::_instance = plugin;
        pool = NSAutoreleasePool::push();
    }
    void TearDown() override
    {
        NSRunLoop::mainRunLoop()->reset();
        NSApplication::sharedApplication()->reset();
        pool->drain();
        delete nuv::core::Localizer::instance();
        delete nuv::plugin::Localizer::instance(ai::Locale::kLocale_ENG_US);
        delete nuv::plugin::Illustrator::existing();
        delete plugin;
        plugin = nullptr;
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_EQ(0, host.outstandingTotal());
    }
    void pass(int n = 1) { NSApplication::sharedApplication()->runPasses(n); }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
    nuv::plugin::BasePlugin* plugin = nullptr;
};
