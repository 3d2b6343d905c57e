#pragma once
// A point in time on the shared clock (seconds as the clock counts them).
#include "platform/appkit/NSObject.h"

typedef double NSTimeInterval;

class NSDate : public NSObject {
public:
    static const char* className() { return "NSDate"; }
    // Autoreleased dates.
    static NSDate* date();
    static NSDate* dateWithTimeIntervalSinceNow(NSTimeInterval seconds);
    static NSDate* distantFuture();
    static NSDate* distantPast();

    virtual NSDate* initWithTimeIntervalSinceNow(NSTimeInterval seconds);
    virtual NSDate* initWithClockTime(double clockTime);

    double clockTime() const { return _time; }
    NSTimeInterval timeIntervalSinceNow() const;
    bool isEqual(NSObject* other) const override;

private:
    double _time;
};
