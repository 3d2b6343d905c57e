/*
 * Defines the inspector's list getters by expanding the shared attribute list. Each getter asks
 * the wrapper for one host array at the call and feeds it through readArray, and a per-kind rule
 * decides what each element becomes and which elements are dropped. Plain and enumerated values
 * are cast. Paints become colours through the paint suite that __acquireExtraSuite obtains. Inner
 * dash arrays become nested vectors. Fonts become counted Font objects, and their uses are given
 * back if the host throws part way.
 */
#include "framework/Sources/text/nuvpluginTextCharInspector.h"

#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "platform/sdk/AIATEPaintSuite.h"

namespace nuv {
namespace plugin {

TextCharInspector::TextCharInspector(ATE::CharInspectorRef const& ref) : __TextInterned<TextCharInspector, ATE::CharInspectorRef, ATE::ICharInspector, ATE::CharInspectorSuite>(ref) {}

// Runs in the factory's suite step, so __nuvplugin_sAIATEPaint is set before any inspector exists,
// unless the suite could not be had.
void TextCharInspector::__acquireExtraSuite() { acquireSuite<AIATEPaintSuite>(); }

namespace {

// Appends each element of a host array as its rule gives it.
template <typename Array, typename Out, typename Convert>
void readArray(Array const& array, std::vector<Out>& out, Convert convert)
{
    // A null host array is never asked its size, so the list stays empty.
    if (array.IsNull())
        return;
    ASInt32 n = array.GetSize();
    // The size is read once: a host array of 3 passes items 0, 1 and 2 to convert, each with the
    // same output vector.
    for (ASInt32 i = 0; i < n; ++i)
        convert(array.Item(i), out);
}

template <typename Out>
struct AsIs {
    template <typename T>
    void operator()(T const& value, std::vector<Out>& out) const
    {
        // Used for plain and enumerated lists; enumerated values stay in the host's enumeration.
        out.push_back(static_cast<Out>(value));
    }
};

void appendFont(ATE::IFont const& font, std::vector<Font*>& out)
{
    // Font::acquire may still answer null, so a kept entry can be null; the release loop in the
    // font getter checks for that.
    if (!font.IsNull() && font.GetRef())
        out.push_back(Font::acquire(font.GetRef()));
}

void appendColor(ATE::IApplicationPaint const& paint, std::vector<ArtColor>& out)
{
    AIATEPaintSuite* suite = __nuvplugin_sAIATEPaint;
    AIColor color = AIColor();
    // A zero result is success; a missing suite or a failed conversion drops the element instead
    // of adding a default colour.
    if (!paint.IsNull() && suite && suite->GetAIColor(paint.GetRef(), &color) == 0)
        out.push_back(ArtColor(color));
}

void appendDash(ATE::IArrayReal const& dash, std::vector<std::vector<double>>& out)
{
    // A null inner array adds nothing, while an empty one adds an empty vector: inner arrays
    // {2,1}, null and {} give two entries, {2,1} and {}.
    if (dash.IsNull())
        return;
    std::vector<double> values;
    readArray(dash, values, AsIs<double>());
    out.push_back(values);
}

}  // namespace

#define NUV_CID(K, l, il, U, P, I, tp) NUV_CID_##K(il, U, I)
#define NUV_CID_V(il, U, I)                                                           \
    std::vector<I> TextCharInspector::il() const                                      \
    {                                                                                 \
        std::vector<I> out;                                                           \
        readArray(__wrapper.Get##U(), out, AsIs<I>());                                \
        return out;                                                                   \
    }
#define NUV_CID_E(il, U, I) NUV_CID_V(il, U, I)
#define NUV_CID_C(il, U, I)                                                           \
    std::vector<I> TextCharInspector::il() const                                      \
    {                                                                                 \
        std::vector<I> out;                                                           \
        readArray(__wrapper.Get##U(), out, appendColor);                              \
        return out;                                                                   \
    }
#define NUV_CID_D(il, U, I)                                                           \
    std::vector<I> TextCharInspector::il() const                                      \
    {                                                                                 \
        std::vector<I> out;                                                           \
        readArray(__wrapper.Get##U(), out, appendDash);                               \
        return out;                                                                   \
    }
// A host error part way gives back the uses taken so far.
#define NUV_CID_F(il, U, I)                                                           \
    std::vector<I> TextCharInspector::il() const                                      \
    {                                                                                 \
        std::vector<I> out;                                                           \
        try {                                                                         \
            readArray(__wrapper.Get##U(), out, appendFont);                           \
        } catch (...) {                                                               \
            for (I f : out)                                                           \
                if (f)                                                                \
                    f->release();                                                     \
            throw;                                                                    \
        }                                                                             \
        return out;                                                                   \
    }

// Defines one method per entry of the list, matching the declarations the header makes from the
// same list.
NUV_CHAR_INSPECTOR_LISTS(NUV_CID)

}  // namespace plugin
}  // namespace nuv
