/*
 * Holds text attributes and resolves them. A features object carries an Attributes map of assigned
 * values, and a character's effective value is its own local value, else its named style's up the
 * parent chain, else a fixed default. commonAttrs reads the per-character local sets over spans,
 * and applyLocal writes them, keeping shared sets shared. Every object's extra data is a Payload
 * made on first use. installAttributeSuites fills the features, inspector, paint and array suite
 * tables from the attribute X-macro lists, routing each entry to a generic getter, setter or
 * clearer with its attribute index.
 */
#include "platform/host/text/TextAttributes.h"

#include <cstring>

#include "platform/host/FontSuite.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"
#include "platform/host/text/TextSpans.h"

namespace host {
namespace text {

namespace {

// Tab stop lists are equal only with the same length and a match at every index in type, position,
// leader and decimal. The same stops in another order differ.
bool sameTabs(std::vector<TabStopModel> const& a, std::vector<TabStopModel> const& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].type != b[i].type || a[i].position != b[i].position || a[i].leader != b[i].leader ||
            a[i].decimal != b[i].decimal)
            return false;
    return true;
}

}  // namespace

bool AttrValue::operator==(AttrValue const& o) const
{
    // Colors compare byte for byte with memcmp rather than field by field. Nested sets compare
    // through sameAttrs, so a missing nested set equals an empty one.
    return number == o.number && fontKey == o.fontKey && std::memcmp(&color, &o.color, sizeof color) == 0 &&
           reals == o.reals && sameAttrs(nested, o.nested) && sameTabs(tabs, o.tabs);
}

bool sameAttrs(AttrsPtr const& a, AttrsPtr const& b)
{
    // Two sets count as the same when they are one object, when both are null or empty (a null and
    // an empty set are equal), or when their contents compare equal.
    if (a == b)
        return true;
    bool emptyA = !a || a->values.empty();
    bool emptyB = !b || b->values.empty();
    if (emptyA || emptyB)
        return emptyA && emptyB;
    return *a == *b;
}

// These are the values an unassigned attribute reports. Attributes not listed keep whatever a
// default-constructed AttrValue holds.
AttrValue charDefault(int attr)
{
    AttrValue v;
    switch (attr) {
    case CharAttr::kFontSize: v.number = 12; break;
    case CharAttr::kHorizontalScale:
    case CharAttr::kVerticalScale:
    case CharAttr::kAutoLeading:
    case CharAttr::kFill:
    case CharAttr::kFillVisible:
    case CharAttr::kFillFirst:
    case CharAttr::kLineWidth: v.number = 1; break;
    // 14.4f is widened to double, so the stored value is the float nearest 14.4, and a float
    // getter reading it back gets exactly 14.4f.
    case CharAttr::kLeading: v.number = (double)14.4f; break;
    case CharAttr::kMiterLimit: v.number = 4; break;
    case CharAttr::kFont: v.fontKey = defaultFontKey(); break;
    // Fill defaults to a gray color with gray 1; stroke and background default to no color.
    case CharAttr::kFillColor:
        v.color.kind = kColorTagGray;
        v.color.c.g.gray = 1;
        break;
    case CharAttr::kStrokeColor:
    case CharAttr::kFillBackgroundColor: v.color.kind = kColorTagNone; break;
    }
    return v;
}

AttrValue paraDefault(int attr)
{
    AttrValue v;
    switch (attr) {
    case ParaAttr::kHyphenatedWordSize: v.number = 6; break;
    case ParaAttr::kPreHyphenSize:
    case ParaAttr::kPostHyphenSize: v.number = 2; break;
    case ParaAttr::kHyphenationZone:
    case ParaAttr::kDefaultTabWidth: v.number = 36; break;
    case ParaAttr::kHyphenationPreference: v.number = 0.5; break;
    // These ratios are float values widened, as with leading in charDefault, so float getters read
    // back exactly the float literal.
    case ParaAttr::kMinWordSpacing: v.number = (double)0.8f; break;
    case ParaAttr::kMaxWordSpacing: v.number = (double)1.33f; break;
    case ParaAttr::kDesiredWordSpacing:
    case ParaAttr::kDesiredGlyphScaling:
    case ParaAttr::kMinGlyphScaling:
    case ParaAttr::kMaxGlyphScaling: v.number = 1; break;
    case ParaAttr::kAutoLeadingPercentage: v.number = (double)1.2f; break;
    }
    return v;
}

