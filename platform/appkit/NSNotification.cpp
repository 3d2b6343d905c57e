/*
 * Makes autoreleased notifications that own a copied name and retain their object and user info,
 * releasing all three when destroyed.
 */
#include "platform/appkit/NSNotification.h"

#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSString.h"

NSNotification* NSNotification::notificationWithName_object(const char* name, NSObject* object)
{
    NSNotification* n = static_cast<NSNotification*>(alloc<NSNotification>()->init());
    // A nil name becomes an empty string.
    n->_name = alloc<NSString>()->initWithUTF8String(name ? name : "");
    n->_object = object ? object->retain() : nullptr;
    return static_cast<NSNotification*>(n->autorelease());
}

NSNotification* NSNotification::notificationWithName_object_userInfo(const char* name, NSObject* object,
                                                                     NSDictionary* userInfo)
{
    // Builds on the plain form, then retains the dictionary on the autoreleased result.
    NSNotification* n = notificationWithName_object(name, object);
    n->_userInfo = userInfo ? static_cast<NSDictionary*>(userInfo->retain()) : nullptr;
    return n;
}

NSNotification::~NSNotification()
{
    if (_name)
        _name->release();
    if (_object)
        _object->release();
    if (_userInfo)
        _userInfo->release();
}
