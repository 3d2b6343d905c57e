/*
 * Draws and tracks a text field cell that may show an image instead of its text. Both drawing and
 * tracking ask __themeImageID for an id and load that image at scale 1.0. When the id is 0 or no
 * image comes back, they fall back to the text field cell's behaviour. Tracking a press on the
 * image runs its own event loop until the release and passes a click to __imageClicked.
 * __takeAttributesOf lets the cell take a column's standard cell's place with the same settings.
 */
#include "framework/cocoa/__x3b1d7e42CocoaImageCell.h"

#include <algorithm>

#include "framework/Sources/controls/nuvpluginImageWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineDelegate.h"
#include "platform/appkit/NSDate.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSOutlineView.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"

int16_t __x3b1d7e42CocoaImageCell::__themeID(int16_t lightID, int16_t darkID)
{
    return nuv::plugin::Illustrator::instance()->uiThemeDark() ? darkID : lightID;
}

// With 0 here, a cell of this class itself always draws and tracks as a plain text field cell.
int16_t __x3b1d7e42CocoaImageCell::__themeImageID(NSView*) const { return 0; }

void __x3b1d7e42CocoaImageCell::__imageClicked(NSView* view)
{
    NSOutlineView* outline = dynamic_cast<NSOutlineView*>(view);
    // Does nothing unless the view is an outline view whose delegate is the framework's outline
    // delegate.
    auto* delegate = outline ? dynamic_cast<__x3b1d7e42CocoaOutlineDelegate*>(outline->delegate()) : nullptr;
    if (delegate)
        delegate->setRevertSelection(true);
}

void __x3b1d7e42CocoaImageCell::__takeAttributesOf(NSCell* standard)
{
    if (!standard)
        return;
    if (NSTextFieldCell* text = dynamic_cast<NSTextFieldCell*>(standard)) {
        setBackgroundColor(text->backgroundColor());
        setDrawsBackground(text->drawsBackground());
        setTextColor(text->textColor());
        setBezelStyle(text->bezelStyle());
    }
    setTarget(standard->target());
    setAction(standard->action());
    setTag(standard->tag());
    setControlView(standard->controlView());
    setType(standard->type());
    setState(standard->state());
    setEnabled(standard->isEnabled());
    setContinuous(standard->isContinuous());
    setEditable(standard->isEditable());
    setSelectable(standard->isSelectable());
    setBordered(standard->isBordered());
    setBezeled(standard->isBezeled());
    setScrollable(standard->isScrollable());
    setHighlighted(standard->isHighlighted());
    setAlignment(standard->alignment());
    setWraps(standard->wraps());
    setFont(standard->font());
    setMenu(standard->menu());
    setLineBreakMode(standard->lineBreakMode());
    setUsesSingleLineMode(standard->usesSingleLineMode());
    setFocusRingType(standard->focusRingType());
    setAllowsMixedState(standard->allowsMixedState());
    setBackgroundStyle(standard->backgroundStyle());
}

void __x3b1d7e42CocoaImageCell::drawInteriorWithFrame_inView(NSRect frame, NSView* view)
{
    int16_t id = __themeImageID(view);
    double scale = 0;
    NSImage* image = id ? nuv::plugin::ImageWidget::getNSImage(id, 1.0, scale) : nullptr;
    if (!image) {
        NSTextFieldCell::drawInteriorWithFrame_inView(frame, view);
        return;
    }
    image->setSize(image->size());
    // A 32 by 32 image in a 100 by 20 cell draws a 32 by 20 part; source and destination match, so
    // nothing is scaled.
    CGFloat w = std::min(image->size().width, frame.size.width);
    CGFloat h = std::min(image->size().height, frame.size.height);
    image->drawInRect_fromRect_operation_fraction_respectFlipped_hints(
        NSMakeRect(frame.origin.x, frame.origin.y, w, h), NSMakeRect(0, 0, w, h), NSCompositingOperationSourceAtop, 1.0,
        true, nullptr);
    image->release();
}

bool __x3b1d7e42CocoaImageCell::trackMouse_inRect_ofView_untilMouseUp(NSEvent* event, NSRect frame, NSView* view,
                                                                       bool untilMouseUp)
{
    auto standard = [&](NSEvent* e) {
        return NSTextFieldCell::trackMouse_inRect_ofView_untilMouseUp(e, frame, view, untilMouseUp);
    };
    // Only a left press is looked at; anything else, or a missing event or view, gets standard
    // tracking.
    if (!event || !view || event->type() != NSEventTypeLeftMouseDown)
        return standard(event);
    int16_t id = __themeImageID(view);
    double scale = 0;
    NSImage* image = id ? nuv::plugin::ImageWidget::getNSImage(id, 1.0, scale) : nullptr;
    if (!image)
        return standard(event);
    // The hit area is the image's size at the cell origin, cut to the cell: a 16 by 16 image in a
    // cell at (0, 40) sized 120 by 18 gives (0, 40, 16, 16).
    NSRect imageRect = NSIntersectionRect(
        NSMakeRect(frame.origin.x, frame.origin.y, image->size().width, image->size().height), frame);
    image->release();
    if (!NSPointInRect(view->convertPoint_fromView(event->locationInWindow(), nullptr), imageRect))
        return standard(event);
    NSWindow* window = view->window();
    NSEvent* up = nullptr;
    // Drags are taken from the queue and dropped until the release; with no window the loop never
    // runs and the press counts as no click.
    while (window) {
        NSEvent* e = window->nextEventMatchingMask_untilDate_inMode_dequeue(
            NSEventMaskLeftMouseUp | NSEventMaskLeftMouseDragged, NSDate::distantFuture(), NSEventTrackingRunLoopMode, true);
        if (!e || e->type() == NSEventTypeLeftMouseUp) {
            up = e;
            break;
        }
    }
    // Headless input can run dry before a release: then nothing was clicked.
    if (!up)
        return false;
    if (NSPointInRect(view->convertPoint_fromView(up->locationInWindow(), nullptr), imageRect)) {
        // Retained so the cell outlives whatever __imageClicked does to the view's cells.
        retain();
        __imageClicked(view);
        release();
        return true;
    }
    // A release outside the image goes to standard tracking with the release event.
    return standard(up);
}
