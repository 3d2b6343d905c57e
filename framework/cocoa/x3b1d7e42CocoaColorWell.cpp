/*
 * Gives the colour well view the button base's focus rules: a click keeps the view alive through
 * tracking, then takes key window status and first responder.
 */
#include "framework/cocoa/x3b1d7e42CocoaColorWell.h"

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/cocoa/x3b1d7e42CocoaColorWellCell.h"
#include "platform/appkit/NSWindow.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaColorWell>());
}

Class x3b1d7e42CocoaColorWell::cellClass() { return classOf<x3b1d7e42CocoaColorWellCell>(); }

bool x3b1d7e42CocoaColorWell::hasFocus() const
{
    // Focused only while it is its window's first responder.
    return window() && window()->firstResponder() == static_cast<NSResponder const*>(this);
}

void x3b1d7e42CocoaColorWell::mouseDown(NSEvent* event)
{
    retain();  // the picker's callback may take the well out of its window
    NSButton::mouseDown(event);
    // The window is read again after tracking, because the picker may have removed the well.
    if (NSWindow* w = window()) {
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    release();
}
