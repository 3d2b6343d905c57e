/*
 * Defines, for the interned text-engine character features wrapper, a getter, a setter and a
 * clearer for each feature listed in NUV_CHAR_GETTERS. Each listing passes a kind letter that
 * picks one of the NUV_CFD_ macros. Plain, enumerated and rotation values are cast straight
 * through, fonts go through the Font registry, colours become host paints through the paint suite,
 * and dash arrays pass through the paint suite's dash record. Getters answer whether the feature
 * is assigned, and clearers hand the call to the host unchanged.
 */
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"

#include <algorithm>
#include <utility>

#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "platform/sdk/AIATEPaintSuite.h"

namespace nuv {
namespace plugin {

TextCharFeatures::TextCharFeatures(ATE::CharFeaturesRef const& ref) : __TextInterned<TextCharFeatures, ATE::CharFeaturesRef, ATE::ICharFeatures, ATE::CharFeaturesSuite>(ref) {}

// The colour and dash conversions read the paint suite pointer without loading it and give up when
// it is null, so this load is what lets them work.
void TextCharFeatures::__acquireExtraSuite() { acquireSuite<AIATEPaintSuite>(); }

TextCharFeatures* TextCharFeatures::duplicate() const
{
    // Clone gives a separate host reference; a null clone answers null rather than a wrapper of
    // nothing.
    ATE::ICharFeatures copy = __wrapper.Clone();
    return copy.IsNull() ? nullptr : acquire(copy.GetRef());
}

namespace {

// A colour of the paint, through "AIATE Paint Suite"; false when the suite is missing or cannot.
bool colorOf(ATE::IApplicationPaint const& paint, ArtColor& out)
{
    AIATEPaintSuite* suite = __nuvplugin_sAIATEPaint;
    if (paint.IsNull() || !suite)
        return false;
    // Zeroed so nothing of a failed call is read; on failure out is left as it was.
    AIColor color = AIColor();
    if (suite->GetAIColor(paint.GetRef(), &color) != 0)
        return false;
    out = ArtColor(color);
    return true;
}

// A new paint of the colour; null when the suite is missing or cannot.
ATE::IApplicationPaint paintOf(ArtColor const& color)
{
    AIATEPaintSuite* suite = __nuvplugin_sAIATEPaint;
    ATE::ApplicationPaintRef ref = nullptr;
    if (!suite)
        return ATE::IApplicationPaint(nullptr);
    AIColor host = color.toAIColor();
    AIErr error = suite->GetApplicationPaint(&host, &ref);
    // The ref is wrapped before the error check, so whatever the host handed back is held by a
    // wrapper on both paths.
    ATE::IApplicationPaint paint(ref);
    return error == 0 ? paint : ATE::IApplicationPaint(nullptr);
}

}  // namespace

// Only the kind, the getter name, the host name stem and the interface type are used, and the
// other three arguments are ignored; K is pasted to pick NUV_CFD_P, _E, _R, _F, _C, _D or _L.
#define NUV_CFD(K, l, U, P, I, th, tp) NUV_CFD_##K(l, U, I)
// Plain, enumerated and the rotation: the host's value whether assigned or not.
#define NUV_CFD_P(l, U, I)                                                        \
    bool TextCharFeatures::l(I& value) const                                      \
    {                                                                             \
        bool assigned = false;                                                    \
        value = static_cast<I>(__wrapper.Get##U(&assigned));                      \
        return assigned;                                                          \
    }                                                                             \
    void TextCharFeatures::set##U(I value)                                        \
    {                                                                             \
        typedef decltype(__wrapper.Get##U(nullptr)) Host;                         \
        __wrapper.Set##U(static_cast<Host>(value));                               \
    }                                                                             \
    void TextCharFeatures::clear##U() { __wrapper.Clear##U(); }
// Enumerated and rotation features share the plain form: the getter writes value even when the
// feature is unassigned, and the setter casts to the type the host getter returns, found with
// decltype on an unevaluated call.
#define NUV_CFD_E(l, U, I) NUV_CFD_P(l, U, I)
#define NUV_CFD_R(l, U, I) NUV_CFD_P(l, U, I)
// The getter hands out a Font with one hold for the caller, or answers false with value untouched
// when the feature is unassigned, null or without a reference. The setter takes a host reference
// with one count, which the IFont takes over. A null font, or one with no reference, changes
// nothing rather than clearing.
#define NUV_CFD_F(l, U, I)                                                        \
    bool TextCharFeatures::l(I& value) const                                      \
    {                                                                             \
        bool assigned = false;                                                    \
        ATE::IFont font = __wrapper.Get##U(&assigned);                            \
        if (!assigned || font.IsNull() || !font.GetRef())                         \
            return false;                                                         \
        value = Font::acquire(font.GetRef());                                     \
        return true;                                                              \
    }                                                                             \
    void TextCharFeatures::set##U(I value)                                        \
    {                                                                             \
        ATE::FontRef ref = value ? value->fontRef() : nullptr;                    \
        if (!ref)                                                                 \
            return;                                                               \
        ATE::IFont font(ref);                                                     \
        __wrapper.Set##U(font);                                                   \
    }                                                                             \
    void TextCharFeatures::clear##U() { __wrapper.Clear##U(); }
// The && skips colorOf when the feature is unassigned, so value keeps its old contents; a setter
// whose colour cannot become a paint leaves the feature as it was.
#define NUV_CFD_C(l, U, I)                                                        \
    bool TextCharFeatures::l(I& value) const                                      \
    {                                                                             \
        bool assigned = false;                                                    \
        ATE::IApplicationPaint paint = __wrapper.Get##U(&assigned);               \
        return assigned && colorOf(paint, value);                                 \
    }                                                                             \
    void TextCharFeatures::set##U(I const& value)                                 \
    {                                                                             \
        ATE::IApplicationPaint paint = paintOf(value);                            \
        if (!paint.IsNull())                                                      \
            __wrapper.Set##U(paint);                                              \
    }                                                                             \
    void TextCharFeatures::clear##U() { __wrapper.Clear##U(); }
// The getter replaces value's contents with the host's items only when the feature is assigned.
// The setter narrows each value to float and caps the count at six: eight values give count 6 and
// copy items 0 to 5, while an empty vector hands the host a record of count 0. A missing suite or
// a host error leaves the feature unchanged.
#define NUV_CFD_D(l, U, I)                                                        \
    bool TextCharFeatures::l(I& value) const                                      \
    {                                                                             \
        bool assigned = false;                                                    \
        ATE::IArrayReal array = __wrapper.Get##U(&assigned);                      \
        if (!assigned || array.IsNull())                                          \
            return false;                                                         \
        value.clear();                                                            \
        ASInt32 n = array.GetSize();                                              \
        for (ASInt32 i = 0; i < n; ++i)                                           \
            value.push_back(array.Item(i));                                       \
        return true;                                                              \
    }                                                                             \
    void TextCharFeatures::set##U(I const& value)                                 \
    {                                                                             \
        AIATEPaintSuite* suite = __nuvplugin_sAIATEPaint;                         \
        if (!suite)                                                               \
            return;                                                               \
        /* The host's record holds six values; the rest are dropped. */           \
        AITextDashRecord record;                                                  \
        record.count = (ASInt16)std::min<size_t>(value.size(), 6);                \
        record.reserved = 0;                                                      \
        for (int i = 0; i < record.count; ++i)                                    \
            record.values[i] = (float)value[(size_t)i];                           \
        ATE::ArrayRealRef ref = nullptr;                                          \
        AIErr error = suite->GetArrayRealFromDash(&record, &ref);                 \
        ATE::IArrayReal array(ref);                                               \
        if (error == 0 && !array.IsNull())                                        \
            __wrapper.Set##U(array);                                              \
    }                                                                             \
    void TextCharFeatures::clear##U() { __wrapper.Clear##U(); }
// Features of this kind get no methods here.
#define NUV_CFD_L(l, U, I)

// Expands once per listed feature, defining that feature's three methods through its kind macro.
NUV_CHAR_GETTERS(NUV_CFD)

}  // namespace plugin
}  // namespace nuv
