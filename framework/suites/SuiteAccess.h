#pragma once
// The acquisition step: every user of a suite calls acquireSuite<S>() and then calls through the
// pointer it answers, which is null when the suite cannot be had. Names and versions come from the
// suite list, so no caller spells them out.
#include <string>

#include "framework/suites/SuiteGlobals.h"
#include "framework/suites/nuvpluginSuite.h"

namespace nuv {
namespace plugin {

// Host name, version and pointer global of each suite type of the list.
template <typename S>
struct __SuiteInfo;

#define NUV_SUITE_INFO(T, G, NAME, VERSION)                 \
    template <>                                             \
    struct __SuiteInfo<T> {                                 \
        static const char* name() { return NAME; }          \
        static constexpr int version = VERSION;             \
        static T*& global() { return __nuvplugin_s##G; }    \
    };
#define NUV_HOST_SUITE_INFO(G, NAME, VERSION) NUV_SUITE_INFO(G##Suite, G, NAME, VERSION)
#define NUV_ATE_SUITE_INFO(G, NAME, VERSION) NUV_SUITE_INFO(ATE::G##Suite, G, NAME, VERSION)
NUV_HOST_SUITES(NUV_HOST_SUITE_INFO)
NUV_ATE_SUITES(NUV_ATE_SUITE_INFO)
#undef NUV_HOST_SUITE_INFO
#undef NUV_ATE_SUITE_INFO
#undef NUV_SUITE_INFO

// Runs only while the global is null: a holder that could not get its suite is undone and deleted,
// so the next use asks the host again.
template <typename S>
__attribute__((noinline)) S* __acquireSuiteSlow()
{
    S*& global = __SuiteInfo<S>::global();
    Suite* holder = new __Suite<S>(std::string(__SuiteInfo<S>::name()), __SuiteInfo<S>::version, &global);
    if (!holder->acquire())
        delete holder;
    return global;
}

// The suite's table, acquiring it on first use; null when the host has no basic suite yet or
// refuses the suite.
template <typename S>
inline S* acquireSuite()
{
    S* suite = __SuiteInfo<S>::global();
    return suite ? suite : __acquireSuiteSlow<S>();
}

// Whether every text-engine suite was held at the last acquisition of them all, and
// Suite::__givenBack then.
extern bool __ateSuitesAllHeld;
extern unsigned long __ateSuitesHeldAt;
void __acquireATESuitesInOrder();

// Acquires every text-engine suite, in the order the list gives them. Every factory of a text
// class runs this: once all are held, it only looks whether a suite was given back since.
inline void __acquireATESuites()
{
    if (!__ateSuitesAllHeld || __ateSuitesHeldAt != Suite::__givenBack)
        __acquireATESuitesInOrder();
}

}  // namespace plugin
}  // namespace nuv
