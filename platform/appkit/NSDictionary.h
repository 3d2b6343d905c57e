#pragma once
// An immutable map from string keys to objects; it retains keys and values.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/appkit/NSObject.h"

class NSString;

class NSDictionary : public NSObject {
public:
    static const char* className() { return "NSDictionary"; }
    // Autoreleased. Pairs with a nil key or value are skipped; a later equal key replaces an earlier one.
    static NSDictionary* dictionary();
    static NSDictionary* dictionaryWithPairs(std::initializer_list<std::pair<NSString*, NSObject*>> pairs);

    virtual NSDictionary* initWithObjects_forKeys_count(NSObject* const* objects, NSString* const* keys, NSUInteger count);

    NSUInteger count() const { return _entries.size(); }
    NSObject* objectForKey(NSString* key) const;
    // In insertion order.
    std::vector<std::pair<NSString*, NSObject*>> const& entries() const { return _entries; }

protected:
    ~NSDictionary() override;

private:
    std::vector<std::pair<NSString*, NSObject*>> _entries;
};
