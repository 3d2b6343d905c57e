#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/foundation/Callback.h"
#include "platform/appkit/Automation.h"
#include "platform/appkit/Clock.h"
#include "platform/appkit/DisplayList.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/Host.h"
#include "platform/host/UIThemeSuite.h"
#include "tests/support/CountingCallback.h"

extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

namespace ak = nuvappkit::automation;
using nuvappkit::DisplayItem;
using nuvappkit::DisplayList;

// A visible, key Cocoa window whose content view (300 x 200) holds controls as a framework window
// of the internal type: 1 panel, 2 modal dialog, 3 control bar, 4 floating dialog.
class TestWindow {
public:
    explicit TestWindow(int type)
    {
        ns = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(100, 100, 300, 200), 1, 2, false);
        ns->setReleasedWhenClosed(false);
        content = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(NSMakeRect(0, 0, 300, 200)));
        ns->setContentView(content);
        window = new nuv::plugin::Window(content);
        window->setWindowType(type);
        ns->makeKeyAndOrderFront(nullptr);
    }
    ~TestWindow()
    {
        std::vector<nuv::plugin::Widget*> left(window->widgetList()->begin(), window->widgetList()->end());
        for (nuv::plugin::Widget* w : left)
            window->removeWidget(w);
        delete window;
        held.clear();
        content->release();
        ns->close();
        ns->release();
    }
    // Keeps a handle, as framework windows do, until the window goes.
    void add(nuv::core::Widget const& w)
    {
        held.emplace_back(w.clone());
        window->addWidget(nuv::core::__accessImpl(w));
    }
    void add(nuv::plugin::Widget* w) { window->addWidget(w); }
    void remove(nuv::core::Widget const& w) { window->removeWidget(nuv::core::__accessImpl(w)); }
    // Draws the whole window and answers its display list.
    DisplayList const& draw()
    {
        ns->display();
        return ns->displayList();
    }
    // A point of a widget's view (in its own coordinates) in the window.
    NSPoint at(NSView* view, NSPoint p) const { return view->convertPoint_toView(p, nullptr); }

    NSWindow* ns;
    x3b1d7e42CocoaView* content;
    nuv::plugin::Window* window;
    std::vector<std::unique_ptr<nuv::core::Widget>> held;
};

// The items drawn inside the view of a class (the first such view), without the view brackets.
inline DisplayList itemsOfView(DisplayList const& list, std::string const& viewClass)
{
    DisplayList out;
    int depth = 0;
    bool inside = false;
    for (DisplayItem const& it : list) {
        if (it.kind == DisplayItem::BeginView) {
            if (!inside && (it.name == viewClass || it.name == "lockFocus " + viewClass)) {
                inside = true;
                depth = 0;
                continue;
            }
            if (inside)
                ++depth;
        } else if (it.kind == DisplayItem::EndView && inside) {
            if (depth == 0) {
                inside = false;
                if (!out.empty())
                    return out;
                continue;
            }
            --depth;
        }
        if (inside)
            out.push_back(it);
    }
    return out;
}

inline nuvappkit::Rgba theme(int window, int component)
{
    nuv::plugin::Color c = nuv::plugin::Illustrator::instance()->uiThemeColor(
        nuv::plugin::Illustrator::ThemeWindowType(window), nuv::plugin::Illustrator::ThemeComponentType(component));
    return nuvappkit::Rgba{c.r, c.g, c.b, c.opacity};
}

inline bool sameColor(nuvappkit::Rgba a, nuvappkit::Rgba b)
{
    auto near = [](double x, double y) { return x - y < 1e-6 && y - x < 1e-6; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// A launched plug-in on a host with manual time and a pool per test; afterwards the widget
// registry is empty, the plug-in has quit and every suite is given back.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nuvappkit::Clock::setManual(true);
        pool = NSAutoreleasePool::push();
        host::setUIThemeDark(false);
        ASSERT_TRUE(host.loadPlugin(PluginMain, "Test Plugin"));
        host.launch();
    }

    void TearDown() override
    {
        ak::runPasses(2);
        EXPECT_EQ(nullptr, nuv::core::__IntWidgetData::Registry::__map);
        if (nuv::core::Plugin::instance())
            host.quit();
        EXPECT_EQ(0, host.outstandingTotal());
        NSRunLoop::mainRunLoop()->reset();
        NSApplication::sharedApplication()->reset();
        pool->drain();
    }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
};
