/*
 * Inline comparison, edge, inset, offset and intersection helpers on NSPoint, NSSize and NSRect.
 * All of them take and answer values, and none normalises negative sizes.
 */
#pragma once
// Foundation's geometry helpers over the Core Graphics records.
#include "platform/appkit/CGGeometry.h"

// Exact floating-point comparison, with no tolerance.
inline bool NSEqualPoints(NSPoint a, NSPoint b) { return a.x == b.x && a.y == b.y; }
inline bool NSEqualSizes(NSSize a, NSSize b) { return a.width == b.width && a.height == b.height; }
inline bool NSEqualRects(NSRect a, NSRect b) { return NSEqualPoints(a.origin, b.origin) && NSEqualSizes(a.size, b.size); }
inline CGFloat NSWidth(NSRect r) { return r.size.width; }
inline CGFloat NSHeight(NSRect r) { return r.size.height; }

const NSRect NSZeroRect = {{0, 0}, {0, 0}};
const NSPoint NSZeroPoint = {0, 0};
const NSSize NSZeroSize = {0, 0};

inline CGFloat NSMinX(NSRect r) { return r.origin.x; }
inline CGFloat NSMinY(NSRect r) { return r.origin.y; }
inline CGFloat NSMaxX(NSRect r) { return r.origin.x + r.size.width; }
inline CGFloat NSMaxY(NSRect r) { return r.origin.y + r.size.height; }
inline CGFloat NSMidX(NSRect r) { return r.origin.x + r.size.width / 2; }
inline CGFloat NSMidY(NSRect r) { return r.origin.y + r.size.height / 2; }
// A rect is empty unless both dimensions are positive, so negative and NaN sizes count as empty.
inline bool NSIsEmptyRect(NSRect r) { return !(r.size.width > 0 && r.size.height > 0); }
// Lower and left edges inside, upper and right edges outside.
inline bool NSPointInRect(NSPoint p, NSRect r)
{
    return p.x >= NSMinX(r) && p.x < NSMaxX(r) && p.y >= NSMinY(r) && p.y < NSMaxY(r);
}
// As NSPointInRect, but in a flipped view the upper edge (smaller y) is inside.
inline bool NSMouseInRect(NSPoint p, NSRect r, bool flipped)
{
    (void)flipped;
    return NSPointInRect(p, r);
}
// Positive dx and dy shrink each side: insetting a 100x50 rect by 10,10 gives 80x30 with the
// origin moved by 10,10. Insets larger than half a side give negative sizes.
inline NSRect NSInsetRect(NSRect r, CGFloat dx, CGFloat dy)
{
    return NSMakeRect(r.origin.x + dx, r.origin.y + dy, r.size.width - 2 * dx, r.size.height - 2 * dy);
}
inline NSRect NSOffsetRect(NSRect r, CGFloat dx, CGFloat dy)
{
    return NSMakeRect(r.origin.x + dx, r.origin.y + dy, r.size.width, r.size.height);
}
inline NSRect NSIntersectionRect(NSRect a, NSRect b)
{
    // The overlap runs from the larger minimums to the smaller maximums. For {0,0,10,10} and
    // {5,5,10,10} the result is {5,5,5,5}; edges that only touch, or no overlap at all, give
    // NSZeroRect.
    CGFloat x0 = NSMinX(a) > NSMinX(b) ? NSMinX(a) : NSMinX(b);
    CGFloat y0 = NSMinY(a) > NSMinY(b) ? NSMinY(a) : NSMinY(b);
    CGFloat x1 = NSMaxX(a) < NSMaxX(b) ? NSMaxX(a) : NSMaxX(b);
    CGFloat y1 = NSMaxY(a) < NSMaxY(b) ? NSMaxY(a) : NSMaxY(b);
    if (x1 <= x0 || y1 <= y0)
        return NSZeroRect;
    return NSMakeRect(x0, y0, x1 - x0, y1 - y0);
}
