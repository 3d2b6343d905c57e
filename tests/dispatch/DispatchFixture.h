/*
 * Shared gtest fixture for the dispatcher tests. SetUp resets the test application's hooks and
 * recorded events, clears host alerts and the system log, and loads the plug-in through PluginMain
 * before each test. TearDown quits the host if a plug-in instance still exists. It then checks
 * that no instance, no outstanding host objects and no in-flight message state remain. Hook wraps
 * a lambda so it can be handed to the framework as a callback.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/Plugin.h"
#include "platform/appkit/NSLog.h"
#include "platform/host/Host.h"
#include "platform/host/UserSuite.h"

extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

// What the test application's hooks do; each test sets them before launching.
struct TestApp {
    static std::function<bool(nuv::core::Plugin*)> setup;
    static std::function<void(nuv::core::Plugin*)> destroy;
    static std::vector<std::string> events;
};

// Runs a lambda as a framework callback.
class Hook {
public:
    explicit Hook(std::function<void()> f) : _f(std::move(f)) {}
    void run() { _f(); }
    // The callback is built from this and run, so the Hook must stay alive for as long as anything
    // registered with the callback can fire.
    nuv::core::__Callback<Hook> callback() { return nuv::core::__Callback<Hook>(this, &Hook::run); }

private:
    std::function<void()> _f;
};

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp::setup = [](nuv::core::Plugin*) { return true; };
        TestApp::destroy = [](nuv::core::Plugin*) {};
        TestApp::events.clear();
        host::clearUserAlerts();
        appkit::clearSystemLog();
        ASSERT_TRUE(host.loadPlugin(PluginMain, "Test Plugin"));
    }

    void TearDown() override
    {
        if (nuv::core::Plugin::instance())
            host.quit();
        EXPECT_EQ(nullptr, nuv::core::Plugin::instance());
        EXPECT_EQ(0, host.outstandingTotal());
        EXPECT_FALSE(nuv::core::__messageMethodExecing);
        EXPECT_TRUE(nuv::core::__messageMethodTypesExecing.empty());
    }

    nuv::core::Dispatcher* dispatcher() { return nuv::core::Plugin::instance()->dispatcher(); }

    host::Host host;
};