Payload& payloadOf(TextObject& o)
{
    // The payload is made on first use, so every caller may take the reference without checking.
    // It is held by shared_ptr in the object's more() data.
    if (!o.more().payload)
        o.more().payload = std::make_shared<Payload>();
    return *o.more().payload;
}

namespace {

AttrsPtr copyAttrs(Attributes const& a)
{
    // This is a deep copy: make_shared copies the map, and every nested set is copied again, so
    // the copy shares no nested set with a.
    AttrsPtr out = std::make_shared<Attributes>(a);
    for (auto& v : out->values)
        if (v.second.nested)
            v.second.nested = copyAttrs(*v.second.nested);
    return out;
}

}  // namespace

void* newFeatures(Kind kind, AttrsPtr const& attrs)
{
    TextEngine& e = TextEngine::instance();
    void* ref = e.create(kind, TextObject());
    // A null attrs gives the object an empty set. The pointer is stored as given, and the callers
    // in this file pass a set no one else holds.
    payloadOf(*e.object(ref)).attrs = attrs ? attrs : std::make_shared<Attributes>();
    return ref;
}

void* newPaint(AIColor const& color, bool refused)
{
    TextEngine& e = TextEngine::instance();
    void* ref = e.create(Kind::ApplicationPaint, TextObject());
    Payload& p = payloadOf(*e.object(ref));
    p.color = color;
    // refused marks a paint whose color GetAIColor will not give out.
    p.refused = refused;
    return ref;
}

void* newArray(ArrayContent const& content)
{
    TextEngine& e = TextEngine::instance();
    void* ref = e.create(Kind::Array, TextObject());
    payloadOf(*e.object(ref)).array = content;
    return ref;
}

namespace {

// The styles of a document, by kind.
std::vector<StyleModel>* stylesOf(TextDocument* d, bool character)
{
    // Answers null for no document, so styleValue finds no style value rather than failing.
    return d ? (character ? &d->charStyles : &d->paraStyles) : nullptr;
}

StyleModel const* styleOf(std::vector<StyleModel> const& styles, int id)
{
    for (StyleModel const& s : styles)
        if (s.id == id)
            return &s;
    return nullptr;
}

// The value the named style of a character gives (up its parents), or null.
AttrValue const* styleValue(StoryModel const& story, int at, bool character, int attr)
{
    TextDocument* d = TextEngine::instance().document(story.document);
    std::vector<StyleModel>* styles = stylesOf(d, character);
    if (!styles)
        return nullptr;
    // The character's style id comes from the per-character style list, so at must be a valid
    // index into it.
    int id = (character ? story.charStyle : story.paraStyle)[(size_t)at];
    // The walk takes at most as many steps as there are styles, so a parent chain that loops ends
    // with no value instead of running on. A missing style or a parent below 0 also ends it.
    // Example: char style 5 with parent 2, where only style 2 assigns font size, answers style 2's
    // value on the second step.
    for (int guard = 0; guard < (int)styles->size(); ++guard) {
        StyleModel const* s = styleOf(*styles, id);
        if (!s)
            return nullptr;
        if (AttrValue const* v = s->features ? s->features->find(attr) : nullptr)
            return v;
        if (s->parent < 0)
            return nullptr;
        id = s->parent;
    }
    return nullptr;
}

AttrValue const* explicitValue(StoryModel const& story, int at, bool character, int attr, bool localOnly)
{
    AttrsPtr const& local = (character ? story.localChar : story.localPara)[(size_t)at];
    // A local value wins over any style value; localOnly stops the search there.
    if (AttrValue const* v = local ? local->find(attr) : nullptr)
        return v;
    return localOnly ? nullptr : styleValue(story, at, character, attr);
}

}  // namespace

