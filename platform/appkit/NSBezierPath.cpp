/*
 * Stores a path as a list of op-tagged elements and turns it into one display item when it is
 * stroked, filled or used as a clip. Moves and lines are kept as zero-size rectangles at their
 * point, rectangles and ovals as their rectangle, and closes with no rectangle. The item takes the
 * path's bounds, its line width and the matching colour of the current graphics context.
 */
#include "platform/appkit/NSBezierPath.h"

#include <algorithm>

#include "platform/appkit/NSGraphicsContext.h"

NSBezierPath* NSBezierPath::bezierPath()
{
    NSBezierPath* p = static_cast<NSBezierPath*>(alloc<NSBezierPath>()->init());
    // New paths start with a line width of 1.
    p->_lineWidth = 1;
    return static_cast<NSBezierPath*>(p->autorelease());
}

NSBezierPath* NSBezierPath::bezierPathWithRect(NSRect rect)
{
    NSBezierPath* p = bezierPath();
    p->appendBezierPathWithRect(rect);
    return p;
}

NSBezierPath* NSBezierPath::bezierPathWithOvalInRect(NSRect rect)
{
    NSBezierPath* p = bezierPath();
    p->appendBezierPathWithOvalInRect(rect);
    return p;
}

void NSBezierPath::strokeLineFromPoint_toPoint(NSPoint from, NSPoint to)
{
    NSBezierPath* p = bezierPath();
    p->moveToPoint(from);
    p->lineToPoint(to);
    p->stroke();
}

void NSBezierPath::fillRect(NSRect rect) { bezierPathWithRect(rect)->fill(); }
void NSBezierPath::strokeRect(NSRect rect) { bezierPathWithRect(rect)->stroke(); }

void NSBezierPath::moveToPoint(NSPoint p) { _elements.push_back({'M', NSMakeRect(p.x, p.y, 0, 0)}); }
void NSBezierPath::lineToPoint(NSPoint p) { _elements.push_back({'L', NSMakeRect(p.x, p.y, 0, 0)}); }
void NSBezierPath::closePath() { _elements.push_back({'Z', NSZeroRect}); }
void NSBezierPath::appendBezierPathWithRect(NSRect rect) { _elements.push_back({'R', rect}); }
void NSBezierPath::appendBezierPathWithOvalInRect(NSRect rect) { _elements.push_back({'O', rect}); }

NSRect NSBezierPath::bounds() const
{
    bool any = false;
    CGFloat x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (auto const& e : _elements) {
        if (e.op == 'Z')
            continue;
        CGFloat ax = e.rect.origin.x, ay = e.rect.origin.y, bx = NSMaxX(e.rect), by = NSMaxY(e.rect);
        // The first element that is not a close seeds the box. Move to (0,0) then line to (10,5)
        // gives {0, 0, 10, 5}, while a path with no such element gives the zero rectangle.
        if (!any) {
            x0 = ax, y0 = ay, x1 = bx, y1 = by;
            any = true;
        }
        x0 = std::min(x0, ax), y0 = std::min(y0, ay), x1 = std::max(x1, bx), y1 = std::max(y1, by);
    }
    return NSMakeRect(x0, y0, x1 - x0, y1 - y0);
}

void NSBezierPath::record(nuvappkit::DisplayItem::Kind kind) const
{
    NSGraphicsContext* c = NSGraphicsContext::currentContext();
    // Without a current context nothing is recorded.
    if (!c)
        return;
    nuvappkit::DisplayItem it;
    it.kind = kind;
    it.rect = bounds();
    it.path = _elements;
    it.lineWidth = _lineWidth;
    // Clip items take the fill colour too.
    it.color = kind == nuvappkit::DisplayItem::StrokePath ? c->strokeColor() : c->fillColor();
    c->record(it);
}

void NSBezierPath::stroke() { record(nuvappkit::DisplayItem::StrokePath); }
void NSBezierPath::fill() { record(nuvappkit::DisplayItem::FillPath); }
void NSBezierPath::setClip() { record(nuvappkit::DisplayItem::Clip); }
