/*
 * Boxes a range or a rectangle in an autoreleased value; equality compares both fields, whichever
 * one the value was made with.
 */
#include "platform/appkit/NSValue.h"

NSValue* NSValue::valueWithRange(NSRange range)
{
    NSValue* v = static_cast<NSValue*>(alloc<NSValue>()->init());
    v->_range = range;
    return static_cast<NSValue*>(v->autorelease());
}

NSValue* NSValue::valueWithRect(NSRect rect)
{
    NSValue* v = static_cast<NSValue*>(alloc<NSValue>()->init());
    v->_rect = rect;
    return static_cast<NSValue*>(v->autorelease());
}

bool NSValue::isEqual(NSObject* other) const
{
    // A null or non-NSValue other is unequal.
    const NSValue* v = dynamic_cast<const NSValue*>(other);
    return v && v->_range.location == _range.location && v->_range.length == _range.length &&
           NSEqualRects(v->_rect, _rect);
}
