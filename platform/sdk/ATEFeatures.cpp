// The features, inspectors, styles, style collections, paints, arrays and style iterators of the
// text engine, generated from the attribute lists.
#include "platform/sdk/ATEWrapperSupport.h"

namespace ATE {

// Features --------------------------------------------------------------------------------------

#define ATE_DEF_V(Class, G, N, T, S)                               \
    T Class::Get##N(bool* assigned) const                          \
    {                                                              \
        ATEBool8 is = 0;                                           \
        S value = S();                                             \
        __check(__need(G)->Get##N(_ref, &is, &value));             \
        if (assigned)                                              \
            *assigned = is != 0;                                   \
        return static_cast<T>(value);                              \
    }                                                              \
    void Class::Set##N(T value) { __check(__need(G)->Set##N(_ref, static_cast<S>(value))); }
// Reference getter. value starts as nullptr, so if the suite writes nothing, the result is W built
// from nullptr. As in the value form, is starts at 0, so a non-null assigned reads false unless
// the suite sets it, and a null assigned is simply not written. The setter hands over
// value.GetRef(), so the caller's wrapper keeps its own reference.
#define ATE_DEF_R(Class, G, N, W, R)                               \
    W Class::Get##N(bool* assigned) const                          \
    {                                                              \
        ATEBool8 is = 0;                                           \
        R value = nullptr;                                         \
        __check(__need(G)->Get##N(_ref, &is, &value));             \
        if (assigned)                                              \
            *assigned = is != 0;                                   \
        return W(value);                                           \
    }                                                              \
    void Class::Set##N(W const& value) { __check(__need(G)->Set##N(_ref, value.GetRef())); }
// Forwards only _ref. With the group adapters below, this single body also serves group clears,
// such as ClearLetterSpacing calling the suite's ClearLetterSpacing.
#define ATE_DEF_CLEAR(Class, G, N) \
    void Class::Clear##N() { __check(__need(G)->Clear##N(_ref)); }

// Every character value attribute gets Get, Set and Clear, matching the three declarations of
// ATE_WF_V. For example, FontSize defines ICharFeatures::GetFontSize(bool*), SetFontSize(ASReal)
// and ClearFontSize(), all going through __nuvplugin_sCharFeatures. A bool attribute converts with
// static_cast between bool and ATEBool8 in each direction.
#define CF_V(N, T, S) ATE_DEF_V(ICharFeatures, __nuvplugin_sCharFeatures, N, T, S) \
    ATE_DEF_CLEAR(ICharFeatures, __nuvplugin_sCharFeatures, N)
// Reference attributes follow the same pattern with the wrapper. For example, FillColor defines
// IApplicationPaint GetFillColor(bool*), SetFillColor(IApplicationPaint const&) and
// ClearFillColor().
#define CF_R(N, W, R) ATE_DEF_R(ICharFeatures, __nuvplugin_sCharFeatures, N, W, R) \
    ATE_DEF_CLEAR(ICharFeatures, __nuvplugin_sCharFeatures, N)
// A single expansion defines every character member. Unlike the suite struct, the list order here
// has no effect on layout; only the set of names must match ATE_CHAR_FEATURES_MEMBERS.
ATE_CHAR_ATTRIBUTES(CF_V, CF_R)
ICharFeatures ICharFeatures::Clone() const { ATE_GET_REF(ICharFeatures, CharFeaturesRef, __nuvplugin_sCharFeatures, Clone) }

// Paragraph getters and setters carry no clear, matching ATE_WP_V. A clear added here would also
// define a method that ATE_WP_V never declares.
#define PF_V(N, T, S) ATE_DEF_V(IParaFeatures, __nuvplugin_sParaFeatures, N, T, S)
// Paragraph references, for example DefaultCharFeatures returning an ICharFeatures built from a
// CharFeaturesRef.
#define PF_R(N, W, R) ATE_DEF_R(IParaFeatures, __nuvplugin_sParaFeatures, N, W, R)
// One Clear per single name in ATE_PARA_CLEARS. DefaultTabWidth is absent from that list, so
// IParaFeatures has no ClearDefaultTabWidth.
#define PF_C(N) ATE_DEF_CLEAR(IParaFeatures, __nuvplugin_sParaFeatures, N)
// Group clears ignore A, B and C and call the suite entry named after the group. For example,
// ClearWordSpacing() calls ClearWordSpacing(_ref) once, not three separate clears.
#define PF_G(N, A, B, C) ATE_DEF_CLEAR(IParaFeatures, __nuvplugin_sParaFeatures, N)
// The attribute list and the clear list expand separately. Together they define every method that
// ATE_PARA_FEATURES_MEMBERS declares.
ATE_PARA_ATTRIBUTES(PF_V, PF_R)
ATE_PARA_CLEARS(PF_C, PF_G)
IParaFeatures IParaFeatures::Clone() const { ATE_GET_REF(IParaFeatures, ParaFeaturesRef, __nuvplugin_sParaFeatures, Clone) }

// Inspectors ------------------------------------------------------------------------------------

#define CI_L(N, A) \
    I##A ICharInspector::Get##N() const { ATE_GET_REF(I##A, A##Ref, __nuvplugin_sCharInspector, Get##N) }
// Both the wrapper and the reference type are pasted from the array short name. For example,
// L(Justification, ArrayParagraphJustification) defines IArrayParagraphJustification
// IParaInspector::GetJustification() const, which asks __nuvplugin_sParaInspector for an
// ArrayParagraphJustificationRef. Per the suite notes, each call yields a new array carrying one
// count for the caller.
#define PI_L(N, A) \
    I##A IParaInspector::Get##N() const { ATE_GET_REF(I##A, A##Ref, __nuvplugin_sParaInspector, Get##N) }
// Each list name needs the matching array wrapper from the ATE_ARRAYS expansion below. For
// example, Font uses IArrayFontRef, defined through ARR_O, and LineDashArray uses IArrayArrayReal,
// whose Item yields an IArrayReal.
ATE_CHAR_INSPECTOR_LISTS(CI_L)
ATE_PARA_INSPECTOR_LISTS(PI_L)

// Paints and arrays -----------------------------------------------------------------------------

ATE_DEFINE_COUNTED(IApplicationPaint, ApplicationPaintRef, __nuvplugin_sApplicationPaint)
ATE_DEFINE_NULL_DEFAULT(IApplicationPaint)

#define ATE_DEF_ARRAY(Short)                              \
    ATE_DEFINE_COUNTED(I##Short, Short##Ref, __nuvplugin_s##Short) \
    ATE_DEFINE_NULL_DEFAULT(I##Short)                     \
    ASInt32 I##Short::GetSize() const                     \
    {                                                     \
        ATE_GET(ASInt32, 0, __nuvplugin_s##Short, GetSize) \
        return value;                                     \
    }
#define ARR_A(Short, T, S)                                                 \
    ATE_DEF_ARRAY(Short)                                                   \
    T I##Short::Item(ASInt32 index) const                                  \
    {                                                                      \
        S item = S();                                                      \
        __check(__need(__nuvplugin_s##Short)->Item(_ref, index, &item));   \
        return static_cast<T>(item);                                       \
    }
#define ARR_O(Short, W, R)                                                 \
    ATE_DEF_ARRAY(Short)                                                   \
    W I##Short::Item(ASInt32 index) const                                  \
    {                                                                      \
        R item = nullptr;                                                  \
        __check(__need(__nuvplugin_s##Short)->Item(_ref, index, &item));   \
        return W(item);                                                    \
    }
ATE_ARRAYS(ARR_A, ARR_O)

// Styles and their collections ------------------------------------------------------------------

#define ATE_DEF_STYLE(Kind)                                                                     \
    ASInt32 I##Kind##Style::GetName(ASUnicode* name, ASInt32 limit) const                       \
    {                                                                                           \
        ASInt32 written = 0;                                                                    \
        __check(__need(__nuvplugin_s##Kind##Style)->GetName(_ref, name, limit, &written));      \
        return written;                                                                         \
    }                                                                                           \
    bool I##Kind##Style::SetName(const ASUnicode* name)                                         \
    {                                                                                           \
        ATEBool8 done = 0;                                                                      \
        __check(__need(__nuvplugin_s##Kind##Style)->SetName(_ref, name, &done));                \
        return done != 0;                                                                       \
    }                                                                                           \
    bool I##Kind##Style::HasParent() const                                                      \
    {                                                                                           \
        ATE_GET(ATEBool8, 0, __nuvplugin_s##Kind##Style, HasParent)                             \
        return value != 0;                                                                      \
    }                                                                                           \
    I##Kind##Style I##Kind##Style::GetParent() const                                            \
    {                                                                                           \
        ATE_GET_REF(I##Kind##Style, Kind##StyleRef, __nuvplugin_s##Kind##Style, GetParent)      \
    }                                                                                           \
    bool I##Kind##Style::SetParent(I##Kind##Style const& parent)                                \
    {                                                                                           \
        ATEBool8 done = 0;                                                                      \
        __check(__need(__nuvplugin_s##Kind##Style)->SetParent(_ref, parent.GetRef(), &done));   \
        return done != 0;                                                                       \
    }                                                                                           \
    I##Kind##Features I##Kind##Style::GetFeatures() const                                       \
    {                                                                                           \
        ATE_GET_REF(I##Kind##Features, Kind##FeaturesRef, __nuvplugin_s##Kind##Style, GetFeatures) \
    }                                                                                           \
    void I##Kind##Style::SetFeatures(I##Kind##Features const& features)                         \
    {                                                                                           \
        __check(__need(__nuvplugin_s##Kind##Style)->SetFeatures(_ref, features.GetRef()));      \
    }                                                                                           \
    void I##Kind##Style::ReplaceOrAddFeatures(I##Kind##Features const& features)                \
    {                                                                                           \
        __check(__need(__nuvplugin_s##Kind##Style)->ReplaceOrAddFeatures(_ref, features.GetRef())); \
    }                                                                                           \
    ASInt32 I##Kind##Styles::GetSize() const                                                    \
    {                                                                                           \
        ATE_GET(ASInt32, 0, __nuvplugin_s##Kind##Styles, GetSize)                               \
        return value;                                                                           \
    }                                                                                           \
    void I##Kind##Styles::ShowAllStyles() const { __check(__need(__nuvplugin_s##Kind##Styles)->ShowAllStyles(_ref)); } \
    void I##Kind##Styles::ShowOnlyUnreferencedStyles() const                                    \
    {                                                                                           \
        __check(__need(__nuvplugin_s##Kind##Styles)->ShowOnlyUnreferencedStyles(_ref));         \
    }                                                                                           \
    void I##Kind##Styles::ShowOnlyStylesReferencedIn(ITextRange const& range) const             \
    {                                                                                           \
        __check(__need(__nuvplugin_s##Kind##Styles)->ShowOnlyStylesReferencedIn(_ref, range.GetRef())); \
    }                                                                                           \
    void I##Kind##Styles::MoveStyleTo(I##Kind##Style const& style, ASInt32 position)            \
    {                                                                                           \
        __check(__need(__nuvplugin_s##Kind##Styles)->MoveStyleTo(_ref, style.GetRef(), position)); \
    }                                                                                           \
    ATE_DEFINE_COUNTED(I##Kind##StylesIterator, Kind##StylesIteratorRef, __nuvplugin_s##Kind##StylesIterator) \
    I##Kind##StylesIterator::I##Kind##StylesIterator(I##Kind##Styles const& styles, Direction direction) \
        : _ref(nullptr)                                                                         \
    {                                                                                           \
        __check(__need(__nuvplugin_s##Kind##StylesIterator)->Initialize(styles.GetRef(), direction, &_ref)); \
    }                                                                                           \
    bool I##Kind##StylesIterator::IsNotDone() const                                             \
    {                                                                                           \
        ATE_GET(ATEBool8, 0, __nuvplugin_s##Kind##StylesIterator, IsNotDone)                    \
        return value != 0;                                                                      \
    }                                                                                           \
    void I##Kind##StylesIterator::Next() { __check(__need(__nuvplugin_s##Kind##StylesIterator)->Next(_ref)); } \
    void I##Kind##StylesIterator::Previous() { __check(__need(__nuvplugin_s##Kind##StylesIterator)->Previous(_ref)); } \
    I##Kind##Style I##Kind##StylesIterator::Item() const                                        \
    {                                                                                           \
        ATE_GET_REF(I##Kind##Style, Kind##StyleRef, __nuvplugin_s##Kind##StylesIterator, Item)  \
    }

ATE_DEF_STYLE(Char)
ATE_DEF_STYLE(Para)

}  // namespace ATE
