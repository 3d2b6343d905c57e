/*
 * Keeps an ordered list of retained, non-nil elements. The factories build through
 * initWithObjects_count and autorelease the result. Lookups compare by identity first and isEqual
 * second, and the destructor releases each element once.
 */
#include "platform/appkit/NSArray.h"

NSArray* NSArray::array() { return arrayWithObjects({}); }

NSArray* NSArray::arrayWithObject(NSObject* object) { return arrayWithObjects({object}); }

NSArray* NSArray::arrayWithObjects(std::initializer_list<NSObject*> objects)
{
    NSArray* a = alloc<NSArray>()->initWithObjects_count(objects.begin(), objects.size());
    return a ? static_cast<NSArray*>(a->autorelease()) : nullptr;
}

NSArray* NSArray::initWithObjects_count(NSObject* const* objects, NSUInteger count)
{
    if (!NSObject::init())
        return nullptr;
    // A null objects pointer gives an empty array, and nil entries are dropped, so count can be
    // smaller than the count passed: {a, nil, b} gives 2.
    for (NSUInteger i = 0; objects && i < count; ++i) {
        if (objects[i])
            _objects.push_back(objects[i]->retain());
    }
    return this;
}

NSUInteger NSArray::count() const { return _objects.size(); }

NSObject* NSArray::objectAtIndex(NSUInteger index) const { return index < _objects.size() ? _objects[index] : nullptr; }

bool NSArray::containsObject(NSObject* object) const
{
    for (NSObject* o : _objects)
        if (o == object || (o && o->isEqual(object)))
            return true;
    return false;
}

NSUInteger NSArray::indexOfObject(NSObject* object) const
{
    for (NSUInteger i = 0; i < _objects.size(); ++i)
        if (_objects[i] == object || (_objects[i] && _objects[i]->isEqual(object)))
            return i;
    return NSNotFound;
}

NSArray::~NSArray()
{
    for (NSObject* o : _objects)
        o->release();
}
