/*
 * Slider view whose cell draws in the host theme. It tracks whether a press is in progress for
 * mouseIsDown, clearing the flag on mouse-up and whenever focus is lost.
 */
#include "framework/cocoa/x3b1d7e42CocoaSlider.h"

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/cocoa/x3b1d7e42CocoaSliderCell.h"
#include "platform/appkit/NSWindow.h"

namespace {
// Registers the class with the framework when the file's statics are initialised.
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaSlider>());
}

Class x3b1d7e42CocoaSlider::cellClass() { return classOf<x3b1d7e42CocoaSliderCell>(); }

bool x3b1d7e42CocoaSlider::acceptsFirstMouse(NSEvent*) { return true; }

bool x3b1d7e42CocoaSlider::hasFocus() const
{
    return window() && window()->firstResponder() == static_cast<NSResponder const*>(this);
}

void x3b1d7e42CocoaSlider::drawRect(NSRect dirtyRect)
{
    // Nothing is drawn while the plug-in instance is absent.
    if (!nuv::plugin::BasePlugin::instance())
        return;
    NSSlider::drawRect(dirtyRect);
}

void x3b1d7e42CocoaSlider::mouseDown(NSEvent* event)
{
    retain();  // a callback may take the slider out of its window
    __mouseDown = true;
    // The superclass call runs the drag. The window is raised and focus is taken only after it
    // returns.
    NSSlider::mouseDown(event);
    if (NSWindow* w = window()) {
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    release();
}

void x3b1d7e42CocoaSlider::mouseUp(NSEvent* event)
{
    __mouseDown = false;
    NSSlider::mouseUp(event);
}

bool x3b1d7e42CocoaSlider::resignFirstResponder()
{
    bool resigned = NSSlider::resignFirstResponder();
    // Cleared whether or not resigning succeeded.
    __mouseDown = false;
    return resigned;
}
