/*
 * Builds index paths whose tails link to a retained shorter path instead of copying it. Positions
 * past the shared prefix read the path's own indexes; positions inside it flatten the whole chain
 * once into a cache. The cache stays valid because paths never change. The destructor unwinds the
 * chain in a loop.
 */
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
    // With no index array the path is empty, whatever length says.
    if (indexes)
        _own.assign(indexes, indexes + length);
    _length = _own.size();
    return this;
}

NSIndexPath::~NSIndexPath()
{
    NSIndexPath const* p = _prefix;
    _prefix = nullptr;
    while (p) {
        auto* shared = const_cast<NSIndexPath*>(p);
        // A prefix still held elsewhere loses only this reference and the walk stops; otherwise
        // its own prefix is detached first, so releasing it does not recurse down the chain.
        if (shared->retainCount() > 1) {
            shared->release();
            break;
        }
        p = shared->_prefix;
        shared->_prefix = nullptr;
        shared->release();
    }
}

NSUInteger NSIndexPath::indexAtPosition(NSUInteger position) const
{
    if (position >= _length)
        return NSNotFound;
    // Positions from the prefix's length on are this path's own: with a prefix of length 3 and own
    // indexes {7}, position 3 reads _own[0], which is 7.
    NSUInteger shared = _prefix ? _prefix->_length : 0;
    if (position >= shared)
        return _own[position - shared];
    if (_all.empty()) {
        std::vector<NSIndexPath const*> chain;
        for (NSIndexPath const* p = this; p; p = p->_prefix)
            chain.push_back(p);
        _all.reserve(_length);
        // The chain was collected leaf first, so it is walked in reverse to lay the indexes out
        // root first.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            _all.insert(_all.end(), (*it)->_own.begin(), (*it)->_own.end());
    }
    return _all[position];
}

NSIndexPath* NSIndexPath::indexPathByAddingIndex(NSUInteger index) const
{
    NSIndexPath* longer = static_cast<NSIndexPath*>(alloc<NSIndexPath>()->initWithIndexes_length(&index, 1));
    if (!longer)
        return nullptr;
    // Adding to an empty path gives a one-index path with no prefix.
    if (_length > 0) {
        const_cast<NSIndexPath*>(this)->retain();
        longer->_prefix = this;
        longer->_length = _length + 1;
    }
    return static_cast<NSIndexPath*>(longer->autorelease());
}

bool NSIndexPath::isEqual(NSObject* other) const
{
    NSIndexPath* p = dynamic_cast<NSIndexPath*>(other);
    if (!p || p->_length != _length)
        return false;
    if (p == this || (p->_prefix == _prefix && p->_own == _own))
        return true;
    // Comparing from the last index back checks the own parts before any prefix has to be
    // flattened.
    for (NSUInteger i = _length; i-- > 0;)
        if (indexAtPosition(i) != p->indexAtPosition(i))
            return false;
    return true;
}
