#pragma once
// A path of moves, lines, rectangles and ovals; stroke, fill and setClip record it.
#include <vector>

#include "platform/appkit/DisplayList.h"
#include "platform/appkit/NSObject.h"

class NSBezierPath : public NSObject {
public:
    static const char* className() { return "NSBezierPath"; }
    // Autoreleased paths.
    static NSBezierPath* bezierPath();
    static NSBezierPath* bezierPathWithRect(NSRect rect);
    static NSBezierPath* bezierPathWithOvalInRect(NSRect rect);
    // Strokes a line in the current stroke colour at once.
    static void strokeLineFromPoint_toPoint(NSPoint from, NSPoint to);
    static void fillRect(NSRect rect);
    static void strokeRect(NSRect rect);

    void moveToPoint(NSPoint p);
    void lineToPoint(NSPoint p);
    void closePath();
    void appendBezierPathWithRect(NSRect rect);
    void appendBezierPathWithOvalInRect(NSRect rect);
    CGFloat lineWidth() const { return _lineWidth; }
    void setLineWidth(CGFloat w) { _lineWidth = w; }
    bool isEmpty() const { return _elements.empty(); }
    NSRect bounds() const;

    void stroke();
    void fill();
    // Intersects the clip of the current graphics state with the path.
    void setClip();
    void addClip() { setClip(); }

    std::vector<nuvappkit::PathElement> const& elements() const { return _elements; }

private:
    void record(nuvappkit::DisplayItem::Kind kind) const;

    std::vector<nuvappkit::PathElement> _elements;
    CGFloat _lineWidth;
};
