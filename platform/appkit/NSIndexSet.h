#pragma once
// An immutable set of unsigned indexes in ascending order, as selections of rows are handed out.
#include <set>

#include "platform/appkit/NSObject.h"

class NSIndexSet : public NSObject {
public:
    static const char* className() { return "NSIndexSet"; }
    // Autoreleased sets.
    static NSIndexSet* indexSet();
    static NSIndexSet* indexSetWithIndex(NSUInteger index);

    NSObject* init() override;
    virtual NSIndexSet* initWithIndex(NSUInteger index);
    virtual NSIndexSet* initWithIndexes(std::set<NSUInteger> const& indexes);

    NSUInteger count() const { return _indexes.size(); }
    bool containsIndex(NSUInteger index) const { return _indexes.count(index) != 0; }
    // NSNotFound for an empty set.
    NSUInteger firstIndex() const;
    NSUInteger lastIndex() const;
    bool isEqualToIndexSet(NSIndexSet* other) const;
    bool isEqual(NSObject* other) const override;
    std::set<NSUInteger> const& indexes() const { return _indexes; }

private:
    std::set<NSUInteger> _indexes;
};
