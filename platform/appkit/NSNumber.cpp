/*
 * Boxes either an integer or a double, told apart by _isDouble, and stores booleans as the
 * integers 1 and 0. The field not chosen stays zero from NSObject's zeroing allocation.
 */
#include "platform/appkit/NSNumber.h"

#include <cstdio>

#include "platform/appkit/NSString.h"

NSNumber* NSNumber::numberWithInteger(NSInteger value)
{
    NSNumber* n = static_cast<NSNumber*>(alloc<NSNumber>()->init());
    n->_integer = value;
    return static_cast<NSNumber*>(n->autorelease());
}

NSNumber* NSNumber::numberWithDouble(double value)
{
    NSNumber* n = static_cast<NSNumber*>(alloc<NSNumber>()->init());
    n->_double = value;
    n->_isDouble = true;
    return static_cast<NSNumber*>(n->autorelease());
}

NSNumber* NSNumber::numberWithBool(bool value) { return numberWithInteger(value ? 1 : 0); }

NSString* NSNumber::stringValue() const
{
    char buf[64];
    // %g keeps six significant digits: 2.0 gives "2", 0.1 gives "0.1" and 1234567.0 gives
    // "1.23457e+06".
    if (_isDouble)
        std::snprintf(buf, sizeof buf, "%g", _double);
    else
        std::snprintf(buf, sizeof buf, "%ld", (long)_integer);
    return NSString::stringWithUTF8String(buf);
}

bool NSNumber::isEqual(NSObject* other) const
{
    const NSNumber* n = dynamic_cast<const NSNumber*>(other);
    // Compares as doubles, so an integer 3 equals a double 3.0; anything that is not an NSNumber
    // is unequal.
    return n && n->doubleValue() == doubleValue();
}