AttrValue effectiveValue(StoryModel const& story, int at, bool character, int attr)
{
    // The order is local value, then style chain, then built-in default. A character with no local
    // font size, and a style that gives none, reports 12.
    if (AttrValue const* v = explicitValue(story, at, character, attr, false))
        return *v;
    return character ? charDefault(attr) : paraDefault(attr);
}

AttrsPtr commonAttrs(std::vector<Span> const& spans, bool character, bool localOnly)
{
    // An attribute goes into the result only when every character of every span has an explicit
    // value for it and all those values are equal. Example: three characters with local size 10,
    // 10, 10 give size 10; make the middle one 11, or leave it unassigned, and size is left out.
    // Empty spans give an empty set.
    AttrsPtr out = std::make_shared<Attributes>();
    int count = character ? (int)CharAttr::Count : (int)ParaAttr::Count;
    for (int attr = 0; attr < count; ++attr) {
        AttrValue const* common = nullptr;
        bool same = true, any = false;
        for (Span const& s : spans) {
            StoryModel* m = storyOf(s);
            // A span whose story is gone is skipped and does not stop an attribute from being
            // common.
            if (!m)
                continue;
            // The loop stops once a difference is seen; because same then stays false, later spans
            // run no characters.
            for (int i = s.start; i < s.end && same; ++i) {
                AttrValue const* v = explicitValue(*m, i, character, attr, localOnly);
                // Each value is compared with the previous one, which, while all agree, equals the
                // first.
                if (!v || (any && *v != *common))
                    same = false;
                common = v;
                any = true;
            }
        }
        if (any && same && common)
            out->values[attr] = *common;
    }
    return out;
}

void applyLocal(std::vector<Span> const& spans, bool character, Attributes const& features, bool merge)
{
    for (Span const& s : spans) {
        StoryModel* m = storyOf(s);
        if (!m)
            continue;
        // Every index from start to end must exist in the story's local list.
        std::vector<AttrsPtr>& local = character ? m->localChar : m->localPara;
        // Characters that shared one set before share one after.
        std::map<Attributes*, AttrsPtr> made;
        // Set gives every character of the span the same fresh copy of features, whatever it held
        // before. Replace-or-add keeps sharing instead: made maps each old set to its merged copy,
        // so five characters on set A and two on set B end on two new sets. Characters with no set
        // each get a copy of their own. made is made anew for each span, so one set shared across
        // two spans becomes two merged sets.
        AttrsPtr replacement = copyAttrs(features);
        for (int i = s.start; i < s.end; ++i) {
            AttrsPtr& mine = local[(size_t)i];
            if (!merge || !mine) {
                mine = merge ? copyAttrs(features) : replacement;
                if (merge)
                    made[mine.get()] = mine;
                continue;
            }
            auto it = made.find(mine.get());
            if (it == made.end()) {
                AttrsPtr merged = copyAttrs(*mine);
                for (auto const& v : features.values)
                    merged->values[v.first] = v.second;
                it = made.emplace(mine.get(), merged).first;
            }
            mine = it->second;
        }
    }
}

void* newInspector(Kind kind, std::vector<Span> const& spans)
{
    TextEngine& e = TextEngine::instance();
    void* ref = e.create(kind, TextObject());
    // The inspector keeps its own copy of the spans vector, and its lists are computed from these
    // spans when asked.
    payloadOf(*e.object(ref)).spans = spans;
    return ref;
}

void setInspectorList(const void* inspector, std::string const& name, std::shared_ptr<ArrayContent> content)
{
    TextEngine& e = TextEngine::instance();
    TextObject* o = e.object(inspector);
    // Only character and paragraph inspectors take lists; for any other handle the call does
    // nothing. A list stored under a name replaces what inspectorList would compute for it, and a
    // null content makes that name answer no array.
    if (o && (o->kind == Kind::CharInspector || o->kind == Kind::ParaInspector))
        payloadOf(*o).lists[name] = content;
}

