/*
 * Draws the box view in the host theme: a divider as two offset one-pixel bands, and a titled box
 * as two outlines whose top edges break around the title. The outlines use theme components 90 and
 * 80. The title uses component 20, with the modal font inside windows of type 2 or 4 and the panel
 * font elsewhere.
 */
#include "framework/cocoa/x3b1d7e42CocoaBox.h"

#include "framework/Sources/controls/nuvpluginBox.h"
#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSMutableParagraphStyle.h"
#include "platform/appkit/NSTextFieldCell.h"

using nuv::plugin::Illustrator;

namespace {

const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaBox>());

NSColor* themeColor(int component)
{
    return Illustrator::instance()
        ->uiThemeColor(Illustrator::PanelThemeWindow, static_cast<Illustrator::ThemeComponentType>(component))
        .toNSColor();
}

void line(CGFloat x0, CGFloat y0, CGFloat x1, CGFloat y1)
{
    NSBezierPath::strokeLineFromPoint_toPoint(NSMakePoint(x0, y0), NSMakePoint(x1, y1));
}

}  // namespace

void x3b1d7e42CocoaBox::drawRect(NSRect)
{
    // Nothing is drawn without the plug-in or host, or while the view is hidden.
    if (!nuv::plugin::BasePlugin::instance() || !Illustrator::instance() || isHiddenOrHasHiddenAncestor())
        return;
    nuv::plugin::Window* window = __box ? __box->window() : nullptr;
    bool inDialog = window && (window->windowType() == 2 || window->windowType() == 4);
    NSRect b = bounds();

    // For horizontal bounds {0,0,100,20} the bands are {0,0,100,1} in colour 90, then {1,1,98,1}
    // in colour 80.
    if (__box && __box->isLine()) {
        bool horizontal = __box->horizontal();
        if (horizontal)
            b.size.height = 1;
        else
            b.size.width = 1;
        themeColor(90)->setFill();
        NSFrameRect(b);
        b = horizontal ? NSOffsetRect(NSInsetRect(b, 1, 0), 0, 1) : NSOffsetRect(NSInsetRect(b, 0, 1), 1, 0);
        themeColor(80)->setFill();
        NSFrameRect(b);
        return;
    }

    NSFont* font = inDialog ? nuv::plugin::modalPlainFontMac() : nuv::plugin::panelPlainFontMac();
    NSMutableParagraphStyle* paragraph = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
    paragraph->setAlignment(NSTextAlignmentLeft);
    NSDictionary* attributes = NSDictionary::dictionaryWithPairs(
        {{NSParagraphStyleAttributeName, paragraph}, {NSFontAttributeName, font}, {NSForegroundColorAttributeName, themeColor(20)}});
    // The dictionary holds the style, so the reference from mutableCopy is dropped here.
    paragraph->release();
    std::string text = __box ? __box->text() : "";
    NSAttributedString* title = static_cast<NSAttributedString*>(
        alloc<NSAttributedString>()->initWithString_attributes(nuv::plugin::stdStringToNSString(text), attributes));
    titleCell()->setAttributedStringValue(title);

    CGFloat x = b.origin.x, y = b.origin.y, w = b.size.width, h = b.size.height;
    CGFloat s = font->pointSize(), t = title->size().width;
    // The top edge runs through the title: with y 0, h 60 and an 11-point font it sits at 60 - 7.5
    // - 1 = 51.5.
    CGFloat top = y + h - (s * 0.5 + 2) - 1;
    themeColor(90)->set();
    line(x, y, x, top);
    line(x, top, x + 8, top);
    line(x + 8 + t + 3, top, x + w, top);
    line(x + w, top, x + w, y);
    line(x + w, y, x, y);
    themeColor(80)->set();
    // The inner outline sits one pixel right and up. Its gap starts at x1+7, which is x+8, so both
    // gaps match the title drawn at x+8.
    CGFloat x1 = x + 1, y1 = y + 1, top1 = top + 1, r1 = x + w - 1;
    line(x1, y1, x1, top1);
    line(x1, top1, x1 + 7, top1);
    line(x1 + 7 + t + 3, top1, r1, top1);
    line(r1, top1, r1, y1);
    line(r1, y1, x1, y1);
    titleCell()->drawInteriorWithFrame_inView(NSMakeRect(x + 8, y, w, h), this);
    // Balances the alloc above, once the cell has drawn the title.
    title->release();
}
