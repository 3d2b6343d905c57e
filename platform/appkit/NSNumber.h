#pragma once
// A boxed number (attribute values such as the underline style, control values).
#include "platform/appkit/NSObject.h"

class NSString;

class NSNumber : public NSObject {
public:
    static const char* className() { return "NSNumber"; }
    // Autoreleased numbers.
    static NSNumber* numberWithInteger(NSInteger value);
    static NSNumber* numberWithDouble(double value);
    static NSNumber* numberWithBool(bool value);

    NSInteger integerValue() const { return _isDouble ? (NSInteger)_double : _integer; }
    int intValue() const { return (int)integerValue(); }
    double doubleValue() const { return _isDouble ? _double : (double)_integer; }
    bool boolValue() const { return integerValue() != 0 || (_isDouble && _double != 0); }
    // Autoreleased: integers without a fraction, doubles with %g.
    NSString* stringValue() const;
    bool isEqual(NSObject* other) const override;

private:
    NSInteger _integer;
    double _double;
    bool _isDouble;
};
