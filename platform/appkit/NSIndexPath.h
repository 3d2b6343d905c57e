#pragma once
// An immutable path of indexes into nested collections (the position of an outline item). A path
// made by adding an index shares the shorter path instead of copying it, so that the paths of the
// rows of a deep tree take constant room each; the indexes of the shared part are gathered on first
// need.
#include <vector>

#include "platform/appkit/NSObject.h"

class NSIndexPath : public NSObject {
public:
    static const char* className() { return "NSIndexPath"; }
    // Autoreleased paths.
    static NSIndexPath* indexPathWithIndex(NSUInteger index);
    static NSIndexPath* indexPathWithIndexes_length(const NSUInteger* indexes, NSUInteger length);

    NSObject* init() override;
    virtual NSIndexPath* initWithIndexes_length(const NSUInteger* indexes, NSUInteger length);

    NSUInteger length() const { return _length; }
    // NSNotFound beyond the path.
    NSUInteger indexAtPosition(NSUInteger position) const;
    // Autoreleased: this path and one more index.
    NSIndexPath* indexPathByAddingIndex(NSUInteger index) const;
    bool isEqual(NSObject* other) const override;

protected:
    // Lets go of the shared paths one after the other: a chain of them runs deeper than the stack.
    ~NSIndexPath() override;

private:
    NSIndexPath const* _prefix = nullptr;  // retained; the first indexes
    std::vector<NSUInteger> _own;           // the indexes after the prefix
    NSUInteger _length = 0;
    mutable std::vector<NSUInteger> _all;   // every index, once a prefix position was asked for
};
