/*
 * Shared fixture and helpers for panel tests. PanelsTest loads and launches the plug-in on a
 * simulated host with a manual clock and its own autorelease pool. On teardown it checks that no
 * Recorder or widget registry is left and that every suite was returned. CountingCallback writes
 * runs and open host contexts into a Counts that all its clones share. Recorder is a button-backed
 * plug-in widget that counts live instances and logs its name when re-themed. RecorderHandle is
 * its public handle.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/windows/IntWindowData.h"
#include "platform/appkit/Automation.h"
#include "platform/appkit/Clock.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/host/AppContextSuite.h"
#include "platform/host/Host.h"
#include "platform/host/HostPanels.h"
#include "platform/host/UIThemeSuite.h"

// The plug-in's entry point, handed to the host when it loads the plug-in.
extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

namespace ak = nuvappkit::automation;

namespace paneltest {

// Counts its runs and the host contexts open while it runs; the counts outlive its copies.
struct Counts {
    int runs = 0;
    std::vector<std::size_t> openContexts;
};

class CountingCallback : public nuv::core::Callback {
public:
    // counts is not owned and must outlive every clone. also, if set, runs after the counting.
    explicit CountingCallback(Counts* counts, std::function<void()> also = nullptr) : _counts(counts), _also(also) {}
    // The copy shares the same Counts pointer, so clones made by the framework add to the test's
    // counts.
    CountingCallback(CountingCallback const& o) : nuv::core::Callback(), _counts(o._counts), _also(o._also) {}
    void execute() const override
    {
        ++_counts->runs;
        // Stores the number of host contexts open at the moment of the call.
        _counts->openContexts.push_back(host::openContexts());
        if (_also)
            _also();
    }
    CountingCallback* clone() const override { return new CountingCallback(*this); }

private:
    Counts* _counts;
    std::function<void()> _also;
};

// A control that writes its name into log() whenever it is re-themed.
class Recorder : public nuv::plugin::Widget {
public:
    // Raised in the constructor and lowered in the destructor. PanelsTest::TearDown expects it to
    // be 0.
    static int live;
    static std::vector<std::string>& log()
    {
        // A function-local static, so the log exists on first use. SetUp clears it for each test.
        static std::vector<std::string> entries;
        return entries;
    }

    Recorder(std::string const& name, nuv::plugin::Rect const& frame = nuv::plugin::Rect(10, 10, 80, 20))
        : nuv::plugin::Widget(ButtonType, frame, name), name(name)
    {
        ++live;
        _view = alloc<NSButton>()->initWithFrame(frame.toNSRect());
    }
    ~Recorder() override { --live; }
    // A clone is a new Recorder with the same name and frame, so it also counts as live and logs
    // under the same name.
    Widget* clone() const override { return new Recorder(name, frame()); }
    void _adjustBrightness() override
    {
        log().push_back(name);
        nuv::plugin::Widget::_adjustBrightness();
    }

    std::string name;
};

// Its public handle.
class RecorderHandle : public nuv::core::Widget {
public:
    RecorderHandle() {}
    explicit RecorderHandle(std::string const& name) { _data->registerNew(new Recorder(name)); }
    // Shares the other handle's data, so both handles refer to one Recorder.
    RecorderHandle(RecorderHandle const& other) : nuv::core::Widget(other) { _data->share(*other._data); }
    Widget* clone() const override { return new RecorderHandle(*this); }
    Widget* duplicate() const override { return nullptr; }
};

}  // namespace paneltest

// A launched plug-in on a host with manual time; afterwards no host panel, flyout menu, bar or
// control is left, and every suite is given back.
class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A manual clock lets tests move time forward explicitly with advanceClock.
        nuvappkit::Clock::setManual(true);
        pool = NSAutoreleasePool::push();
        host::setUIThemeDark(false);
        paneltest::Recorder::log().clear();
        ASSERT_TRUE(host.loadPlugin(PluginMain, "Test Plugin"));
        host.launch();
    }

    void TearDown() override
    {
        // Clears scripted modal answers and runs two passes so deferred work finishes before the
        // leak checks.
        ak::clearModalScript();
        ak::runPasses(2);
        EXPECT_TRUE(host::panels().empty());
        EXPECT_TRUE(host::flyoutMenus().empty());
        EXPECT_TRUE(host::controlBars().empty());
        EXPECT_EQ(0, paneltest::Recorder::live);
        EXPECT_EQ(nullptr, nuv::core::__IntWidgetData::Registry::__map);
        // Quits only if a plug-in instance still exists, then checks that every suite was
        // returned.
        if (nuv::core::Plugin::instance())
            host.quit();
        EXPECT_EQ(0, host.outstandingTotal());
        // Resets the run loop and application and drains the pool, so the next test starts without
        // this one's state.
        NSRunLoop::mainRunLoop()->reset();
        NSApplication::sharedApplication()->reset();
        pool->drain();
    }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
};
