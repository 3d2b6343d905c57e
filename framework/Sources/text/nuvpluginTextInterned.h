#pragma once
// The one pattern behind every text-engine class: an implementation object per host reference,
// interned in a registry and counted by its holders, holding one host count of its own for as
// long as it lives. A class derives as
//     class TextStory : public __TextInterned<TextStory, ATE::StoryRef, ATE::IStory, ATE::StorySuite>
// makes the base a friend (it calls the private constructor), and may declare
//     static void __acquireExtraSuite();   // a host suite the class needs besides the text engine's
// (the operations that use that suite check it themselves).
//
// What the framework adds to the description of the pattern:
// - a factory answers null when its class's suite (the one that counts its references) is still
//   missing after the suite step, so no operation ever calls through a null suite global;
// - __makeDefault() is what a public default constructor calls: it runs the suite step first,
//   then makes the host SDK wrapper by its default constructor (a new host object for the kinds
//   that make one, null for the others) and interns it; with the suite missing it answers null.
// Host errors (ATE::Exception) pass through unchanged.
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {

template <typename Impl, typename Ref, typename Wrapper, typename Suite>
class __TextInterned {
public:
    typedef RefCountMap<Ref, Impl*> Registry;

    // The factory: the registered object for ref, or a new one, with one use for the caller;
    // null for a null reference or when the class's suite cannot be had.
    static Impl* acquire(Ref const& ref)
    {
        if (!ref)
            return nullptr;
        if (!__suiteStep())
            return nullptr;
        typename Registry::Entry* e = Registry::entry(ref);
        if (e && e->first) {
            e->first->acquire();
            return e->first;
        }
        Impl* impl = new Impl(ref);
        impl->acquire();
        return impl;
    }

    // Null-safe: one use more of impl.
    static Impl* acquire(Impl* impl)
    {
        if (impl)
            impl->acquire();
        return impl;
    }

    static Impl* __makeDefault()
    {
        if (!__suiteStep())
            return nullptr;
        Wrapper fresh;
        return acquire(fresh.GetRef());
    }

    // One use more, registering the object when its reference has none.
    void acquire() { __registration.retain(__wrapper.GetRef(), static_cast<Impl*>(this)); }

    // One use less; the last deletes the object (and an emptied registry).
    void release()
    {
        Impl* gone = nullptr;
        if (__registration.release(__wrapper.GetRef(), gone) && gone)
            delete gone;
    }

    Ref ref() const { return __wrapper.GetRef(); }
    // A copy of the host SDK wrapper: one host count of its own.
    Wrapper wrapper() const { return __wrapper; }

    // No extra host suite unless the class says so.
    static void __acquireExtraSuite() {}

protected:
    // Adds the object's own host count (entry 0 of its suite), then holds the reference.
    explicit __TextInterned(Ref const& ref) : __wrapper(static_cast<Ref>(nullptr))
    {
        Suite* suite = __SuiteInfo<Suite>::global();
        if (!suite)
            ATE::Throw_ATE_Exception(ATE::kMissingSuite);
        if (ATE::ATEErr e = suite->AddRef(ref))
            ATE::Throw_ATE_Exception(e);
        __wrapper = Wrapper(ref);
    }
    ~__TextInterned() {}

    Wrapper __wrapper;

private:
    __TextInterned(__TextInterned const&);
    __TextInterned& operator=(__TextInterned const&);

    // The registry entry this object counts in, kept from its first use: copies of public
    // objects count there without a search.
    typename Registry::Registration __registration;

    // The extra suite, then the text engine's; true when the class's own suite is held.
    static bool __suiteStep()
    {
        Impl::__acquireExtraSuite();
        __acquireATESuites();
        return __SuiteInfo<Suite>::global() != nullptr;
    }
};

}  // namespace plugin
}  // namespace nuv
