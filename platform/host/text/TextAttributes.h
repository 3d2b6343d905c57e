#pragma once
// What the engine keeps for character and paragraph attributes, paints, arrays, inspectors and
// styles. An attribute set maps the index of each assigned attribute (its place in the engine's
// attribute list) to its value; an attribute that has no entry is unassigned and reads as the
// engine's default (charDefault, paraDefault):
//   character: font size 12, horizontal and vertical scale 1, auto leading on, leading 14.4,
//   fill and fill visible on, fill first on, line width 1, miter limit 4, the fill colour black
//   (gray 1), the stroke and background colours none, the font the host's default font, every
//   other value 0, false, the first enumerator, or empty;
//   paragraph: hyphenated word size 6, pre- and post-hyphen size 2, hyphenation zone 36,
//   hyphenation preference 0.5, word spacing 0.8 / 1 / 1.33 (min / desired / max), glyph scaling
//   1 / 1 / 1, auto leading percentage 1.2, default tab width 36, every other value 0 or false.
// Reference attributes (font, paints, dash array, tab stops, default character features) that are
// not assigned hand out no object; those handed in are copied, and so are those handed out.
// Inspectors list, for each run of the text (runSpans), the run's value of the attribute: its
// local value, else its named style's (up the parents), else the default. Repeats are kept.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/text/TextEngine.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/ATEAttributes.h"

namespace host {
namespace text {

#define HOST_ATTR_INDEX_V(N, T, S) k##N,
#define HOST_ATTR_INDEX_R(N, W, R) k##N,
struct CharAttr {
    enum : int { ATE_CHAR_ATTRIBUTES(HOST_ATTR_INDEX_V, HOST_ATTR_INDEX_R) Count };
};
struct ParaAttr {
    enum : int { ATE_PARA_ATTRIBUTES(HOST_ATTR_INDEX_V, HOST_ATTR_INDEX_R) Count };
};
#undef HOST_ATTR_INDEX_V
#undef HOST_ATTR_INDEX_R

struct Attributes;
typedef std::shared_ptr<Attributes> AttrsPtr;

struct AttrValue {
    double number = 0;            // reals, integers, flags, enumerations
    void* fontKey = nullptr;      // a font
    AIColor color{};              // a paint
    std::vector<float> reals;     // a dash array
    AttrsPtr nested;              // the default character features of paragraph features
    std::vector<TabStopModel> tabs;  // tab stops
    bool operator==(AttrValue const& o) const;
    bool operator!=(AttrValue const& o) const { return !(*this == o); }
};

struct Attributes {
    std::map<int, AttrValue> values;
    bool operator==(Attributes const& o) const { return values == o.values; }
    AttrValue const* find(int attr) const
    {
        auto it = values.find(attr);
        return it == values.end() ? nullptr : &it->second;
    }
};

bool sameAttrs(AttrsPtr const& a, AttrsPtr const& b);
AttrValue charDefault(int attr);
AttrValue paraDefault(int attr);

// One element of an engine array: a value, or an object made anew at each Item.
struct ArrayElem {
    bool null = false;            // Item answers no object
    double number = 0;
    void* fontKey = nullptr;      // font element (null key: a font the host has no key for)
    AIColor color{};              // paint element
    bool refused = false;         // a paint the paint suite cannot turn into a colour
    std::vector<double> inner;    // an inner array of reals
};

struct ArrayContent {
    std::vector<ArrayElem> elems;
    bool sizeOverride = false;    // GetSize answers size instead of the element count
    int size = 0;
};

// What a features, paint, array, inspector, style, style collection or style iterator entry holds.
struct Payload {
    AttrsPtr attrs;               // features
    AIColor color{};              // paint
    bool refused = false;
    ArrayContent array;           // array
    std::vector<Span> spans;      // inspector: the text it was made for
    std::map<std::string, std::shared_ptr<ArrayContent>> lists;  // inspector: lists a test set
    int document = 0;             // style, collection, iterator
    int style = 0;                // style: its id in the document
    std::vector<int> ids;         // iterator: the styles it walks
    int position = 0;             // iterator
};

Payload& payloadOf(TextObject& o);

// Engine entries of these kinds, with one count for the caller.
void* newFeatures(Kind kind, AttrsPtr const& attrs);
void* newPaint(AIColor const& color, bool refused = false);
void* newArray(ArrayContent const& content);
// An inspector of the spans' text (none for one made on request).
void* newInspector(Kind kind, std::vector<Span> const& spans);
// The document's one collection of named styles of the kind.
void* stylesRef(int document, bool character);

// The attribute sets of the characters of spans: local, or as the text shows them (local over the
// named style chain; paragraphs alike).
AttrsPtr commonAttrs(std::vector<Span> const& spans, bool character, bool localOnly);
// The value of one attribute at one character of a story as the text shows it.
AttrValue effectiveValue(StoryModel const& story, int at, bool character, int attr);
// Gives the characters of the spans the features (replace) or merges the assigned ones in.
void applyLocal(std::vector<Span> const& spans, bool character, Attributes const& features, bool merge);

// Driver: the list an inspector answers for the attribute ("FontSize", "LineDashArray" ...) from
// now on; a null content makes it answer no array.
void setInspectorList(const void* inspector, std::string const& name, std::shared_ptr<ArrayContent> content);

// Driver: GetName of a style reports this many units more than it wrote (0: off).
void setStyleNameOverReport(int extra);

void installAttributeSuites();
void installStyleSuites();

}  // namespace text
}  // namespace host
