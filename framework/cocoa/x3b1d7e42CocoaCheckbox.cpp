/*
 * Gives the checkbox view one shared key-down monitor. Gaining focus installs it, and the first
 * key press then moves focus to the superview. Resigning focus or destroying the view removes it.
 */
#include "framework/cocoa/x3b1d7e42CocoaCheckbox.h"

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/cocoa/x3b1d7e42CocoaCheckboxCell.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {
Checkbox* __cbForKeyEvent = nullptr;
}  // namespace plugin
}  // namespace nuv

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaCheckbox>());

// One monitor serves all checkboxes and is paired with __cbForKeyEvent; removeKeyMonitor clears
// both.
NSObject* keyMonitor = nullptr;

void removeKeyMonitor()
{
    if (keyMonitor)
        NSEvent::removeMonitor(keyMonitor);
    keyMonitor = nullptr;
    nuv::plugin::__cbForKeyEvent = nullptr;
}
}  // namespace

Class x3b1d7e42CocoaCheckbox::cellClass() { return classOf<x3b1d7e42CocoaCheckboxCell>(); }

NSView* x3b1d7e42CocoaCheckbox::initWithFrame(NSRect frame)
{
    if (!x3b1d7e42CocoaButtonBase::initWithFrame(frame))
        return nullptr;
    __cb = nullptr;
    return this;
}

// The monitor is removed on destruction because its handler holds a raw pointer to this view.
x3b1d7e42CocoaCheckbox::~x3b1d7e42CocoaCheckbox() { removeKeyMonitor(); }

void x3b1d7e42CocoaCheckbox::setCheckboxWidget(nuv::plugin::Checkbox* checkbox) { __cb = checkbox; }

// Only the program sets the mixed state; a click leaves it for on.
void x3b1d7e42CocoaCheckbox::mouseDown(NSEvent* event)
{
    // Mixed becomes off before the base click, which then toggles it to on.
    if (state() == NSControlStateValueMixed)
        setState(NSControlStateValueOff);
    setAllowsMixedState(false);
    x3b1d7e42CocoaButtonBase::mouseDown(event);
}

bool x3b1d7e42CocoaCheckbox::becomeFirstResponder()
{
    if (!x3b1d7e42CocoaButtonBase::becomeFirstResponder())
        return false;
    // Focus is still taken when a monitor is already installed or no widget is set; in those cases
    // no monitor is added.
    if (keyMonitor || nuv::plugin::__cbForKeyEvent || !__cb)
        return true;
    nuv::plugin::__cbForKeyEvent = __cb;
    x3b1d7e42CocoaCheckbox* control = this;
    keyMonitor = NSEvent::addLocalMonitorForEventsMatchingMask_handler(NSEventMaskKeyDown, [control](NSEvent* event) {
        // The monitor goes with the control, so the pointer is live whenever this runs.
        if (NSWindow* w = control->window())
            w->makeFirstResponder(control->superview());
        // Returning the event lets the key press go on to normal handling.
        return event;
    });
    return true;
}

bool x3b1d7e42CocoaCheckbox::resignFirstResponder()
{
    bool resigned = x3b1d7e42CocoaButtonBase::resignFirstResponder();
    // The monitor stays if focus was refused.
    if (resigned)
        removeKeyMonitor();
    return resigned;
}
