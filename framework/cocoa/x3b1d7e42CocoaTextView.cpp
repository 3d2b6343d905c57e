/*
 * Wraps an editable text view in a bordered scroll view that scrolls only vertically, and acts as
 * that inner view's delegate. Typing reaches the attached TextView widget in two ways: the text of
 * each change is recorded before it lands, and the change and end-of-editing notifications become
 * valueChanging and valueChanged. While no widget is attached, or no plugin instance exists, those
 * events go nowhere.
 */
#include "framework/cocoa/x3b1d7e42CocoaTextView.h"

#include <cfloat>

#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/__x3b1d7e42CocoaTextView.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextContainer.h"
#include "platform/appkit/NSWindow.h"

using nuv::plugin::Illustrator;

namespace {
// The registration call runs once, when the file's statics are set up.
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaTextView>());
}  // namespace

NSView* x3b1d7e42CocoaTextView::initWithFrame(NSRect frame)
{
    if (!NSScrollView::initWithFrame(frame))
        return nullptr;
    // No widget is attached until setTextViewWidget or set__tv is called, so every handler checks
    // for null.
    ___tv = nullptr;
    setBorderType(NSLineBorder);
    setHasVerticalScroller(true);
    setHasHorizontalScroller(false);
    double w = frame.size.width, h = frame.size.height;
    // For a 200 by 100 frame, the inner view is 185 by 100. It may grow downward without limit but
    // never wider than 185. Its text container starts 188 wide and then tracks the view's width.
    auto* inner = static_cast<__x3b1d7e42CocoaTextView*>(alloc<__x3b1d7e42CocoaTextView>()->initWithFrame(NSMakeRect(0, 0, w - 15, h)));
    inner->setMinSize(NSMakeSize(0, h));
    inner->setMaxSize(NSMakeSize(w - 15, FLT_MAX));
    inner->setVerticallyResizable(true);
    inner->setHorizontallyResizable(false);
    inner->setAutoresizingMask(NSViewWidthSizable);
    inner->setTextContainerInset(NSMakeSize(-2, 0));
    inner->textContainer()->setContainerSize(NSMakeSize(w - 12, FLT_MAX));
    inner->textContainer()->setWidthTracksTextView(true);
    setDocumentView(inner);
    inner->setDelegate(this);
    // The scroll view holds the inner view as its document view, so the reference from alloc is
    // given back.
    inner->release();
    return this;
}

bool x3b1d7e42CocoaTextView::hasFocus() const
{
    NSWindow* w = window();
    // True only when the window's first responder is this scroll view's own inner text view;
    // without a window it is false.
    NSTextView* responder = w ? dynamic_cast<NSTextView*>(w->firstResponder()) : nullptr;
    return responder && responder == documentView();
}

void x3b1d7e42CocoaTextView::textDidChange(NSNotification*)
{
    if (nuv::plugin::BasePlugin::instance() && ___tv)
        ___tv->valueChanging();
}

void x3b1d7e42CocoaTextView::textDidEndEditing(NSNotification*)
{
    if (nuv::plugin::BasePlugin::instance() && ___tv)
        ___tv->valueChanged();
}

bool x3b1d7e42CocoaTextView::textView_shouldChangeTextInRange_replacementString(NSTextView*, NSRange,
                                                                               NSString* replacement)
{
    // A missing or empty replacement, as a deletion sends, is allowed without being recorded.
    if (!replacement || replacement->length() == 0)
        return true;
    std::string text = nuv::plugin::nsStringToStdString(replacement);
    // Either of the two one-character strings tested is recorded as a newline, and any other text
    // is recorded as it stands; the change itself is always allowed.
    if (___tv)
        ___tv->__setLastCharTyped(text == "\r" || text == "\x03" ? std::string("\n") : text);
    return true;
}

void x3b1d7e42CocoaTextView::drawRect(NSRect dirtyRect)
{
    NSScrollView::drawRect(dirtyRect);
    Illustrator* app = Illustrator::instance();
    if (!nuv::plugin::BasePlugin::instance() || !app)
        return;
    NSGraphicsContext::saveGraphicsState();
    NSRect r = NSMakeRect(0, 0, frame().size.width, frame().size.height);
    // The frame takes the theme's frame colour only while the inner view has focus and the widget
    // is enabled; otherwise it takes the background colour.
    bool focused = hasFocus() && ___tv && ___tv->enabled();
    app->uiThemeColor(Illustrator::PanelThemeWindow,
                      focused ? Illustrator::FrameThemeComponent : Illustrator::BackgroundThemeComponent)
        .toNSColor()
        ->setFill();
    // For a 200 by 100 view the rect becomes (-1, -1, 202, 102), so the one-point frame drawn
    // inside it lies just outside the view's bounds. Saving the graphics state keeps that clip out
    // of later drawing.
    r = NSInsetRect(r, -1, -1);
    NSBezierPath::bezierPathWithRect(r)->setClip();
    NSFrameRect(r);
    NSGraphicsContext::restoreGraphicsState();
}
