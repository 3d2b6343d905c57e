/*
 * Gtest fixture shared by the dialog tests: SetUp opens an autorelease pool, clears recorded
 * beeps, loads PluginMain into the host, launches it and clears user alerts, and TearDown undoes
 * this, resetting the shared help manager, event monitors, main run loop and application before
 * draining the pool last.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Sources/windows/nuvpluginAlerts.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/foundation/Callback.h"
#include "platform/appkit/Automation.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSHelpManager.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/host/Host.h"
#include "platform/host/UserSuite.h"
#include "tests/support/CountingCallback.h"

// The plug-in entry point handed to the host, which calls it with caller and selector strings.
extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

namespace ak = nuvappkit::automation;

// A launched plug-in on a host with manual time; afterwards alerts are on again, no modal
// script is left, the plug-in has quit and every suite is given back.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pool = NSAutoreleasePool::push();
        nuvappkit::resetBeeps();
        // A fatal failure here stops SetUp, and gtest then skips the test body.
        ASSERT_TRUE(host.loadPlugin(PluginMain, "Test Plugin"));
        host.launch();
        host::clearUserAlerts();
    }

    void TearDown() override
    {
        ak::clearModalScript();
        nuv::plugin::setAlertsState(true);
        // Quit only when an instance is left, so a test that already quit is not quit twice.
        if (nuv::core::Plugin::instance())
            host.quit();
        EXPECT_EQ(nullptr, nuv::core::Plugin::instance());
        EXPECT_EQ(0, host.outstandingTotal());
        host::setUserAlertHandler(nullptr);
        NSHelpManager::sharedHelpManager()->reset();
        NSEvent::removeAllLocalMonitors();
        NSRunLoop::mainRunLoop()->reset();
        NSApplication::sharedApplication()->reset();
        pool->drain();
    }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
};