namespace {

// Features ----------------------------------------------------------------------------------------

Attributes* attrsOf(const void* ref, Kind kind)
{
    TextObject* o = TextEngine::instance().object(ref, kind);
    if (!o)
        return nullptr;
    Payload& p = payloadOf(*o);
    // A features object without attrs gets an empty set here, so getters and setters never see a
    // null set for a handle of the right kind.
    if (!p.attrs)
        p.attrs = std::make_shared<Attributes>();
    return p.attrs.get();
}

// Only the two features kinds reach this; anything but CharFeatures takes the paragraph defaults.
AttrValue defaultOf(Kind kind, int attr) { return kind == Kind::CharFeatures ? charDefault(attr) : paraDefault(attr); }

template <typename S>
ATE::ATEErr getValue(const char* fn, Kind kind, int attr, const void* ref, ATE::ATEBool8* assigned, S* value)
{
    ATE_ENTER(fn)
    Attributes* a = attrsOf(ref, kind);
    // Null outputs are refused. An unassigned attribute still answers a value, its default cast to
    // S, with assigned false: an unassigned FontSize on a CharFeatures object answers false and
    // 12.
    if (!a || !assigned || !value)
        return ATE::kBadParameter;
    AttrValue const* v = a->find(attr);
    *assigned = v != nullptr;
    *value = static_cast<S>(v ? v->number : defaultOf(kind, attr).number);
    return ATE::kNoError;
}

template <typename S>
ATE::ATEErr setValue(const char* fn, Kind kind, int attr, const void* ref, S value)
{
    ATE_ENTER(fn)
    Attributes* a = attrsOf(ref, kind);
    if (!a)
        return ATE::kBadParameter;
    // Setting stores only the number; any font, color or other part of an earlier value for attr
    // is replaced by a default one.
    AttrValue v;
    v.number = static_cast<double>(value);
    a->values[attr] = v;
    return ATE::kNoError;
}

ATE::ATEErr clearValues(const char* fn, Kind kind, std::vector<int> const& attrs, const void* ref)
{
    ATE_ENTER(fn)
    Attributes* a = attrsOf(ref, kind);
    if (!a)
        return ATE::kBadParameter;
    // Erasing an absent key does nothing, so a group clear may name attributes that are unset.
    for (int attr : attrs)
        a->values.erase(attr);
    return ATE::kNoError;
}

// Reference attributes: an unassigned one answers no object.
template <typename R>
ATE::ATEErr getObject(const char* fn, Kind kind, int attr, const void* ref, ATE::ATEBool8* assigned, R* out)
{
    ATE_ENTER(fn)
    Attributes* a = attrsOf(ref, kind);
    // out is set to null first, so every successful return without an object leaves null there.
    if (!a || !assigned || !out)
        return ATE::kBadParameter;
    *out = nullptr;
    AttrValue const* v = a->find(attr);
    *assigned = v != nullptr;
    // When answersNull says so for this function, assigned is still reported but no object is
    // made.
    if (!v || E.answersNull(fn))
        return ATE::kNoError;
    void* made = nullptr;
    // The kind of object made depends on the attribute. The character font gives a Font, the dash
    // array an Array of its reals, and any other character reference attribute a paint. The
    // paragraph default character features give a CharFeatures copy, and any other paragraph
    // reference attribute gives TabStops.
    if (kind == Kind::CharFeatures && attr == CharAttr::kFont) {
        TextObject f;
        f.more().font = v->fontKey;
        made = E.create(Kind::Font, f);
    } else if (kind == Kind::CharFeatures && attr == CharAttr::kLineDashArray) {
        ArrayContent c;
        for (float r : v->reals) {
            ArrayElem el;
            el.number = r;
            c.elems.push_back(el);
        }
        made = newArray(c);
    } else if (kind == Kind::CharFeatures) {
        made = newPaint(v->color);
    } else if (attr == ParaAttr::kDefaultCharFeatures) {
        // The nested set is deep-copied, so changing the answered features does not change this
        // paragraph value. An absent nested set gives empty features.
        made = newFeatures(Kind::CharFeatures, copyAttrs(v->nested ? *v->nested : Attributes()));
    } else {
        TextObject stops;
        stops.more().stops = v->tabs;
        made = E.create(Kind::TabStops, stops);
    }
    *out = static_cast<R>(made);
    return ATE::kNoError;
}

template <typename R>
ATE::ATEErr setObject(const char* fn, Kind kind, int attr, const void* ref, R value)
{
    ATE_ENTER(fn)
    Attributes* a = attrsOf(ref, kind);
    if (!a)
        return ATE::kBadParameter;
    AttrValue v;
    // The stored value's kind follows the object passed, not attr. A Font sets fontKey, a paint
    // its color, an Array its numbers as floats, a CharFeatures a deep copy of its set, and
    // TabStops the stops; any other kind is refused.
    TextObject* o = E.object(value);
    if (!o)
        return ATE::kBadParameter;
    if (o->kind == Kind::Font)
        v.fontKey = o->more().font;
    else if (o->kind == Kind::ApplicationPaint)
        v.color = payloadOf(*o).color;
    else if (o->kind == Kind::Array)
        for (ArrayElem const& el : payloadOf(*o).array.elems)
            v.reals.push_back((float)el.number);
    else if (o->kind == Kind::CharFeatures)
        v.nested = copyAttrs(*attrsOf(value, Kind::CharFeatures));
    else if (o->kind == Kind::TabStops)
        v.tabs = o->more().stops;
    else
        return ATE::kBadParameter;
    a->values[attr] = v;
    return ATE::kNoError;
}

template <Kind K, typename R>
ATE::ATEErr cloneFeatures(R ref, R* copy)
{
    // The clone carries a deep copy, so it and the original share no set.
    ATE_ENTER_OUT(K == Kind::CharFeatures ? "CharFeatures.Clone" : "ParaFeatures.Clone", copy)
    Attributes* a = attrsOf(ref, K);
    if (!a)
        return ATE::kBadParameter;
    *copy = static_cast<R>(newFeatures(K, copyAttrs(*a)));
    return ATE::kNoError;
}

// Paints, arrays ----------------------------------------------------------------------------------

ATE::ATEErr paintColor(ATE::ApplicationPaintRef paint, AIColor* color)
{
    ATE_ENTER("ATEPaint.GetAIColor")
    TextObject* o = E.object(paint, Kind::ApplicationPaint);
    if (!o || !color)
        return ATE::kBadParameter;
    // A paint marked refused answers kBadParameter and leaves color unchanged.
    if (payloadOf(*o).refused)
        return ATE::kBadParameter;
    *color = payloadOf(*o).color;
    return ATE::kNoError;
}

ATE::ATEErr colorPaint(const AIColor* color, ATE::ApplicationPaintRef* paint)
{
    ATE_ENTER_OUT("ATEPaint.GetApplicationPaint", paint)
    if (!color)
        return ATE::kBadParameter;
    *paint = static_cast<ATE::ApplicationPaintRef>(newPaint(*color));
    return ATE::kNoError;
}

ATE::ATEErr dashArray(const AITextDashRecord* record, ATE::ArrayRealRef* array)
{
    // count must be 0 to 6; each of the first count values becomes one element, so a count of 0
    // gives an empty array.
    ATE_ENTER_OUT("ATEPaint.GetArrayRealFromDash", array)
    if (!record || record->count < 0 || record->count > 6)
        return ATE::kBadParameter;
    ArrayContent c;
    for (int i = 0; i < record->count; ++i) {
        ArrayElem el;
        el.number = record->values[i];
        c.elems.push_back(el);
    }
    *array = static_cast<ATE::ArrayRealRef>(newArray(c));
    return ATE::kNoError;
}

ArrayContent* arrayOf(const void* ref)
{
    TextObject* o = TextEngine::instance().object(ref, Kind::Array);
    return o ? &payloadOf(*o).array : nullptr;
}

ATE::ATEErr arraySize(const char* fn, const void* ref, ASInt32* size)
{
    ATE_ENTER(fn)
    ArrayContent* c = arrayOf(ref);
    // sizeOverride makes the array report size instead of its element count; Item still answers
    // only indices below the element count.
    if (!c || !size)
        return ATE::kBadParameter;
    *size = c->sizeOverride ? c->size : (ASInt32)c->elems.size();
    return ATE::kNoError;
}

ArrayElem const* element(const void* ref, ASInt32 index)
{
    ArrayContent* c = arrayOf(ref);
    // Negative indices, indices past the end and unknown arrays all give null, which the Item
    // functions answer with kOutOfRange.
    return c && index >= 0 && index < (ASInt32)c->elems.size() ? &c->elems[(size_t)index] : nullptr;
}

template <typename S>
ATE::ATEErr arrayValue(const char* fn, const void* ref, ASInt32 index, S* item)
{
    ATE_ENTER(fn)
    ArrayElem const* el = element(ref, index);
    if (!el || !item)
        return ATE::kOutOfRange;
    *item = static_cast<S>(el->number);
    return ATE::kNoError;
}

template <typename R>
ATE::ATEErr arrayObject(const char* fn, const void* ref, ASInt32 index, R* item)
{
    ATE_ENTER(fn)
    ArrayElem const* el = element(ref, index);
    if (!el || !item)
        return ATE::kOutOfRange;
    *item = nullptr;
    // A null element answers success with item set to null.
    if (el->null)
        return ATE::kNoError;
    void* made = nullptr;
    // R picks the object made: a Font from the element's font key, a paint from its color and
    // refused flag, and for any other reference type an array of the element's inner numbers.
    if (std::is_same<R, ATE::FontRef>::value) {
        TextObject f;
        f.more().font = el->fontKey;
        made = E.create(Kind::Font, f);
    } else if (std::is_same<R, ATE::ApplicationPaintRef>::value) {
        made = newPaint(el->color, el->refused);
    } else {
        ArrayContent c;
        for (double d : el->inner) {
            ArrayElem inner;
            inner.number = d;
            c.elems.push_back(inner);
        }
        made = newArray(c);
    }
    *item = static_cast<R>(made);
    return ATE::kNoError;
}

// Inspectors --------------------------------------------------------------------------------------

int attrIndex(bool character, std::string const& name)
{
// Both macros give each listed name the next index in list order, counting value and reference
// entries alike, so a name maps to its position in the attribute list.
#define HOST_NAME_V(N, T, S) {#N, k++},
#define HOST_NAME_R(N, W, R) {#N, k++},
    // Each map is built once, on the first call, and kept for the life of the program.
    static const auto* chars = [] {
        int k = 0;
        return new std::map<std::string, int>{ATE_CHAR_ATTRIBUTES(HOST_NAME_V, HOST_NAME_R)};
    }();
    static const auto* paras = [] {
        int k = 0;
        return new std::map<std::string, int>{ATE_PARA_ATTRIBUTES(HOST_NAME_V, HOST_NAME_R)};
    }();
#undef HOST_NAME_V
#undef HOST_NAME_R
    std::map<std::string, int> const& m = character ? *chars : *paras;
    auto it = m.find(name);
    // An unknown name answers -1.
    return it == m.end() ? -1 : it->second;
}

template <typename R>
ATE::ATEErr inspectorList(const char* fn, Kind kind, const char* name, const void* ref, R* out)
{
    ATE_ENTER_OUT(fn, out)
    TextObject* o = E.object(ref, kind);
    if (!o)
        return ATE::kBadParameter;
    Payload& p = payloadOf(*o);
    // A list set through setInspectorList wins; a null one under the name answers success without
    // touching out.
    auto set = p.lists.find(name);
    if (set != p.lists.end()) {
        if (set->second)
            *out = static_cast<R>(newArray(*set->second));
        return ATE::kNoError;
    }
    bool character = kind == Kind::CharInspector;
    int attr = attrIndex(character, name);
    ArrayContent c;
    // Otherwise the array holds one element per non-empty run of the inspector's spans, with the
    // effective value at the run's first character. Two runs whose first characters have sizes 10
    // and 14 give 10, 14. A name attrIndex does not know gives one default element per run.
    for (Span const& run : runsOf(p.spans)) {
        StoryModel* m = storyOf(run);
        // Runs in stories that are gone, and empty runs, are left out, so the array can be shorter
        // than the run count.
        if (!m || run.start >= run.end)
            continue;
        ArrayElem el;
        if (attr >= 0) {
            AttrValue v = effectiveValue(*m, run.start, character, attr);
            el.number = v.number;
            el.fontKey = v.fontKey;
            el.color = v.color;
            el.inner.assign(v.reals.begin(), v.reals.end());
        }
        c.elems.push_back(el);
    }
    *out = static_cast<R>(newArray(c));
    return ATE::kNoError;
}

}  // namespace

