#pragma once
// An immutable path of indexes into nested collections (the position of an outline item).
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

    NSUInteger length() const { return _indexes.size(); }
    // NSNotFound beyond the path.
    NSUInteger indexAtPosition(NSUInteger position) const;
    // Autoreleased: this path and one more index.
    NSIndexPath* indexPathByAddingIndex(NSUInteger index) const;
    bool isEqual(NSObject* other) const override;

private:
    std::vector<NSUInteger> _indexes;
};
