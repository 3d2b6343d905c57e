/*
 * Test doubles and a gtest fixture for exercising the framework's widget and window handles
 * against a simulated host. Control is a button widget built on an NSButton, and Handle is its
 * public handle, sharing or assigning one registered Control. WindowImpl owns a Cocoa window, its
 * content view and a plug-in Window, and Dialog forwards visibility, showing and widget changes to
 * it when one exists. Control::live and WindowImpl::live rise in each constructor and fall in each
 * destructor. WindowsTest loads the plug-in and registers Handle::make for buttons before each
 * test, and afterwards checks that both counts and the widget registry are empty.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/cocoa/x3b1d7e42CocoaViewBordered.h"
#include "platform/appkit/NSColor.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/windows/Window.h"
#include "framework/core/windows/IntWindowData.h"
#include "framework/core/windows/WindowContainerID.h"
#include "platform/appkit/Automation.h"
#include "platform/appkit/Clock.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/Host.h"
#include "platform/host/UIThemeSuite.h"

// The plug-in's entry point, handed to host.loadPlugin in SetUp.
extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

namespace testwidgets {

// A control of the tests' own: a button view, a click callback, an adjustment of its own.
class Control : public nuv::plugin::Widget, public nuv::plugin::ClickWidget {
public:
    // Constructed minus destroyed Controls; TearDown expects zero.
    static int live;
    // Both the base widget and the NSButton get the widened frame, e.g. (10, 20, 100, 30) becomes
    // (8, 20, 104, 30).
    Control(nuv::plugin::Rect const& frame, Type type = ButtonType, double delay = 0.001)
        : nuv::plugin::Widget(type, withAdjustment(frame), "")
    {
        ++live;
        _frameAdjustment = adjustment();
        NSButton* b = static_cast<NSButton*>(alloc<NSButton>()->initWithFrame(withAdjustment(frame).toNSRect()));
        _view = b;
        _setupClickCallback(delay);
    }
    // other._uiFrame() is already widened, so the copy is not widened again; its click delay is
    // always 0.001 whatever the original used.
    Control(Control const& other) : nuv::plugin::Widget(other.type(), other._uiFrame(), other.text()), ClickWidget()
    {
        ++live;
        _frameAdjustment = other._frameAdjustment;
        _view = alloc<NSButton>()->initWithFrame(other._uiFrame().toNSRect());
        _setupClickCallback(0.001);
    }
    ~Control() override { --live; }
    Widget* clone() const override { return new Control(*this); }

    // Matches withAdjustment: x moves left by 2 and width grows by 4, widening the frame by 2 on
    // each side around the same centre.
    static nuv::plugin::Rect adjustment() { return nuv::plugin::Rect(-2, 0, 4, 0); }
    static nuv::plugin::Rect withAdjustment(nuv::plugin::Rect const& r)
    {
        return nuv::plugin::Rect(r.origin.x - 2, r.origin.y, r.size.width + 4, r.size.height);
    }
};

// Its public handle.
class Handle : public nuv::core::Widget {
public:
    Handle() {}
    // Registers a fresh Control built from the frame's implementation rect, so this handle is its
    // first owner in the registry.
    explicit Handle(nuv::core::Rect const& frame) { _data->registerNew(new Control(*nuv::core::__accessImpl(frame))); }
    // Copies share the other handle's registered Control instead of building a new one.
    Handle(Handle const& other) : nuv::core::Widget(other) { _data->share(*other._data); }
    Handle& operator=(Handle const& other)
    {
        _data->assign(*other._data);
        return *this;
    }
    Widget* clone() const override { return new Handle(*this); }
    // Clones the Control (a new NSButton) into a separate handle; gives nullptr when the
    // implementation is not a Control.
    Widget* duplicate() const override
    {
        Control* c = dynamic_cast<Control*>(_impl());
        return c ? __duplicate<Handle>(c->clone()) : nullptr;
    }
    nuv::core::__IntWidgetData* data() const { return _data; }
    // Ignores its argument and returns an empty handle; SetUp installs it for ButtonType and
    // TearDown removes it.
    static nuv::core::Widget* make(nuv::plugin::Widget*) { return new Handle; }
};

// An implementation window of the tests: a titled Cocoa window whose content view holds the controls.
class WindowImpl : public nuv::plugin::BaseWindow {
public:
    static int live;
    explicit WindowImpl(int type)
    {
        ++live;
        ns = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(100, 100, 300, 200), 1, 2, false);
        // Closing in the destructor then leaves freeing the window to the explicit release that
        // follows.
        ns->setReleasedWhenClosed(false);
        content = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(NSMakeRect(0, 0, 300, 200)));
        ns->setContentView(content);
        window = new nuv::plugin::Window(content);
        window->setWindowType(type);
    }
    ~WindowImpl() override
    {
        // Tears down in reverse: the plug-in Window goes before the content view it wraps is
        // released, and the NSWindow is closed before its release.
        --live;
        delete window;
        content->release();
        ns->close();
        ns->release();
    }
    NSWindow* ns;
    x3b1d7e42CocoaView* content;
    nuv::plugin::Window* window;
};

// Its public handle, of public type 20.
class Dialog : public nuv::core::Window {
public:
    Dialog() {}
    explicit Dialog(nuv::core::WindowType type) : nuv::core::Window(type)
    {
        // A window of no known type owns no implementation.
        if (__internalType(type) != 0)
            __container()->setImpl(new WindowImpl(__internalType(type)));
    }
    Dialog(Dialog const& other) : nuv::core::Window(other) { _data->share(*other._data); }
    Dialog& operator=(Dialog const& other)
    {
        _data->assign(*other._data);
        return *this;
    }
    Window* clone() const override { return new Dialog(*this); }
    // False when there is no implementation, as for a window of type 0.
    bool visible() const override
    {
        WindowImpl* w = impl();
        return w && w->window->visible();
    }
    void show() override
    {
        if (WindowImpl* w = impl())
            w->ns->makeKeyAndOrderFront(nullptr);
    }
    void update() const override
    {
        if (WindowImpl* w = impl())
            w->window->update();
    }
    // The base class's bookkeeping runs first, and only on success is the widget added to the
    // plug-in window, so a refused widget never reaches the view.
    bool addWidget(nuv::core::Widget const& widget) override
    {
        if (!nuv::core::Window::addWidget(widget))
            return false;
        if (WindowImpl* w = impl())
            w->window->addWidget(nuv::core::__accessImpl(widget));
        return true;
    }
    bool removeWidget(nuv::core::Widget const& widget) override
    {
        if (!nuv::core::Window::removeWidget(widget))
            return false;
        if (WindowImpl* w = impl())
            w->window->removeWidget(nuv::core::__accessImpl(widget));
        return true;
    }
    // Passes type 0 when there is no container.
    void destroy() { __destroy(__container() ? __container()->type : 0); }
    // nullptr both when there is no container and when its window is not a WindowImpl.
    WindowImpl* impl() const
    {
        nuv::core::__WindowContainerID* c = __container();
        return c ? dynamic_cast<WindowImpl*>(c->window()) : nullptr;
    }
    nuv::core::__WindowContainerID* container() const { return __container(); }
};

}  // namespace testwidgets

// A host with the framework's plug-in running, manual time and a pool per test; afterwards no
// widget, window or registry entry is left.
class WindowsTest : public ::testing::Test {
protected:
    typedef nuv::core::__IntWidgetData::Registry WidgetRegistry;

    // The manual clock and the pool are set up before the plug-in loads; if loading fails, ASSERT
    // ends SetUp before launch and before the handle maker is registered.
    void SetUp() override
    {
        nuvappkit::Clock::setManual(true);
        pool = NSAutoreleasePool::push();
        host::setUIThemeDark(false);
        ASSERT_TRUE(host.loadPlugin(PluginMain, "Test Plugin"));
        host.launch();
        nuv::core::Widget::__setHandleMaker(nuv::plugin::Widget::ButtonType, &testwidgets::Handle::make);
    }

    void TearDown() override
    {
        // Two passes give pending run-loop work a chance to finish before the live counts are
        // checked.
        nuvappkit::automation::runPasses(2);
        EXPECT_EQ(0, testwidgets::Control::live);
        EXPECT_EQ(0, testwidgets::WindowImpl::live);
        // A null map means every registered widget entry was removed.
        EXPECT_EQ(nullptr, WidgetRegistry::__map);
        nuv::core::Widget::__setHandleMaker(nuv::plugin::Widget::ButtonType, nullptr);
        // Quits only if a plug-in instance exists, so a failed load skips this.
        if (nuv::core::Plugin::instance())
            host.quit();
        NSRunLoop::mainRunLoop()->reset();
        NSApplication::sharedApplication()->reset();
        pool->drain();
    }

    // Counts the registry entries under the implementation's ID; a handle with no implementation
    // counts 0.
    static int count(nuv::core::Widget const& w)
    {
        nuv::plugin::Widget* impl = nuv::core::__accessImpl(w);
        return impl ? WidgetRegistry::count((unsigned int)impl->getID()) : 0;
    }

    NSAutoreleasePool* pool = nullptr;
    host::Host host;
};
