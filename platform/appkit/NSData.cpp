#include "platform/appkit/NSData.h"

NSData* NSData::dataWithBytes_length(const void* bytes, NSUInteger length)
{
    return static_cast<NSData*>(alloc<NSData>()->initWithBytes_length(bytes, length)->autorelease());
}

NSData* NSData::initWithBytes_length(const void* bytes, NSUInteger length)
{
    if (!NSObject::init())
        return nullptr;
    if (bytes && length)
        _bytes.assign(static_cast<const char*>(bytes), length);
    return this;
}

bool NSData::isEqual(NSObject* other) const
{
    const NSData* d = dynamic_cast<const NSData*>(other);
    return d && d->_bytes == _bytes;
}
