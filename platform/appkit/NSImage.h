#pragma once
// An image. Headless it has no pixels: it knows its size and where it came from (a PNG's header,
// or a display list that it replays when drawn). Drawing records an image item.
#include <memory>
#include <string>

#include "platform/appkit/DisplayList.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSObject.h"

class NSData;
class NSDictionary;

class NSImage : public NSObject {
public:
    static const char* className() { return "NSImage"; }

    virtual NSImage* initWithSize(NSSize size);
    // Reads PNG bytes (size from the header) or serialised display-list bytes; nil (after
    // releasing itself) for anything else, including nil and truncated data.
    virtual NSImage* initWithData(NSData* data);

    NSSize size() const { return _size; }
    void setSize(NSSize size) { _size = size; }
    // (0, 0) and the size until one is set.
    NSRect alignmentRect() const { return _hasAlignmentRect ? _alignmentRect : NSMakeRect(0, 0, _size.width, _size.height); }
    void setAlignmentRect(NSRect rect)
    {
        _alignmentRect = rect;
        _hasAlignmentRect = true;
    }
    std::string const& name() const { return _name; }
    bool setName(std::string const& name);
    // What the image draws when it came from a display list; null otherwise.
    std::shared_ptr<const nuvappkit::DisplayList> content() const { return _content; }

    // fromRect NSZeroRect means the whole image.
    void drawInRect_fromRect_operation_fraction_respectFlipped_hints(NSRect rect, NSRect fromRect,
                                                                     NSCompositingOperation op, CGFloat fraction,
                                                                     bool respectFlipped, NSDictionary* hints);
    void drawInRect_fromRect_operation_fraction(NSRect rect, NSRect fromRect, NSCompositingOperation op,
                                                CGFloat fraction);
    void drawAtPoint_fromRect_operation_fraction(NSPoint point, NSRect fromRect, NSCompositingOperation op,
                                                 CGFloat fraction);
    void drawInRect(NSRect rect);

private:
    NSSize _size;
    NSRect _alignmentRect;
    bool _hasAlignmentRect;
    std::string _name;
    std::shared_ptr<const nuvappkit::DisplayList> _content;
};
