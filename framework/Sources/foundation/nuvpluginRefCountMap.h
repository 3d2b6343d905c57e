#pragma once
#include <type_traits>
#include <utility>

#include "framework/Sources/foundation/nuvpluginRecordPool.h"
#include "framework/utils/Map.h"

namespace nuv {
namespace plugin {

// Process-wide registry of shared values, each with the number of holders that use it. One
// instance per sharing class; the map exists only while it has entries. Main thread only.
//
// The wrapper form stores nuv::core::__RefCountWrapper<K, Impl>*, the plain form Impl*. Deleting
// what an entry held is the caller's part, once release() has answered true: by then the
// registry is consistent again, so that destructor may itself take or release keys here.
template <typename K, typename V>
class RefCountMap {
public:
    typedef std::pair<V, int> Entry;
    typedef nuv::utils::Map<K, Entry*> MapType;

    static MapType* __map;

    // A null host handle never reaches a registry; integral keys (artboard ids, container ids)
    // are all valid, 0 included.
    static bool isNullKey(K const& key)
    {
        if constexpr (std::is_pointer<K>::value)
            return key == nullptr;
        else
            return false;
    }

    // The entry registered under key, or null.
    static Entry* entry(K const& key)
    {
        Entry* e = nullptr;
        if (__map && __map->find(key, e))
            return e;
        return nullptr;
    }

    // Number of holders of key, 0 when it is not registered.
    static int count(K const& key)
    {
        Entry* e = entry(key);
        return e ? e->second : 0;
    }

    // One holder more for key; a key not yet registered is entered with value and count 1.
    // Answers the entry, which stays where it is until its key is erased.
    static Entry* retain(K const& key, V const& value)
    {
        if (!__map)
            __map = new MapType;
        Entry* e = nullptr;
        if (__map->find(key, e)) {
            ++e->second;
            return e;
        }
        // Entries are counted on every copy of a handle: keep them close together.
        e = new (RecordPool::allocate(sizeof(Entry))) Entry(value, 1);
        __map->insert(key, e);
        return e;
    }

    // One holder more of an entry the caller kept from retain(): no search.
    static void retain(Entry* e) { ++e->second; }

    // One holder fewer for key. When none is left, the entry is erased, an emptied map is
    // deleted, and true is answered with the registered value for the caller to delete.
    // A key that is not registered is ignored.
    static bool release(K const& key, V& value)
    {
        Entry* e = entry(key);
        if (!e || !release(e))
            return false;
        value = e->first;
        erase(key, e);
        return true;
    }

    // One holder fewer of an entry the caller kept from retain(): no search. True when none is
    // left; the caller then takes e->first and removes the entry with erase().
    static bool release(Entry* e) { return --e->second <= 0; }

    // Removes e, registered under key, and deletes it; an emptied map goes.
    static void erase(K const& key, Entry* e)
    {
        Entry* registered = nullptr;
        if (__map && __map->find(key, registered) && registered == e)
            __map->erase(key);
        e->~Entry();
        RecordPool::deallocate(e, sizeof(Entry));
        if (__map && __map->empty()) {
            __map->clear();
            delete __map;
            __map = nullptr;
        }
    }
};

template <typename K, typename V>
typename RefCountMap<K, V>::MapType* RefCountMap<K, V>::__map = nullptr;

}  // namespace plugin
}  // namespace nuv