// Every table entry is a capture-less lambda, which converts to the plain function pointer the
// table holds. Each one binds its attribute's name, index and kind into one generic call.
void installAttributeSuites()
{
    using namespace ATE;
    // Character features.
    {
        auto& s = suiteTable<ATE::CharFeaturesSuite>();
        s.Clone = cloneFeatures<Kind::CharFeatures, ATE::CharFeaturesRef>;
#define HOST_CF_V(N, T, S)                                                                                  \
    s.Get##N = [](ATE::CharFeaturesRef r, ATE::ATEBool8* a, S* v) {                                   \
        return getValue("CharFeatures.Get" #N, Kind::CharFeatures, CharAttr::k##N, r, a, v);               \
    };                                                                                                      \
    s.Set##N = [](ATE::CharFeaturesRef r, S v) {                                                       \
        return setValue("CharFeatures.Set" #N, Kind::CharFeatures, CharAttr::k##N, r, v);                   \
    };                                                                                                      \
    s.Clear##N = [](ATE::CharFeaturesRef r) {                                                               \
        return clearValues("CharFeatures.Clear" #N, Kind::CharFeatures, {CharAttr::k##N}, r);               \
    };
// Reference attributes go through getObject and setObject, which make or read objects instead of
// numbers.
#define HOST_CF_R(N, W, R)                                                                                  \
    s.Get##N = [](ATE::CharFeaturesRef r, ATE::ATEBool8* a, R* v) {                                   \
        return getObject("CharFeatures.Get" #N, Kind::CharFeatures, CharAttr::k##N, r, a, v);              \
    };                                                                                                      \
    s.Set##N = [](ATE::CharFeaturesRef r, R v) {                                                       \
        return setObject("CharFeatures.Set" #N, Kind::CharFeatures, CharAttr::k##N, r, v);                  \
    };                                                                                                      \
    s.Clear##N = [](ATE::CharFeaturesRef r) {                                                               \
        return clearValues("CharFeatures.Clear" #N, Kind::CharFeatures, {CharAttr::k##N}, r);               \
    };
        ATE_CHAR_ATTRIBUTES(HOST_CF_V, HOST_CF_R)
#undef HOST_CF_V
#undef HOST_CF_R
    }
    // Paragraph features.
    {
        auto& s = suiteTable<ATE::ParaFeaturesSuite>();
        s.Clone = cloneFeatures<Kind::ParaFeatures, ATE::ParaFeaturesRef>;
#define HOST_PF_V(N, T, S)                                                                                  \
    s.Get##N = [](ATE::ParaFeaturesRef r, ATE::ATEBool8* a, S* v) {                                   \
        return getValue("ParaFeatures.Get" #N, Kind::ParaFeatures, ParaAttr::k##N, r, a, v);               \
    };                                                                                                      \
    s.Set##N = [](ATE::ParaFeaturesRef r, S v) {                                                       \
        return setValue("ParaFeatures.Set" #N, Kind::ParaFeatures, ParaAttr::k##N, r, v);                   \
    };
#define HOST_PF_R(N, W, R)                                                                                  \
    s.Get##N = [](ATE::ParaFeaturesRef r, ATE::ATEBool8* a, R* v) {                                   \
        return getObject("ParaFeatures.Get" #N, Kind::ParaFeatures, ParaAttr::k##N, r, a, v);              \
    };                                                                                                      \
    s.Set##N = [](ATE::ParaFeaturesRef r, R v) {                                                       \
        return setObject("ParaFeatures.Set" #N, Kind::ParaFeatures, ParaAttr::k##N, r, v);                  \
    };
#define HOST_PF_C(N)                                                                                        \
    s.Clear##N = [](ATE::ParaFeaturesRef r) {                                                               \
        return clearValues("ParaFeatures.Clear" #N, Kind::ParaFeatures, {ParaAttr::k##N}, r);               \
    };
// A group clear erases all three listed attributes in one call.
#define HOST_PF_G(N, A, B, C)                                                                               \
    s.Clear##N = [](ATE::ParaFeaturesRef r) {                                                               \
        return clearValues("ParaFeatures.Clear" #N, Kind::ParaFeatures,                                     \
                           {ParaAttr::k##A, ParaAttr::k##B, ParaAttr::k##C}, r);                            \
    };
        // ParaFeatures clears come from their own list, because one clear can stand for a single
        // attribute or a group.
        ATE_PARA_ATTRIBUTES(HOST_PF_V, HOST_PF_R)
        ATE_PARA_CLEARS(HOST_PF_C, HOST_PF_G)
#undef HOST_PF_V
#undef HOST_PF_R
#undef HOST_PF_C
#undef HOST_PF_G
    }
    // Inspectors.
    {
        // Every inspector getter reads through inspectorList, passing the getter's own name as the
        // list name.
        auto& s = suiteTable<ATE::CharInspectorSuite>();
#define HOST_CI_L(N, A)                                                                                     \
    s.Get##N = [](ATE::CharInspectorRef r, ATE::A##Ref* out) {                                             \
        return inspectorList("CharInspector.Get" #N, Kind::CharInspector, #N, r, out);                     \
    };
        ATE_CHAR_INSPECTOR_LISTS(HOST_CI_L)
#undef HOST_CI_L
    }
    {
        auto& s = suiteTable<ATE::ParaInspectorSuite>();
#define HOST_PI_L(N, A)                                                                                     \
    s.Get##N = [](ATE::ParaInspectorRef r, ATE::A##Ref* out) {                                             \
        return inspectorList("ParaInspector.Get" #N, Kind::ParaInspector, #N, r, out);                     \
    };
        ATE_PARA_INSPECTOR_LISTS(HOST_PI_L)
#undef HOST_PI_L
    }
    // Paints and arrays.
    {
        auto& s = suiteTable<ATE::ApplicationPaintSuite>();
        s.AddRef = countedAddRef<Kind::ApplicationPaint, ATE::ApplicationPaintRef>;
        s.Release = countedRelease<Kind::ApplicationPaint, ATE::ApplicationPaintRef>;
        // The paint conversions live in a separate table, filled next to the ATE paint suite's
        // counting functions.
        auto& p = suiteTable<AIATEPaintSuite>();
        p.GetAIColor = paintColor;
        p.GetApplicationPaint = colorPaint;
        p.GetArrayRealFromDash = dashArray;
    }
// Every array suite gets the same counted AddRef, Release and GetSize; Item answers numbers for
// value arrays and objects for reference ones.
#define HOST_ARRAY_COMMON(Short)                                                                            \
    suiteTable<ATE::Short##Suite>().AddRef = countedAddRef<Kind::Array, ATE::Short##Ref>;                  \
    suiteTable<ATE::Short##Suite>().Release = countedRelease<Kind::Array, ATE::Short##Ref>;                \
    suiteTable<ATE::Short##Suite>().GetSize = [](ATE::Short##Ref r, ASInt32* n) {                          \
        return arraySize(#Short ".GetSize", r, n);                                                          \
    };
#define HOST_ARRAY_A(Short, T, S)                                                                           \
    HOST_ARRAY_COMMON(Short)                                                                                \
    suiteTable<ATE::Short##Suite>().Item = [](ATE::Short##Ref r, ASInt32 i, S* item) {                \
        return arrayValue(#Short ".Item", r, i, item);                                                      \
    };
#define HOST_ARRAY_O(Short, W, R)                                                                           \
    HOST_ARRAY_COMMON(Short)                                                                                \
    suiteTable<ATE::Short##Suite>().Item = [](ATE::Short##Ref r, ASInt32 i, R* item) {                \
        return arrayObject(#Short ".Item", r, i, item);                                                     \
    };
    ATE_ARRAYS(HOST_ARRAY_A, HOST_ARRAY_O)
#undef HOST_ARRAY_A
#undef HOST_ARRAY_O
#undef HOST_ARRAY_COMMON
}

}  // namespace text
}  // namespace host
