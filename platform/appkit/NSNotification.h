#pragma once
// What delegates receive: a name and the object it concerns (retained).
#include "platform/appkit/NSObject.h"

class NSDictionary;
class NSString;

class NSNotification : public NSObject {
public:
    static const char* className() { return "NSNotification"; }
    // Autoreleased.
    static NSNotification* notificationWithName_object(const char* name, NSObject* object);
    static NSNotification* notificationWithName_object_userInfo(const char* name, NSObject* object,
                                                                NSDictionary* userInfo);

    NSString* name() const { return _name; }
    NSObject* object() const { return _object; }
    // Nil when none was given.
    NSDictionary* userInfo() const { return _userInfo; }

protected:
    ~NSNotification() override;

private:
    NSString* _name;
    NSObject* _object;
    NSDictionary* _userInfo;
};
