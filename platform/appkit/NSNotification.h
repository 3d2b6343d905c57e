#pragma once
// What delegates receive: a name and the object it concerns (retained).
#include "platform/appkit/NSObject.h"

class NSString;

class NSNotification : public NSObject {
public:
    static const char* className() { return "NSNotification"; }
    // Autoreleased.
    static NSNotification* notificationWithName_object(const char* name, NSObject* object);

    NSString* name() const { return _name; }
    NSObject* object() const { return _object; }

protected:
    ~NSNotification() override;

private:
    NSString* _name;
    NSObject* _object;
};
