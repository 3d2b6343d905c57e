/*
 * Builds an ordinary titled AppKit window, places a framework content view inside its content
 * view, and wraps that view in a framework window of the requested type, so tests can add and
 * remove widgets without a modal session. The destructor removes each widget first, then deletes
 * the framework window, hides the NSWindow and releases the view and window it allocated.
 */
#pragma once
// A framework window of any internal type over a content view in an ordinary AppKit window, for
// controls that need to be in a window without a modal session.
#include <vector>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/core/controls/Widget.h"
#include "platform/appkit/NSWindow.h"

class PlainWindow {
public:
    explicit PlainWindow(int type, NSRect frame = NSMakeRect(100, 100, 300, 200))
    {
        ns = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(frame, NSWindowStyleMaskTitled,
                                                                          NSBackingStoreBuffered, false);
        // Closing must not free the NSWindow, because the destructor's release is the one that
        // ends it.
        ns->setReleasedWhenClosed(false);
        content = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(ns->contentView()->frame()));
        ns->contentView()->addSubview(content);
        window = new nuv::plugin::Window(content);
        window->setWindowType(type);
    }
    ~PlainWindow()
    {
        // The loop walks a copy because removeWidget edits the list that widgetList returns.
        std::vector<nuv::plugin::Widget*> widgets(window->widgetList()->begin(), window->widgetList()->end());
        for (nuv::plugin::Widget* w : widgets)
            window->removeWidget(w);
        delete window;
        ns->orderOut(nullptr);
        content->release();
        ns->release();
    }
    void add(nuv::core::Widget const& widget) { window->addWidget(__accessImpl(widget)); }
    void remove(nuv::core::Widget const& widget) { window->removeWidget(__accessImpl(widget)); }
    void makeKey() { ns->makeKeyAndOrderFront(nullptr); }

    NSWindow* ns;
    x3b1d7e42CocoaView* content;
    nuv::plugin::Window* window;
};
