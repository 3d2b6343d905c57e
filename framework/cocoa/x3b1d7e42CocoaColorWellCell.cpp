/*
 * Paints the colour well's swatch from the widget's current colour. The swatch is either a flat
 * fill or, for no colour, a white fill crossed by a three-line diagonal bar. On top go a black
 * frame, a translucent white wash when the widget is disabled, and a theme-coloured ring just
 * outside the frame. Nothing is drawn until the widget is set and both the plug-in and the host
 * application object exist.
 */
#include "framework/cocoa/x3b1d7e42CocoaColorWellCell.h"

#include "framework/Sources/controls/nuvpluginColorWell.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSGraphicsContext.h"

using nuv::plugin::Illustrator;

void x3b1d7e42CocoaColorWellCell::drawWithFrame_inView(NSRect frame, NSView*)
{
    // The plug-in object first: asking for the host's application object would set it up again.
    if (!nuv::plugin::BasePlugin::instance() || !__cw)
        return;
    Illustrator* app = Illustrator::instance();
    if (!app)
        return;
    CGFloat x = frame.origin.x, y = frame.origin.y, w = frame.size.width, h = frame.size.height;
    nuv::plugin::ArtColor color = __cw->currentColor();
    // A colour of the none type is drawn as the no-colour pattern instead of being converted to an
    // NSColor.
    if (color.colorType() == nuv::plugin::ArtColor::NoneType) {
        NSColor::whiteColor()->setFill();
        NSRectFill(frame);
        NSColor::colorWithDeviceRed_green_blue_alpha(1, 0, 17.0 / 255.0, 1)->setStroke();
        // The three lines run corner to corner, each one point from the next, which gives the bar
        // its width.
        NSBezierPath::strokeLineFromPoint_toPoint(NSMakePoint(x + w, y), NSMakePoint(x, y + h));
        NSBezierPath::strokeLineFromPoint_toPoint(NSMakePoint(x + w - 1, y), NSMakePoint(x, y + h - 1));
        NSBezierPath::strokeLineFromPoint_toPoint(NSMakePoint(x + w, y + 1), NSMakePoint(x + 1, y + h));
    } else {
        color.toNSColor()->setFill();
        NSRectFill(frame);
    }
    NSColor::blackColor()->setFill();
    NSFrameRect(frame);
    if (!__cw->enabled()) {
        // Source-atop keeps the wash to pixels already painted, so only the swatch and frame are
        // lightened.
        NSColor::colorWithDeviceWhite_alpha(1.0, 0.5)->setFill();
        NSRectFillUsingOperation(frame, NSCompositingOperationSourceAtop);
    }
    // One point outside the frame: a 20x20 frame at (0,0) gives (-1,-1,22,22), and the clip keeps
    // the ring inside that rect.
    NSRect outer = NSInsetRect(frame, -1, -1);
    NSGraphicsContext::saveGraphicsState();
    NSBezierPath::bezierPathWithRect(outer)->setClip();
    // Unfocused, the ring is drawn in the background colour, which paints over a ring left by an
    // earlier focused draw.
    app->uiThemeColor(Illustrator::PanelThemeWindow,
                      __cw->hasFocus() ? Illustrator::FrameThemeComponent : Illustrator::BackgroundThemeComponent)
        .toNSColor()
        ->setFill();
    NSFrameRect(outer);
    NSGraphicsContext::restoreGraphicsState();
}
