/*
 * Wraps a std::set of indexes. The set's ordering yields the first and last index directly, and
 * equality compares the two sets.
 */
#include "platform/appkit/NSIndexSet.h"

NSIndexSet* NSIndexSet::indexSet() { return static_cast<NSIndexSet*>(alloc<NSIndexSet>()->init()->autorelease()); }

NSIndexSet* NSIndexSet::indexSetWithIndex(NSUInteger index)
{
    return static_cast<NSIndexSet*>(alloc<NSIndexSet>()->initWithIndex(index)->autorelease());
}

// Every initialiser ends in initWithIndexes, which copies the given set.
NSObject* NSIndexSet::init() { return initWithIndexes({}); }

NSIndexSet* NSIndexSet::initWithIndex(NSUInteger index) { return initWithIndexes({index}); }

NSIndexSet* NSIndexSet::initWithIndexes(std::set<NSUInteger> const& indexes)
{
    if (!NSObject::init())
        return nullptr;
    _indexes = indexes;
    return this;
}

NSUInteger NSIndexSet::firstIndex() const { return _indexes.empty() ? NSNotFound : *_indexes.begin(); }

NSUInteger NSIndexSet::lastIndex() const { return _indexes.empty() ? NSNotFound : *_indexes.rbegin(); }

bool NSIndexSet::isEqualToIndexSet(NSIndexSet* other) const { return other && other->_indexes == _indexes; }

// Anything that is not an index set, nil included, compares unequal.
bool NSIndexSet::isEqual(NSObject* other) const { return isEqualToIndexSet(dynamic_cast<NSIndexSet*>(other)); }
