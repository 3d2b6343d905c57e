#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/Plugin.h"
#include "platform/host/Host.h"
#include "platform/host/MenuSuite.h"

extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

// What the test application does at start-up and shut-down; each test sets it before launching.
struct MenusApp {
    static std::function<void(nuv::core::Plugin*)> startup;
    static std::function<void(nuv::core::Plugin*)> shutdown;
};

// Runs a lambda as a framework callback.
class Hook {
public:
    explicit Hook(std::function<void()> f) : _f(std::move(f)) {}
    void run() { _f(); }
    nuv::core::__Callback<Hook> callback() { return nuv::core::__Callback<Hook>(this, &Hook::run); }

private:
    std::function<void()> _f;
};

// A host with the framework's plug-in launched; afterwards the plug-in has quit, every suite is
// given back and no menu item is left in the host.
class MenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MenusApp::startup = nullptr;
        MenusApp::shutdown = nullptr;
        ASSERT_TRUE(host.loadPlugin(PluginMain, "Test Plugin"));
    }

    void launch() { host.launch(); }

    void TearDown() override
    {
        if (nuv::core::Plugin::instance())
            host.quit();
        EXPECT_EQ(nullptr, nuv::core::Plugin::instance());
        EXPECT_EQ(0, host.outstandingTotal());
        EXPECT_TRUE(host::menuItems().empty()) << host::describeMenus();
    }

    host::Host host;
};
