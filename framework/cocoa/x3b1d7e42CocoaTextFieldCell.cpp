/*
 * Draws the text field's cell in the host theme. drawWithFrame_inView lets the superclass draw,
 * which reaches drawInteriorWithFrame_inView for the background, the border and the recoloured
 * text. It then adds a focus ring when the attached widget reports focus. titleRectForBounds
 * centres the text vertically and gives the rectangle the interior drawing uses.
 */
#include "framework/cocoa/x3b1d7e42CocoaTextFieldCell.h"

#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSMutableAttributedString.h"

using nuv::plugin::Illustrator;

namespace {
// Returns a panel window theme component as an NSColor. Callers must have checked the host
// instance.
NSColor* theme(int component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::ThemeComponentType(component)).toNSColor();
}
}  // namespace

NSCell* x3b1d7e42CocoaTextFieldCell::initTextCell(NSString* string)
{
    if (!NSTextFieldCell::initTextCell(string))
        return nullptr;
    __tf = nullptr;
    return this;
}

NSRect x3b1d7e42CocoaTextFieldCell::titleRectForBounds(NSRect bounds)
{
    NSRect r = NSTextFieldCell::titleRectForBounds(bounds);
    NSAttributedString* s = attributedStringValue();
    double h = s ? s->size().height : 0;
    // Only y changes: a 22-point-high frame with 14-point text starts the text 4 points down.
    r.origin.y = bounds.origin.y + (bounds.size.height - h) * 0.5;
    return r;
}

void x3b1d7e42CocoaTextFieldCell::drawInteriorWithFrame_inView(NSRect frame, NSView*)
{
    if (!nuv::plugin::BasePlugin::instance() || !Illustrator::instance())
        return;
    theme(60)->set();
    NSRectFill(frame);
    NSColor::colorWithDeviceWhite_alpha(Illustrator::instance()->uiThemeDark() ? 43.0 / 255.0 : 88.0 / 255.0, 1.0)->set();
    NSFrameRect(frame);
    NSAttributedString* value = attributedStringValue();
    if (!value)
        return;
    // The copy replaces every foreground colour with the theme text colour and leaves the stored
    // value untouched. The copy is owned here and released after drawing.
    NSMutableAttributedString* copy = value->mutableCopy();
    NSRange all = NSMakeRange(0, copy->length());
    copy->removeAttribute_range(NSForegroundColorAttributeName, all);
    copy->addAttribute_value_range(NSForegroundColorAttributeName, theme(40), all);
    copy->drawInRect(titleRectForBounds(frame));
    copy->release();
}

void x3b1d7e42CocoaTextFieldCell::drawWithFrame_inView(NSRect frame, NSView* view)
{
    NSTextFieldCell::drawWithFrame_inView(frame, view);
    if (!nuv::plugin::BasePlugin::instance() || !Illustrator::instance() || !__tf || !__tf->hasFocus())
        return;
    // The ring sits one point outside the frame and is clipped to its own rectangle. Saving the
    // graphics state keeps that clip out of later drawing.
    NSRect ring = NSInsetRect(frame, -1, -1);
    NSGraphicsContext::saveGraphicsState();
    NSBezierPath::bezierPathWithRect(ring)->setClip();
    theme(70)->set();
    NSFrameRect(ring);
    NSGraphicsContext::restoreGraphicsState();
}
