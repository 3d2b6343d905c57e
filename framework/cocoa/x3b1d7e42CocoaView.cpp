/*
 * Serves as the content view of the framework's windows. It uses flipped coordinates, accepts
 * first responder and first mouse, brings its window forward on a click, and fills dirty areas
 * with the host's window background colour.
 */
#include "framework/cocoa/x3b1d7e42CocoaView.h"

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSWindow.h"

bool x3b1d7e42CocoaView::isFlipped() const { return true; }

bool x3b1d7e42CocoaView::acceptsFirstResponder() { return true; }

bool x3b1d7e42CocoaView::acceptsFirstMouse(NSEvent*) { return true; }

void x3b1d7e42CocoaView::mouseDown(NSEvent* event)
{
    NSView::mouseDown(event);
    // The base handling runs first; then the window, if any, becomes key and comes to the front.
    if (NSWindow* w = window())
        w->makeKeyAndOrderFront(nullptr);
}

void x3b1d7e42CocoaView::drawRect(NSRect dirtyRect)
{
    NSView::drawRect(dirtyRect);
    // Nothing of the host is left to ask during shut-down.
    if (!nuv::plugin::BasePlugin::instance())
        return;
    nuv::plugin::Color background = nuv::plugin::Illustrator::instance()->uiThemeColor(
        nuv::plugin::Illustrator::PanelThemeWindow, nuv::plugin::Illustrator::BackgroundThemeComponent);
    background.toNSColor()->setFill();
    // Only the dirty rectangle is filled, not the whole view.
    NSRectFill(dirtyRect);
}
