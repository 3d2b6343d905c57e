#pragma once
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"

namespace nuv {
namespace plugin {

// Base of an implementation that is interned under its host reference (dictionaries, arrays,
// entries, UIDs, fonts, the text classes): one object per reference, counted by the public
// objects that hold it. Impl derives from __Interned<Impl, Ref> and is constructible from Ref.
// The object keeps the registry entry it counts in: a copy of a public object counts there, and
// only a factory call by reference and the last release search the registry.
//
// The public class keeps an Impl* and maps its operations to:
//   constructor from a reference   p = Impl::acquire(ref)
//   constructor from an impl       p = Impl::acquire(impl.ref())
//   copy                           p = Impl::acquire(other.p)
//   operator= (after a self test)  Impl::reacquire(p, other.p)
//   destructor                     Impl::drop(p)
template <typename Impl, typename Ref>
class __Interned {
public:
    typedef RefCountMap<Ref, Impl*> Registry;

    virtual ~__Interned() {}

    Ref const& ref() const { return __ref; }

    // The registered implementation of ref, or a new one, with one hold more; null for a null
    // reference.
    static Impl* acquire(Ref const& ref)
    {
        if (Registry::isNullKey(ref))
            return nullptr;
        typename Registry::Entry* e = Registry::entry(ref);
        Impl* impl = (e && e->first) ? e->first : new Impl(ref);
        impl->acquire();
        return impl;
    }

    static Impl* acquire(Impl* impl)
    {
        if (impl)
            impl->acquire();
        return impl;
    }

    // One hold more on this object's reference; the first hold registers this object.
    void acquire() { __registration.retain(__ref, static_cast<Impl*>(this)); }

    // One hold fewer; the last deletes the registered implementation (possibly this object).
    void release()
    {
        Impl* gone = nullptr;
        if (__registration.release(__ref, gone))
            delete gone;
    }

    // Public-side helpers. reacquire holds the new one before letting go of the old, so that
    // both may be the same object.
    static void reacquire(Impl*& mine, Impl* theirs)
    {
        Impl* old = mine;
        mine = acquire(theirs);
        if (old)
            old->release();
    }
    static void drop(Impl*& mine)
    {
        Impl* old = mine;
        mine = nullptr;
        if (old)
            old->release();
    }

protected:
    explicit __Interned(Ref const& ref) : __ref(ref) {}

private:
    __Interned(__Interned const&);
    __Interned& operator=(__Interned const&);

    Ref __ref;
    typename Registry::Registration __registration;
};

}  // namespace plugin
}  // namespace nuv
