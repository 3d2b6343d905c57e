#pragma once
// An immutable run of bytes.
#include <string>

#include "platform/appkit/NSObject.h"

class NSData : public NSObject {
public:
    static const char* className() { return "NSData"; }
    // Autoreleased; copies the bytes.
    static NSData* dataWithBytes_length(const void* bytes, NSUInteger length);
    virtual NSData* initWithBytes_length(const void* bytes, NSUInteger length);

    // Null for empty data.
    const void* bytes() const;
    NSUInteger length() const;
    bool isEqual(NSObject* other) const override;

protected:
    ~NSData() override;

private:
    std::string _bytes;
};
