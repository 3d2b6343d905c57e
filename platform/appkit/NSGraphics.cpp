/*
 * Turns AppKit fill and frame calls into display items on the current graphics context, coloured
 * by that context's fill colour. NSBeep only increments a process-wide counter, which beepCount
 * reads and resetBeeps clears.
 */
#include "platform/appkit/NSGraphics.h"

#include "platform/appkit/NSGraphicsContext.h"

namespace {
int gBeeps = 0;

// Without a current context nothing is recorded. The compositing operation is stored as an int,
// and plain fills and frames store 0.
void recordRect(nuvappkit::DisplayItem::Kind kind, NSRect rect, int operation, CGFloat width)
{
    NSGraphicsContext* c = NSGraphicsContext::currentContext();
    if (!c)
        return;
    nuvappkit::DisplayItem it;
    it.kind = kind;
    it.rect = rect;
    it.operation = operation;
    it.lineWidth = width;
    it.color = c->fillColor();
    c->record(it);
}
}  // namespace

void NSRectFill(NSRect rect) { recordRect(nuvappkit::DisplayItem::FillRect, rect, 0, 1); }

void NSRectFillUsingOperation(NSRect rect, NSCompositingOperation operation)
{
    recordRect(nuvappkit::DisplayItem::FillRect, rect, (int)operation, 1);
}

// Cocoa frames rectangles with the fill colour.
void NSFrameRect(NSRect rect) { recordRect(nuvappkit::DisplayItem::FrameRect, rect, 0, 1); }

void NSFrameRectWithWidth(NSRect rect, CGFloat width) { recordRect(nuvappkit::DisplayItem::FrameRect, rect, 0, width); }

void NSBeep() { ++gBeeps; }

namespace nuvappkit {
int beepCount() { return gBeeps; }
void resetBeeps() { gBeeps = 0; }
}  // namespace nuvappkit
