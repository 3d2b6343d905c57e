#pragma once
// An immutable byte buffer.
#include <string>

#include "platform/appkit/NSObject.h"

class NSData : public NSObject {
public:
    static const char* className() { return "NSData"; }
    // Autoreleased.
    static NSData* dataWithBytes_length(const void* bytes, NSUInteger length);

    virtual NSData* initWithBytes_length(const void* bytes, NSUInteger length);

    const void* bytes() const { return _bytes.data(); }
    NSUInteger length() const { return _bytes.size(); }
    std::string const& contents() const { return _bytes; }
    bool isEqual(NSObject* other) const override;

private:
    std::string _bytes;
};
