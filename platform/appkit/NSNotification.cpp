#include "platform/appkit/NSNotification.h"

#include "platform/appkit/NSString.h"

NSNotification* NSNotification::notificationWithName_object(const char* name, NSObject* object)
{
    NSNotification* n = static_cast<NSNotification*>(alloc<NSNotification>()->init());
    n->_name = alloc<NSString>()->initWithUTF8String(name ? name : "");
    n->_object = object ? object->retain() : nullptr;
    return static_cast<NSNotification*>(n->autorelease());
}

NSNotification::~NSNotification()
{
    if (_name)
        _name->release();
    if (_object)
        _object->release();
}
