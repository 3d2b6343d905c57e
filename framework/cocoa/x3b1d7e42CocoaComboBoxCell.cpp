/*
 * Draws the combo box cell in theme colours. drawWithFrame_inView runs the base drawing and then,
 * while the widget has focus, adds a focus frame. drawInteriorWithFrame_inView paints a field fill
 * and a grey frame, then draws a copy of the text in the theme's text colour inside
 * titleRectForBounds. Both drawing methods do nothing unless the plug-in and the host application
 * object exist.
 */
#include "framework/cocoa/x3b1d7e42CocoaComboBoxCell.h"

#include "framework/Sources/controls/nuvpluginComboBox.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSMutableAttributedString.h"

using nuv::plugin::Illustrator;

NSRect x3b1d7e42CocoaComboBoxCell::titleRectForBounds(NSRect bounds)
{
    NSRect r = NSComboBoxCell::titleRectForBounds(bounds);
    r.size.width += 20;
    r.size.height += 8;
    NSAttributedString* s = attributedStringValue();
    double textHeight = s ? s->size().height : 0;
    // Centres the text vertically: bounds at y 0 with height 22 and text 14 high give y 4. With no
    // string, the text height is taken as 0.
    r.origin.y = bounds.origin.y + (bounds.size.height - textHeight) * 0.5;
    return r;
}

void x3b1d7e42CocoaComboBoxCell::drawWithFrame_inView(NSRect frame, NSView* view)
{
    Illustrator* app = Illustrator::instance();
    if (!nuv::plugin::BasePlugin::instance() || !app)
        return;
    NSComboBoxCell::drawWithFrame_inView(frame, view);
    // No focus frame is drawn without a widget or while the widget is not focused.
    if (!__cb || !__cb->hasFocus())
        return;
    NSGraphicsContext::saveGraphicsState();
    // One point outside the frame, then trimmed by 3 in width and 1 in height: a 100x22 frame at
    // (0,0) gives (-1,-1,99,23).
    NSRect r = NSInsetRect(frame, -1, -1);
    r.size.width -= 3;
    r.size.height -= 1;
    NSBezierPath::bezierPathWithRect(r)->setClip();
    app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::FrameThemeComponent).toNSColor()->setFill();
    NSFrameRect(r);
    NSGraphicsContext::restoreGraphicsState();
}

void x3b1d7e42CocoaComboBoxCell::drawInteriorWithFrame_inView(NSRect frame, NSView* view)
{
    Illustrator* app = Illustrator::instance();
    if (!nuv::plugin::BasePlugin::instance() || !app)
        return;
    // Two points taller at each end and one point narrower: a 100x20 frame at (0,0) gives
    // (0,-2,99,24).
    NSRect r = NSInsetRect(frame, 0, -2);
    r.size.width -= 1;
    app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::FieldBackgroundThemeComponent).toNSColor()->setFill();
    NSRectFill(r);
    // The frame grey is darker in the dark theme and lighter in the light one.
    double grey = app->uiThemeDark() ? 43.0 / 255.0 : 88.0 / 255.0;
    NSColor::colorWithDeviceWhite_alpha(grey, 1.0)->setFill();
    NSFrameRect(r);
    NSAttributedString* value = attributedStringValue();
    if (!value)
        return;
    NSMutableAttributedString* text = value->mutableCopy();
    // The recolouring is done on a mutable copy over its whole length, so the cell's own value
    // keeps its attributes.
    text->addAttribute_value_range(
        NSForegroundColorAttributeName,
        app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::FieldTextThemeComponent).toNSColor(),
        NSMakeRange(0, text->length()));
    text->drawInRect(titleRectForBounds(frame));
    // mutableCopy returns an owned object, which is released once drawn.
    text->release();
    (void)view;
}
