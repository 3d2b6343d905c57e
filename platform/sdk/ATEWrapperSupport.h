#pragma once
// Shared by the .cpp files of the text-engine wrappers only: the suite check, the error check and
// the counting members every wrapper has.
#include <utility>

#include "framework/suites/SuiteGlobals.h"
#include "platform/sdk/ATEText.h"

namespace ATE {

template <typename S>
inline S* __need(S* suite)
{
    if (!suite)
        Throw_ATE_Exception(kMissingSuite);
    return suite;
}

inline void __check(ATEErr error)
{
    if (error != kNoError)
        Throw_ATE_Exception(error);
}

}  // namespace ATE

// Adopting constructor, copy (one count more), assignment, destruction (one count less; a
// destructor never throws, so a missing suite or an error there is ignored).
#define ATE_DEFINE_COUNTED(Class, Ref, G)                                   \
    Class::Class(Ref ref) : _ref(ref) {}                                    \
    Class::Class(Class const& other) : _ref(nullptr)                        \
    {                                                                       \
        if (other._ref) {                                                   \
            __check(__need(G)->AddRef(other._ref));                         \
            _ref = other._ref;                                              \
        }                                                                   \
    }                                                                       \
    Class& Class::operator=(Class const& other)                             \
    {                                                                       \
        if (this != &other) {                                               \
            Class copy(other);                                              \
            std::swap(_ref, copy._ref);                                     \
        }                                                                   \
        return *this;                                                       \
    }                                                                       \
    Class::~Class()                                                         \
    {                                                                       \
        if (_ref && G)                                                      \
            G->Release(_ref);                                               \
    }

#define ATE_DEFINE_NULL_DEFAULT(Class) \
    Class::Class() : _ref(nullptr) {}

#define ATE_DEFINE_NEW_DEFAULT(Class, G) \
    Class::Class() : _ref(nullptr) { __check(__need(G)->Initialize(&_ref)); }

// A getter of one value: T out = init; check(Suite->Fn(ref, &out)); return out.
#define ATE_GET(Type, Init, G, Fn) \
    Type value = Init;             \
    __check(__need(G)->Fn(_ref, &value));

#define ATE_GET_REF(Class, RefType, G, Fn) \
    RefType out = nullptr;                 \
    __check(__need(G)->Fn(_ref, &out));    \
    return Class(out);
