#include "platform/appkit/NSArray.h"

NSArray* NSArray::array() { return static_cast<NSArray*>(alloc<NSArray>()->init()->autorelease()); }

NSArray* NSArray::arrayWithObject(NSObject* object) { return arrayWithObjects_count(&object, 1); }

NSArray* NSArray::arrayWithObjects_count(NSObject* const* objects, NSUInteger count)
{
    NSArray* a = alloc<NSArray>()->initWithObjects_count(objects, count);
    return a ? static_cast<NSArray*>(a->autorelease()) : nullptr;
}

NSObject* NSArray::init() { return initWithObjects_count(nullptr, 0); }

NSArray* NSArray::initWithObjects_count(NSObject* const* objects, NSUInteger count)
{
    for (NSUInteger i = 0; i < count; ++i) {
        if (!objects || !objects[i]) {
            release();
            return nullptr;
        }
    }
    for (NSUInteger i = 0; i < count; ++i)
        _objects.push_back(objects[i]->retain());
    return this;
}

NSArray::~NSArray()
{
    for (NSObject* o : _objects)
        o->release();
}

NSUInteger NSArray::count() const { return _objects.size(); }

NSObject* NSArray::objectAtIndex(NSUInteger index) const { return index < _objects.size() ? _objects[index] : nullptr; }
