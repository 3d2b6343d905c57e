#pragma once
// An immutable ordered collection; it retains its elements and releases them when it goes.
#include <initializer_list>
#include <vector>

#include "platform/appkit/NSObject.h"

class NSArray : public NSObject {
public:
    static const char* className() { return "NSArray"; }
    // Autoreleased arrays. Nil elements are skipped, as Cocoa refuses them.
    static NSArray* array();
    static NSArray* arrayWithObject(NSObject* object);
    static NSArray* arrayWithObjects(std::initializer_list<NSObject*> objects);

    virtual NSArray* initWithObjects_count(NSObject* const* objects, NSUInteger count);

    NSUInteger count() const;
    // Nil outside the array.
    NSObject* objectAtIndex(NSUInteger index) const;
    bool containsObject(NSObject* object) const;
    // The first index holding the object (or an equal one); NSNotFound when none does.
    NSUInteger indexOfObject(NSObject* object) const;

protected:
    ~NSArray() override;

private:
    std::vector<NSObject*> _objects;
};
