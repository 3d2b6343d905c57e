#pragma once
#include <vector>

#include "framework/Sources/foundation/nuvpluginRecordPool.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/core/foundation/RefCountWrapper.h"

namespace nuv {
namespace core {

// Base of the private record of a shared handle (__IntArtData, __IntTimerData...): one pointer
// to the registry wrapper, null for an empty object. A public class derives its record from it,
// and its constructors, operator= and destructor become one call each:
//   adopting constructor  data->adopt(impl, &nuv::plugin::X::handle)
//   copy                  data->share(*other.data)
//   operator=             data->assign(*other.data)
//   destructor            delete data (the record releases its hold)
template <typename K, typename Impl>
class __IntSharedData {
public:
    typedef K KeyType;
    typedef Impl ImplType;
    typedef __RefCountWrapper<K, Impl> Wrapper;
    typedef nuv::plugin::RefCountMap<K, Wrapper*> Registry;

    __IntSharedData() : wrapper(nullptr), entry(nullptr) {}
    virtual ~__IntSharedData() { release(); }

    // A record is made and freed with every copy of a handle: keep that off the general heap.
    static void* operator new(std::size_t size) { return nuv::plugin::RecordPool::allocate(size); }
    static void operator delete(void* p, std::size_t size) { nuv::plugin::RecordPool::deallocate(p, size); }

    // The shared implementation, null at the first missing link.
    Impl* impl() const { return wrapper ? wrapper->impl : nullptr; }
    bool isEmpty() const { return impl() == nullptr; }

    // Takes impl for the host object under key. A null impl or a null host handle leaves the
    // record empty and impl with its caller. When the host object already has an implementation,
    // impl is deleted and the caller's pointer is turned to the registered one; so a host object
    // never has more than one implementation.
    bool adoptAs(K const& key, Impl*& impl)
    {
        if (!impl || Registry::isNullKey(key)) {
            release();
            return false;
        }
        typename Registry::Entry* e = Registry::entry(key);
        if (e && e->first) {
            Wrapper* w = e->first;
            if (!w->impl) {
                // Destroyed while copies were still held: impl is now the live one for that
                // handle. Deleting it would hand the caller back a null pointer.
                w->impl = impl;
            } else if (w->impl != impl) {
                delete impl;
                impl = w->impl;
            }
            hold(w, e);
        } else {
            hold(new Wrapper(key, impl), nullptr);
        }
        return true;
    }

    // The same, with the key read from impl by keyOf (a member function such as
    // &nuv::plugin::Pattern::patternHandle), and only when impl is not null.
    template <typename KeyOf>
    bool adopt(Impl*& impl, KeyOf keyOf)
    {
        if (!impl) {
            release();
            return false;
        }
        K key = (impl->*keyOf)();
        return adoptAs(key, impl);
    }

    // Holds w as well, found by its key. A key that has gone from the registry is entered again.
    void share(Wrapper* w) { hold(w, nullptr); }
    // A join by host handle: holds the wrapper of the entry the caller has just looked up,
    // counting there (one search in all, the caller's).
    void join(typename Registry::Entry* e) { hold(e ? e->first : nullptr, e && e->first ? e : nullptr); }
    // Copy construction: counted in other's entry without a search.
    void share(__IntSharedData const& other) { hold(other.wrapper, other.wrapper ? other.entry : nullptr); }

    // Assignment: self-assignment changes nothing; otherwise lets go and shares other's wrapper.
    void assign(__IntSharedData const& other)
    {
        if (&other == this)
            return;
        release();
        share(other);
    }

    // Lets go of the wrapper. The last holder deletes the implementation and the wrapper, and an
    // emptied registry goes with them.
    void release()
    {
        Wrapper* w = wrapper;
        wrapper = nullptr;
        if (!w)
            return;
        typename Registry::Entry* e = entry;
        entry = nullptr;
        if (!e || !Registry::release(e))
            return;
        Wrapper* registered = e->first;
        Registry::erase(w->key, e);
        if (registered) {
            Impl* gone = registered->impl;
            registered->impl = nullptr;
            delete registered;
            delete gone;
        }
    }

    // Equality of two handles by their shared implementation: two empty records are equal, an
    // empty one equals no other. A null record counts as empty.
    static bool sameImpl(__IntSharedData const* a, __IntSharedData const* b)
    {
        Wrapper* wa = a ? a->wrapper : nullptr;
        Wrapper* wb = b ? b->wrapper : nullptr;
        if (!wa || !wb)
            return !wa && !wb;
        return wa->impl == wb->impl;
    }

    // Equality level by level down to a host handle the implementation holds (field): records,
    // wrappers, implementations and handles missing at the same level are equal; otherwise the
    // handles are compared.
    template <typename H>
    static bool sameHandle(__IntSharedData const* a, __IntSharedData const* b, H Impl::*field)
    {
        if (!a || !b)
            return !a && !b;
        Wrapper* wa = a->wrapper;
        Wrapper* wb = b->wrapper;
        if (!wa || !wb)
            return !wa && !wb;
        if (!wa->impl || !wb->impl)
            return !wa->impl && !wb->impl;
        H ha = wa->impl->*field;
        H hb = wb->impl->*field;
        if (!ha || !hb)
            return !ha && !hb;
        return ha == hb;
    }

    // The wrappers of every registered entry that still has an implementation (for a shut-down
    // that empties them all).
    static std::vector<Wrapper*> liveWrappers()
    {
        std::vector<Wrapper*> live;
        if (Registry::__map)
            for (auto const& e : *Registry::__map)
                if (e.second && e.second->first && e.second->first->impl)
                    live.push_back(e.second->first);
        return live;
    }

    // Holders of the entry this record counts in (copies, and any hold of the registry's own);
    // 0 for an empty record. No search.
    int holders() const { return entry ? entry->second : 0; }
    // The registry entry this record counts in, null for an empty record.
    typename Registry::Entry* heldEntry() const { return entry; }

    Wrapper* wrapper;

private:
    // The registry entry this record is counted in, kept from the first look-up of its key: a
    // copy takes it along, so that copies and releases change the count without a search. The
    // entry outlives every record counted in it, also when it is retired from its key.
    typename Registry::Entry* entry;

    // Takes the new hold before letting go of the old one, so that re-holding the wrapper this
    // record already has can never drop its count to zero on the way.
    void hold(Wrapper* w, typename Registry::Entry* known)
    {
        typename Registry::Entry* e = nullptr;
        if (known) {
            Registry::retain(known);
            e = known;
        } else if (w) {
            e = Registry::retain(w->key, w);
        }
        release();
        wrapper = w;
        entry = e;
    }

    __IntSharedData(__IntSharedData const&);
    __IntSharedData& operator=(__IntSharedData const&);
};

}  // namespace core
}  // namespace nuv
