/*
 * Narrows the pop-up menu's title area and paints its bezel in the host's theme colours. Each draw
 * checks for the plug-in instance, so nothing is drawn without it.
 */
#include "framework/cocoa/x3b1d7e42CocoaPopupMenuCell.h"

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSGraphicsContext.h"

using nuv::plugin::Illustrator;

NSRect x3b1d7e42CocoaPopupMenuCell::titleRectForBounds(NSRect bounds)
{
    NSRect r = NSPopUpButtonCell::titleRectForBounds(bounds);
    // Ends the title 20 points before the right edge; for example, a bounds width of 120 and an
    // origin x of 8 give a width of 92.
    r.size.width = bounds.size.width - 20 - r.origin.x;
    return r;
}

NSRect x3b1d7e42CocoaPopupMenuCell::drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view)
{
    if (nuv::plugin::BasePlugin::instance())
        NSPopUpButtonCell::drawTitle_withFrame_inView(title, frame, view);
    // Returns the given frame whether or not it drew.
    return frame;
}

void x3b1d7e42CocoaPopupMenuCell::drawBezelWithFrame_inView(NSRect frame, NSView* view)
{
    Illustrator* app = Illustrator::instance();
    if (!nuv::plugin::BasePlugin::instance() || !app)
        return;
    NSPopUpButtonCell::drawBezelWithFrame_inView(frame, view);
    NSGraphicsContext::saveGraphicsState();
    // Inset by 1 on the left, moved down by 1, and 3 narrower; for example, a frame of
    // (0,0,100,22) gives (1,-1,97,22).
    NSRect r = NSMakeRect(frame.origin.x + 1, frame.origin.y - 1, frame.size.width - 3, frame.size.height);
    // The clip holds until the graphics state is restored below.
    NSBezierPath::bezierPathWithRect(r)->setClip();
    bool focused = __pm && __pm->hasFocus();
    app->uiThemeColor(Illustrator::PanelThemeWindow,
                      focused ? Illustrator::FrameThemeComponent : Illustrator::BackgroundThemeComponent)
        .toNSColor()
        ->setFill();
    NSFrameRect(r);
    NSGraphicsContext::restoreGraphicsState();
}
