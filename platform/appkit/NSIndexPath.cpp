#include "platform/appkit/NSIndexPath.h"

NSIndexPath* NSIndexPath::indexPathWithIndex(NSUInteger index) { return indexPathWithIndexes_length(&index, 1); }

NSIndexPath* NSIndexPath::indexPathWithIndexes_length(const NSUInteger* indexes, NSUInteger length)
{
    return static_cast<NSIndexPath*>(alloc<NSIndexPath>()->initWithIndexes_length(indexes, length)->autorelease());
}

NSObject* NSIndexPath::init() { return initWithIndexes_length(nullptr, 0); }

NSIndexPath* NSIndexPath::initWithIndexes_length(const NSUInteger* indexes, NSUInteger length)
{
    if (!NSObject::init())
        return nullptr;
    if (indexes)
        _indexes.assign(indexes, indexes + length);
    return this;
}

NSUInteger NSIndexPath::indexAtPosition(NSUInteger position) const
{
    return position < _indexes.size() ? _indexes[position] : NSNotFound;
}

NSIndexPath* NSIndexPath::indexPathByAddingIndex(NSUInteger index) const
{
    std::vector<NSUInteger> longer = _indexes;
    longer.push_back(index);
    return indexPathWithIndexes_length(longer.data(), longer.size());
}

bool NSIndexPath::isEqual(NSObject* other) const
{
    NSIndexPath* p = dynamic_cast<NSIndexPath*>(other);
    return p && p->_indexes == _indexes;
}
