#pragma once
#include <type_traits>
#include <utility>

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
    static void retain(K const& key, V const& value)
    {
        if (!__map)
            __map = new MapType;
        Entry* e = nullptr;
        if (__map->find(key, e)) {
            ++e->second;
            return;
        }
        __map->insert(key, new Entry(value, 1));
    }

    // One holder fewer for key. When none is left, the entry is erased, an emptied map is
    // deleted, and true is answered with the registered value for the caller to delete.
    // A key that is not registered is ignored.
    static bool release(K const& key, V& value)
    {
        Entry* e = entry(key);
        if (!e)
            return false;
        if (--e->second > 0)
            return false;
        value = e->first;
        __map->erase(key);
        delete e;
        if (__map->empty()) {
            __map->clear();
            delete __map;
            __map = nullptr;
        }
        return true;
    }
};

template <typename K, typename V>
typename RefCountMap<K, V>::MapType* RefCountMap<K, V>::__map = nullptr;

}  // namespace plugin
}  // namespace nuv
