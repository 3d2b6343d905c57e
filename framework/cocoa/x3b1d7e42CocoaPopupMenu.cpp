/*
 * Pop-up button of the framework's pop-up menu. Becoming first responder installs one local
 * key-down monitor, shared by all such buttons, and records the menu in a global. The monitor's
 * block hands that menu's focus to its superview and lets the event pass on. Resigning first
 * responder, or being destroyed, removes the monitor and clears both statics. A mouse-down makes
 * the window key and this button first responder.
 */
#include "framework/cocoa/x3b1d7e42CocoaPopupMenu.h"

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/cocoa/x3b1d7e42CocoaPopupMenuCell.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSWindow.h"

namespace {

const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaPopupMenu>());

// Handle of the shared monitor; null when none is installed.
NSObject* popupMenuMonitorHandle = nullptr;

// Hands the focus of the menu that installed the monitor to its superview; the key goes on.
NSEvent* popupMenuFocusBlock(NSEvent* event)
{
    nuv::plugin::PopupMenu* menu = nuv::plugin::__pmForKeyEvent;
    // Nothing moves if no menu is recorded or its control is not in a window.
    NSView* control = menu ? menu->platformWidget() : nullptr;
    if (control && control->window())
        control->window()->makeFirstResponder(control->superview());
    return event;
}

}  // namespace

Class x3b1d7e42CocoaPopupMenu::cellClass() { return classOf<x3b1d7e42CocoaPopupMenuCell>(); }

NSPopUpButton* x3b1d7e42CocoaPopupMenu::initWithFrame_pullsDown(NSRect frame, bool pullsDown)
{
    __pm = nullptr;
    return NSPopUpButton::initWithFrame_pullsDown(frame, pullsDown);
}

// Removes the shared monitor, whichever menu installed it.
x3b1d7e42CocoaPopupMenu::~x3b1d7e42CocoaPopupMenu() { __removeKeyMonitor(); }

void x3b1d7e42CocoaPopupMenu::__removeKeyMonitor()
{
    if (popupMenuMonitorHandle)
        NSEvent::removeMonitor(popupMenuMonitorHandle);
    popupMenuMonitorHandle = nullptr;
    nuv::plugin::__pmForKeyEvent = nullptr;
}

NSObject* x3b1d7e42CocoaPopupMenu::__keyMonitor() { return popupMenuMonitorHandle; }

bool x3b1d7e42CocoaPopupMenu::hasFocus() const
{
    NSWindow* w = window();
    return w && w->firstResponder() == this;
}

bool x3b1d7e42CocoaPopupMenu::becomeFirstResponder()
{
    if (!NSPopUpButton::becomeFirstResponder())
        return false;
    // Installs only when no monitor and no recorded menu exist and this button has a menu. A
    // second menu becoming first responder keeps the first one's monitor.
    if (!popupMenuMonitorHandle && !nuv::plugin::__pmForKeyEvent && __pm) {
        nuv::plugin::__pmForKeyEvent = __pm;
        popupMenuMonitorHandle = NSEvent::addLocalMonitorForEventsMatchingMask_handler(NSEventMaskKeyDown, popupMenuFocusBlock);
    }
    return true;
}

bool x3b1d7e42CocoaPopupMenu::resignFirstResponder()
{
    // Cleans up only when the resign succeeds.
    bool resigned = NSPopUpButton::resignFirstResponder();
    if (resigned)
        __removeKeyMonitor();
    return resigned;
}

void x3b1d7e42CocoaPopupMenu::mouseDown(NSEvent* event)
{
    // After the base handling, the window is brought forward as key and this button takes the
    // focus, which installs the monitor.
    NSPopUpButton::mouseDown(event);
    if (NSWindow* w = window()) {
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
}
