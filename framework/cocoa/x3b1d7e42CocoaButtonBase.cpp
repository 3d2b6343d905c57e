/*
 * Gives the shared button base keyboard focus on click, and skips drawing while the plug-in
 * instance is absent.
 */
#include "framework/cocoa/x3b1d7e42CocoaButtonBase.h"

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "platform/appkit/NSWindow.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaButtonBase>());
}

bool x3b1d7e42CocoaButtonBase::hasFocus() const
{
    // Focused means being its window's first responder; a view with no window has no focus.
    return window() && window()->firstResponder() == static_cast<NSResponder const*>(this);
}

void x3b1d7e42CocoaButtonBase::mouseDown(NSEvent* event)
{
    retain();  // the action may take the button out of its window
    NSButton::mouseDown(event);
    // The window is read again after tracking, because the action may have removed the button.
    if (NSWindow* w = window()) {
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    release();
}

void x3b1d7e42CocoaButtonBase::drawRect(NSRect dirtyRect)
{
    if (!nuv::plugin::BasePlugin::instance() || isHiddenOrHasHiddenAncestor())
        return;
    NSButton::drawRect(dirtyRect);
}
