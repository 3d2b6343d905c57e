/*
 * Label view that adds hover, click and tooltip handling and restyles its text on every draw.
 * Mouse entry and exit set the hover flag, but they redraw only when the label has a hover
 * background id. Exit and movement also feed the label tooltip functions. drawRect paints the
 * hover face and picks the text colour from theme, enabled state and panel link. It also
 * underlines linked text before the superclass draws.
 */
#include "framework/cocoa/x3b1d7e42CocoaTextLabel.h"

#include <algorithm>

#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginLabelTooltip.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSMutableAttributedString.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSWindow.h"

using nuv::plugin::Illustrator;

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaTextLabel>());
}

NSView* x3b1d7e42CocoaTextLabel::initWithFrame(NSRect frame)
{
    if (!NSTextField::initWithFrame(frame))
        return nullptr;
    // Hover starts off, and no widget is attached until setLabelWidget.
    __mouseOver = false;
    __label = nullptr;
    return this;
}

void x3b1d7e42CocoaTextLabel::setLabelWidget(nuv::plugin::Label* label) { __label = label; }

bool x3b1d7e42CocoaTextLabel::mouseOver() const { return __mouseOver; }

void x3b1d7e42CocoaTextLabel::setMouseOver(bool mouseOver) { __mouseOver = mouseOver; }

bool x3b1d7e42CocoaTextLabel::hasFocus() const
{
    return window() && window()->firstResponder() == static_cast<NSResponder const*>(this);
}

void x3b1d7e42CocoaTextLabel::mouseDown(NSEvent* event)
{
    NSTextField::mouseDown(event);
    // A click raises the window and makes it key, but it does not take keyboard focus.
    if (NSWindow* w = window())
        w->makeKeyAndOrderFront(nullptr);
}

void x3b1d7e42CocoaTextLabel::mouseUp(NSEvent* event)
{
    NSTextField::mouseUp(event);
    // The widget's click fires on release, after the superclass has handled it, wherever the
    // pointer ends up.
    if (__label)
        __label->click();
}

void x3b1d7e42CocoaTextLabel::mouseEntered(NSEvent* event)
{
    // The flag is set even when no redraw follows, so it is current whenever drawRect runs for
    // another reason.
    __mouseOver = true;
    NSTextField::mouseEntered(event);
    if (__label && __label->allImageIDs().bgOver)
        setNeedsDisplay(true);
}

void x3b1d7e42CocoaTextLabel::mouseExited(NSEvent* event)
{
    __mouseOver = false;
    NSTextField::mouseExited(event);
    if (__label && __label->allImageIDs().bgOver)
        setNeedsDisplay(true);
    // Called even without a widget, so __label may be null here.
    nuv::plugin::__labelTooltipExited(this, __label);
}

void x3b1d7e42CocoaTextLabel::mouseMoved(NSEvent* event)
{
    NSTextField::mouseMoved(event);
    nuv::plugin::__labelTooltipMoved(this, __label);
}

void x3b1d7e42CocoaTextLabel::drawRect(NSRect dirtyRect)
{
    Illustrator* app = Illustrator::instance();
    // Without a widget, host or plug-in, only the superclass draws.
    if (__label && app && nuv::plugin::BasePlugin::instance()) {
        bool dark = app->uiThemeDark();
        bool enabled = __label->enabled();
        // The hover face is shown only for an enabled label under the mouse that has a hover
        // background id. It is a lightened panel background with an outline.
        if (__mouseOver && enabled && __label->allImageIDs().bgOver) {
            nuv::plugin::Color bg = app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BackgroundThemeComponent);
            bg.lighten(dark ? 0.3 : 0.2);
            bg.toNSColor()->set();
            NSRectFill(bounds());
            app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::ThemeComponentType(80)).toNSColor()->set();
            NSFrameRect(dirtyRect);
        }
        bool linked = __label->linkedPanel() != nullptr;
        Illustrator::ThemeComponentType textComponent =
            linked ? Illustrator::ThemeComponentType(70) : Illustrator::TextThemeComponent;
        NSColor* color = enabled ? app->uiThemeColor(Illustrator::PanelThemeWindow, textComponent).toNSColor()
                                 : NSColor::colorWithDeviceWhite_alpha(dark ? 0.67 : 0.33, 1.0);
        setTextColor(color);
        // A label linked to a panel is drawn as a link: underlined in the text colour.
        NSMutableAttributedString* s = attributedStringValue()->mutableCopy();
        // The range is clamped to the shorter of the widget text and the shown string. For
        // example, 5 characters of text shown as 3 give a range of 3.
        NSUInteger n = nuv::plugin::stdStringToNSString(__label->text())->length();
        NSRange all = NSMakeRange(0, std::min<NSUInteger>(n, s->length()));
        if (linked) {
            s->addAttribute_value_range(NSUnderlineStyleAttributeName, NSNumber::numberWithInteger(1), all);
            s->addAttribute_value_range(NSForegroundColorAttributeName, color, all);
        } else {
            s->removeAttribute_range(NSUnderlineStyleAttributeName, all);
            s->removeAttribute_range(NSForegroundColorAttributeName, all);
        }
        // Setting the value back on every draw replaces earlier styling, so a label that stops
        // being linked loses its underline.
        setAttributedStringValue(s);
        s->release();
    }
    NSTextField::drawRect(dirtyRect);
}
