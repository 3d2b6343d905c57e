#pragma once
#include <map>
#include <new>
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
//
// An entry stays at its address from retain() to its last release, retired or not, so a holder
// may keep it and count there without searching the map.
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
    // retired value counts one holder more where it is. Answers the entry counted in.
    static Entry* retain(K const& key, V const& value)
    {
        if (Entry* r = retired(value)) {
            ++r->second;
            return r;
        }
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

    // The same for a holder of held: the entry under key when it holds held, else held's
    // retired entry.
    static bool releaseHeld(K const& key, V const& held, V& value)
    {
        Entry* e = entry(key);
        if (!e || e->first != held)
            e = retired(held);
        if (!e || !release(e))
            return false;
        value = e->first;
        erase(key, e);
        return true;
    }

    // One holder fewer of an entry the caller kept from retain(): no search. True when none is
    // left; the caller then takes e->first and removes the entry with erase().
    static bool release(Entry* e) { return --e->second <= 0; }

    // Removes e, registered under key or retired, and deletes it; an emptied map goes.
    static void erase(K const& key, Entry* e)
    {
        Entry* registered = nullptr;
        if (__map && __map->find(key, registered) && registered == e) {
            __map->erase(key);
            if (__map->empty()) {
                __map->clear();
                delete __map;
                __map = nullptr;
            }
        } else if (__retired) {
            auto it = __retired->find(e->first);
            if (it != __retired->end() && it->second == e) {
                __retired->erase(it);
                if (__retired->empty()) {
                    delete __retired;
                    __retired = nullptr;
                }
            }
        }
        e->~Entry();
        RecordPool::deallocate(e, sizeof(Entry));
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

    // The host object of from now answers to the key to (the framework learnt that it moved): its
    // entry follows it, and from is free for a new entry. An entry still under to stands for an
    // object that is gone (the host gave its value to this one): it is retired, so that one entry
    // answers for the live object. A null to only retires. Answers whether the entry now sits
    // under to.
    static bool rekey(K const& from, K const& to)
    {
        Entry* e = entry(from);
        if (!e)
            return false;
        if (isNullKey(to)) {
            retire(from);
            return false;
        }
        if (from == to)
            return true;
        retire(to);
        __map->erase(from);
        __map->insert(to, e);
        return true;
    }

    static Entry* retired(V const& value)
    {
        if (!__retired)
            return nullptr;
        auto it = __retired->find(value);
        return it == __retired->end() ? nullptr : it->second;
    }

    // What a registered object keeps of its own registration (the interned implementations,
    // one per host reference): the entry it counts in. The first hold finds or makes the entry,
    // later holds and releases count there without a search; the last release erases it.
    class Registration {
    public:
        Registration() : __entry(nullptr) {}

        // One holder more of value under key.
        void retain(K const& key, V const& value)
        {
            if (__entry) {
                ++__entry->second;
                return;
            }
            Entry* e = RefCountMap::retain(key, value);
            // Counted in another object's entry: nothing of this object's own to keep.
            if (e->first == value)
                __entry = e;
        }

        // One holder fewer. When none is left the entry goes, and true is answered with the
        // registered value for the caller to delete.
        bool release(K const& key, V& value)
        {
            Entry* e = __entry;
            if (!e)
                return RefCountMap::release(key, value);
            if (!RefCountMap::release(e))
                return false;
            __entry = nullptr;
            value = e->first;
            erase(key, e);
            return true;
        }

        // Holders of the entry this object counts in; 0 before its first hold.
        int count() const { return __entry ? __entry->second : 0; }

    private:
        Registration(Registration const&);
        Registration& operator=(Registration const&);

        Entry* __entry;
    };
};

template <typename K, typename V>
typename RefCountMap<K, V>::MapType* RefCountMap<K, V>::__map = nullptr;

template <typename K, typename V>
std::map<V, typename RefCountMap<K, V>::Entry*>* RefCountMap<K, V>::__retired = nullptr;

}  // namespace plugin
}  // namespace nuv
