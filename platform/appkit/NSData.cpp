/*
 * Holds a copy of the bytes in a std::string, which allows embedded zero bytes, and compares data
 * by content.
 */
#include "platform/appkit/NSData.h"

NSData* NSData::dataWithBytes_length(const void* bytes, NSUInteger length)
{
    NSData* d = alloc<NSData>()->initWithBytes_length(bytes, length);
    return d ? static_cast<NSData*>(d->autorelease()) : nullptr;
}

NSData* NSData::initWithBytes_length(const void* bytes, NSUInteger length)
{
    // Null bytes or a zero length leave the data empty, so bytes() answers null.
    if (bytes && length)
        _bytes.assign(static_cast<const char*>(bytes), length);
    return this;
}

NSData::~NSData() {}

const void* NSData::bytes() const { return _bytes.empty() ? nullptr : _bytes.data(); }

NSUInteger NSData::length() const { return _bytes.size(); }

bool NSData::isEqual(NSObject* other) const
{
    // Other data is equal when its byte sequence matches; an object that is not NSData never is.
    if (other == this)
        return true;
    NSData const* d = dynamic_cast<NSData const*>(other);
    return d && d->_bytes == _bytes;
}
