/*
 * Paints the push button cell in host theme colours. Each part first fills its frame with a
 * lightened theme background, then draws the bezel, title or picture over it. The bezel's outer
 * ring depends on the widget's focus and style, and the title's font depends on the type of the
 * widget's window.
 */
#include "framework/cocoa/x3b1d7e42CocoaButtonCell.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaButton.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSMutableParagraphStyle.h"
#include "platform/appkit/NSView.h"

using nuv::plugin::Illustrator;

namespace {

nuv::plugin::Color themeColor(int component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::PanelThemeWindow,
                                                 static_cast<Illustrator::ThemeComponentType>(component));
}

bool dark() { return Illustrator::instance()->uiThemeDark(); }

// A fixed grey for the bezel border: 43/255 white in a dark theme, 88/255 in a light one.
NSColor* borderGrey() { return NSColor::colorWithDeviceWhite_alpha(dark() ? 43.0 / 255.0 : 88.0 / 255.0, 1.0); }

// Frames r under a clip to it, inside a saved graphics state.
void clippedFrame(NSRect r, NSColor* color)
{
    NSGraphicsContext::saveGraphicsState();
    NSBezierPath::bezierPathWithRect(r)->setClip();
    color->set();
    NSFrameRect(r);
    NSGraphicsContext::restoreGraphicsState();
}

}  // namespace

NSCell* x3b1d7e42CocoaButtonCell::initTextCell(NSString* string)
{
    if (!NSButtonCell::initTextCell(string))
        return nullptr;
    __b = nullptr;
    __image = false;
    return this;
}

NSCell* x3b1d7e42CocoaButtonCell::initImageCell(NSImage* image)
{
    if (!NSButtonCell::initImageCell(image))
        return nullptr;
    __b = nullptr;
    __image = true;
    return this;
}

void x3b1d7e42CocoaButtonCell::setButtonWidget(nuv::plugin::Button* button) { __b = button; }

NSColor* x3b1d7e42CocoaButtonCell::fillColor(NSView* view) const
{
    nuv::plugin::Color c = themeColor(10);
    x3b1d7e42CocoaButton* button = dynamic_cast<x3b1d7e42CocoaButton*>(view);
    bool over = button && button->isEnabled() && button->mouseOver();
    // Lightens by 0.1 at rest; while the mouse is over an enabled button view, by 0.2, or by 0.3
    // in a dark theme.
    c.lighten(over ? (dark() ? 0.3 : 0.2) : 0.1);
    return c.toNSColor();
}

void x3b1d7e42CocoaButtonCell::drawBezelWithFrame_inView(NSRect frame, NSView* view)
{
    if (!nuv::plugin::BasePlugin::instance())
        return;
    // The bezel is the frame narrowed by two points on each side, and its fill and border stay
    // inside it.
    NSRect bezel = NSInsetRect(frame, 2, 0);
    fillColor(view)->set();
    NSRectFill(bezel);
    borderGrey()->set();
    NSFrameRect(bezel);
    // Without a widget, only the filled and bordered bezel is drawn, with no ring.
    if (!__b)
        return;
    if (!__b->hasFocus()) {
        // Unfocused: a ring one point outside the bezel, in border grey for the default button
        // (giving its double border) and in theme colour 10 otherwise.
        NSRect outer = NSInsetRect(bezel, -1, -1);
        if (__b->style() == nuv::plugin::Button::DefaultStyle)
            clippedFrame(outer, borderGrey());
        else
            clippedFrame(outer, themeColor(10).toNSColor());
    } else {
        // Focused: the ring takes colour 70 and sits two points out for the default button, one
        // point out for others.
        double out = __b->style() == nuv::plugin::Button::DefaultStyle ? 2 : 1;
        clippedFrame(NSInsetRect(bezel, -out, -out), themeColor(70).toNSColor());
    }
}

NSRect x3b1d7e42CocoaButtonCell::drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view)
{
    if (!nuv::plugin::BasePlugin::instance())
        return frame;
    fillColor(view)->set();
    NSRectFill(frame);
    nuv::plugin::Window* window = __b ? __b->window() : nullptr;
    int type = window ? window->windowType() : 0;
    // Windows of type 2 or 4 take the modal font; with no widget or window the type counts as 0
    // and the panel font is used.
    NSFont* font = (type == 2 || type == 4) ? nuv::plugin::modalPlainFontMac() : nuv::plugin::panelPlainFontMac();
    NSControl* control = dynamic_cast<NSControl*>(view);
    // The view's enabled state wins over the cell's; disabled titles use colour 30 instead of 20.
    bool enabled = control ? control->isEnabled() : isEnabled();
    NSMutableParagraphStyle* paragraph = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
    paragraph->setAlignment(NSTextAlignmentCenter);
    NSDictionary* attributes = NSDictionary::dictionaryWithPairs(
        {{NSParagraphStyleAttributeName, paragraph},
         {NSFontAttributeName, font},
         {NSForegroundColorAttributeName, themeColor(enabled ? 20 : 30).toNSColor()}});
    paragraph->release();
    NSAttributedString* styled = static_cast<NSAttributedString*>(
        alloc<NSAttributedString>()->initWithString_attributes(title ? title->string() : NSString::string(), attributes)->autorelease());
    return NSButtonCell::drawTitle_withFrame_inView(styled, frame, view);
}

void x3b1d7e42CocoaButtonCell::drawImage_withFrame_inView(NSImage* image, NSRect frame, NSView* view)
{
    if (!nuv::plugin::BasePlugin::instance())
        return;
    // The frame is filled first so the picture sits on the same background as the bezel.
    fillColor(view)->set();
    NSRectFill(frame);
    NSButtonCell::drawImage_withFrame_inView(image, frame, view);
}
