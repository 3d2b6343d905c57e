#pragma once
// A boxed geometry value: a range, a point, a size or a rectangle.
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSRange.h"

class NSValue : public NSObject {
public:
    static const char* className() { return "NSValue"; }
    // Autoreleased values.
    static NSValue* valueWithRange(NSRange range);
    static NSValue* valueWithRect(NSRect rect);

    NSRange rangeValue() const { return _range; }
    NSRect rectValue() const { return _rect; }
    bool isEqual(NSObject* other) const override;

private:
    NSRange _range;
    NSRect _rect;
};
