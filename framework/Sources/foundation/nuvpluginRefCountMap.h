#pragma once
#include <map>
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
    // Entries taken off their keys (retire) while holders still use them, by value; null when
    // there are none.
    static std::map<V, Entry*>* __retired;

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

    // One holder more for key; a key not yet registered is entered with value and count 1. A
    // retired value counts one holder more where it is.
    static void retain(K const& key, V const& value)
    {
        if (Entry* r = retired(value)) {
            ++r->second;
            return;
        }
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
        return releaseEntry(key, e, value);
    }

    // The same for a holder of held: the entry under key when it holds held, else held's
    // retired entry.
    static bool releaseHeld(K const& key, V const& held, V& value)
    {
        Entry* e = entry(key);
        if (e && e->first == held)
            return releaseEntry(key, e, value);
        Entry* r = retired(held);
        if (!r || --r->second > 0)
            return false;
        value = r->first;
        __retired->erase(held);
        delete r;
        if (__retired->empty()) {
            delete __retired;
            __retired = nullptr;
        }
        return true;
    }

    // Takes the entry off its key: the key is free for a new entry, while the holders of the
    // old one keep it (and count in it) until the last lets go.
    static void retire(K const& key)
    {
        Entry* e = entry(key);
        if (!e)
            return;
        __map->erase(key);
        if (__map->empty()) {
            __map->clear();
            delete __map;
            __map = nullptr;
        }
        if (!__retired)
            __retired = new std::map<V, Entry*>;
        (*__retired)[e->first] = e;
    }

    static Entry* retired(V const& value)
    {
        if (!__retired)
            return nullptr;
        auto it = __retired->find(value);
        return it == __retired->end() ? nullptr : it->second;
    }

private:
    static bool releaseEntry(K const& key, Entry* e, V& value)
    {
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

template <typename K, typename V>
std::map<V, typename RefCountMap<K, V>::Entry*>* RefCountMap<K, V>::__retired = nullptr;

}  // namespace plugin
}  // namespace nuv
