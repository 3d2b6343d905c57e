#pragma once
// An immutable ordered collection that retains its objects for as long as it lives.
#include <vector>

#include "platform/appkit/NSObject.h"

class NSArray : public NSObject {
public:
    // Autoreleased; nil objects are refused (nil result), as Cocoa raises on them.
    static NSArray* array();
    static NSArray* arrayWithObject(NSObject* object);
    static NSArray* arrayWithObjects_count(NSObject* const* objects, NSUInteger count);

    NSObject* init() override;
    virtual NSArray* initWithObjects_count(NSObject* const* objects, NSUInteger count);

    NSUInteger count() const;
    // nil outside the array.
    NSObject* objectAtIndex(NSUInteger index) const;

protected:
    ~NSArray() override;

private:
    std::vector<NSObject*> _objects;
};
