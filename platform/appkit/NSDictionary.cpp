/*
 * Stores an immutable string-keyed map as a vector of retained key/value pairs in insertion order.
 * Lookup is a linear scan comparing keys by string content, so equal but distinct string objects
 * find the same entry.
 */
#include "platform/appkit/NSDictionary.h"

#include "platform/appkit/NSString.h"

NSDictionary* NSDictionary::dictionary() { return dictionaryWithPairs({}); }

NSDictionary* NSDictionary::dictionaryWithPairs(std::initializer_list<std::pair<NSString*, NSObject*>> pairs)
{
    // The pairs are split into parallel arrays to share the designated initialiser.
    std::vector<NSObject*> objects;
    std::vector<NSString*> keys;
    for (auto const& p : pairs) {
        objects.push_back(p.second);
        keys.push_back(p.first);
    }
    return static_cast<NSDictionary*>(
        alloc<NSDictionary>()->initWithObjects_forKeys_count(objects.data(), keys.data(), keys.size())->autorelease());
}

NSDictionary* NSDictionary::initWithObjects_forKeys_count(NSObject* const* objects, NSString* const* keys,
                                                          NSUInteger count)
{
    if (!NSObject::init())
        return nullptr;
    // A null objects or keys array gives an empty dictionary.
    for (NSUInteger i = 0; objects && keys && i < count; ++i) {
        if (!objects[i] || !keys[i])
            continue;
        // The value is retained before the duplicate search, so either branch below owns the
        // reference.
        objects[i]->retain();
        bool replaced = false;
        for (auto& e : _entries) {
            // On a duplicate key the first key object keeps its place and only the value is
            // swapped: pairs (a,1), (b,2), (a,3) give a→3 then b→2.
            if (e.first->isEqualToString(keys[i])) {
                e.second->release();
                e.second = objects[i];
                replaced = true;
                break;
            }
        }
        if (!replaced)
            _entries.emplace_back(static_cast<NSString*>(keys[i]->retain()), objects[i]);
    }
    return this;
}

NSObject* NSDictionary::objectForKey(NSString* key) const
{
    // A nil key matches nothing.
    for (auto const& e : _entries)
        if (key && e.first->isEqualToString(key))
            return e.second;
    return nullptr;
}

NSDictionary::~NSDictionary()
{
    for (auto& e : _entries) {
        e.first->release();
        e.second->release();
    }
}
