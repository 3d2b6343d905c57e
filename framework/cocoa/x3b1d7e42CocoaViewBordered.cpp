/*
 * Paints the plain view's background, then frames its rectangle in black under a dark host theme
 * and in dark grey otherwise. Nothing is framed while no plugin instance exists.
 */
#include "framework/cocoa/x3b1d7e42CocoaViewBordered.h"

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"

void x3b1d7e42CocoaViewBordered::drawRect(NSRect dirtyRect)
{
    x3b1d7e42CocoaView::drawRect(dirtyRect);
    if (!nuv::plugin::BasePlugin::instance())
        return;
    if (nuv::plugin::Illustrator::instance()->uiThemeDark())
        NSColor::blackColor()->set();
    else
        NSColor::darkGrayColor()->set();
    NSFrameRect(frame());
}
