#include "framework/Sources/text/nuvpluginTextParaFeatures.h"

#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextTabStopSet.h"

namespace nuv {
namespace plugin {

TextParaFeatures::TextParaFeatures(ATE::ParaFeaturesRef const& ref) : __TextInterned<TextParaFeatures, ATE::ParaFeaturesRef, ATE::IParaFeatures, ATE::ParaFeaturesSuite>(ref) {}

TextParaFeatures* TextParaFeatures::duplicate() const
{
    ATE::IParaFeatures copy = __wrapper.Clone();
    return copy.IsNull() ? nullptr : acquire(copy.GetRef());
}

#define NUV_PFD(K, l, U, P, I, th, tp) NUV_PFD_##K(l, U, I)
// Plain and enumerated: the host's value whether assigned or not.
#define NUV_PFD_P(l, U, I)                                                        \
    bool TextParaFeatures::l(I& value) const                                      \
    {                                                                             \
        bool assigned = false;                                                    \
        value = static_cast<I>(__wrapper.Get##U(&assigned));                      \
        return assigned;                                                          \
    }                                                                             \
    void TextParaFeatures::set##U(I value)                                        \
    {                                                                             \
        typedef decltype(__wrapper.Get##U(nullptr)) Host;                         \
        __wrapper.Set##U(static_cast<Host>(value));                               \
    }
#define NUV_PFD_E(l, U, I) NUV_PFD_P(l, U, I)
// Objects: the interned object for the host's, one use for the caller.
#define NUV_PFD_OBJECT(l, U, I, Impl, wrap)                                       \
    bool TextParaFeatures::l(I& value) const                                      \
    {                                                                             \
        bool assigned = false;                                                    \
        auto held = __wrapper.Get##U(&assigned);                                  \
        if (!assigned || held.IsNull())                                           \
            return false;                                                         \
        value = Impl::acquire(held.GetRef());                                     \
        return value != nullptr;                                                  \
    }                                                                             \
    void TextParaFeatures::set##U(I value)                                        \
    {                                                                             \
        if (value)                                                                \
            __wrapper.Set##U(value->wrap());                                      \
    }
#define NUV_PFD_T(l, U, I) NUV_PFD_OBJECT(l, U, I, TextTabStopSet, iTabStops)
#define NUV_PFD_H(l, U, I) NUV_PFD_OBJECT(l, U, I, TextCharFeatures, iCharFeatures)
#define NUV_PFD_CLEAR(U) \
    void TextParaFeatures::clear##U() { __wrapper.Clear##U(); }

NUV_PARA_ATTRIBUTES(NUV_PFD)
NUV_PARA_CLEARS(NUV_PFD_CLEAR)

}  // namespace plugin
}  // namespace nuv
