// Named styles, their collections and the collections' iterators. A style and a collection are
// one entry each while anyone holds them (asking twice gives the same reference); so are a
// style's features, which are the style's own: changing them changes the style. A collection
// shows all of the document's styles of its kind, the ones no character uses, or the ones the
// characters of a range use, in the document's order; every reference to it sees the same view.
// A name is refused (false) when it is empty or another style of the kind has it; a parent is
// refused when it is of another document or would make the style its own ancestor. An
// iterator walks the styles the view showed when it was made.
#include <algorithm>
#include <set>

#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"
#include "platform/host/text/TextAttributes.h"

namespace host {
namespace text {

namespace {

int gNameOverReport = 0;

Kind styleKind(bool character) { return character ? Kind::CharStyle : Kind::ParaStyle; }
Kind stylesKind(bool character) { return character ? Kind::CharStyles : Kind::ParaStyles; }
Kind iteratorKind(bool character) { return character ? Kind::CharStylesIterator : Kind::ParaStylesIterator; }
Kind featuresKind(bool character) { return character ? Kind::CharFeatures : Kind::ParaFeatures; }

// Key for stable references: the document number sits above the low 20 bits and the id fills them,
// so document 3, style 5 gives (3 << 20) | 5 = 3145733. A style's features use the same key under
// their own kind.
std::uintptr_t entity(int document, int id) { return ((std::uintptr_t)document << 20) | (std::uintptr_t)id; }

std::vector<StyleModel>* stylesOf(int document, bool character)
{
    // Null when the engine has no document of that number; otherwise it is the document's own
    // list, so edits through the pointer change the document.
    TextDocument* d = TextEngine::instance().document(document);
    return d ? (character ? &d->charStyles : &d->paraStyles) : nullptr;
}

// Linear search by id in document order; null when no style has the id, which is how a removed
// style or a removed parent shows up.
StyleModel* find(std::vector<StyleModel>& styles, int id)
{
    for (StyleModel& s : styles)
        if (s.id == id)
            return &s;
    return nullptr;
}

// The style behind a reference; null when the reference or the style is gone.
StyleModel* styleOf(const void* ref, bool character, Payload** payload = nullptr)
{
    TextObject* o = TextEngine::instance().object(ref, styleKind(character));
    if (!o)
        return nullptr;
    Payload& p = payloadOf(*o);
    std::vector<StyleModel>* styles = stylesOf(p.document, character);
    // The payload goes out even when the style itself is gone, but every caller here reads it only
    // after a non-null result.
    if (payload)
        *payload = &p;
    return styles ? find(*styles, p.style) : nullptr;
}

// The payload records document and id, so styleOf finds the style again by id rather than by
// position, and the reference still works after moveStyleTo reorders the list.
void* styleRef(int document, bool character, int id)
{
    TextObject init;
    init.document = document;
    init.more().payload = std::make_shared<Payload>();
    init.more().payload->document = document;
    init.more().payload->style = id;
    return TextEngine::instance().stableRef(styleKind(character), entity(document, id), init);
}

TextDocument* documentOfCollection(const void* ref, bool character)
{
    TextObject* o = TextEngine::instance().object(ref, stylesKind(character));
    return o ? TextEngine::instance().document(o->document) : nullptr;
}

// The ids the document's collection of the kind shows now.
std::vector<int> visible(TextDocument& d, bool character)
{
    // For All nothing is collected and every style passes. For Unreferenced every story is added
    // whole, so used holds each id any character carries; for ReferencedIn only the stored range
    // counts.
    StylesView const& view = character ? d.charView : d.paraView;
    std::set<int> used;
    if (view.kind != StylesView::All) {
        std::vector<Span> spans = view.spans;
        if (view.kind == StylesView::Unreferenced)
            for (int story : d.stories())
                if (StoryModel* s = d.story(story))
                    spans.push_back(Span{story, 0, s->size()});
        // Indices stop at the story's current size, so a stored range that has since shrunk reads
        // only what is left, and a span whose story is gone adds nothing.
        for (Span const& span : spans)
            if (StoryModel* s = storyOf(span))
                for (int i = span.start; i < span.end && i < s->size(); ++i)
                    used.insert((character ? s->charStyle : s->paraStyle)[(size_t)i]);
    }
    std::vector<int> out;
    for (StyleModel const& s : character ? d.charStyles : d.paraStyles) {
        bool in = used.count(s.id) != 0;
        // Unreferenced keeps ids missing from used and ReferencedIn keeps those in it: with styles
        // 1, 2, 3 and characters using only 2, ReferencedIn shows [2] and Unreferenced shows [1,
        // 3].
        if (view.kind == StylesView::All || (view.kind == StylesView::Unreferenced) != in)
            out.push_back(s.id);
    }
    return out;
}

Units unitsUntilZero(const ASUnicode* text)
{
    Units u;
    while (text && *text)
        u.push_back(*text++);
    return u;
}

// Styles ----------------------------------------------------------------------------------------

template <bool C>
ATE::ATEErr getName(const void* ref, ASUnicode* name, ASInt32 limit, ASInt32* written)
{
    ATE_ENTER(C ? "CharStyle.GetName" : "ParaStyle.GetName")
    StyleModel* s = styleOf(ref, C);
    if (!s || !name || !written || limit < 0)
        return ATE::kBadParameter;
    // Copies at most limit units and writes no terminator: a 7-unit name with limit 4 fills 4
    // units and reports 4 plus any count set by setStyleNameOverReport.
    ASInt32 n = std::min<ASInt32>(limit, (ASInt32)s->name.size());
    std::copy(s->name.begin(), s->name.begin() + n, name);
    *written = n + gNameOverReport;
    return ATE::kNoError;
}

template <bool C>
ATE::ATEErr setName(const void* ref, const ASUnicode* name, ATE::ATEBool8* done)
{
    ATE_ENTER(C ? "CharStyle.SetName" : "ParaStyle.SetName")
    Payload* p = nullptr;
    StyleModel* s = styleOf(ref, C, &p);
    if (!s || !name || !done)
        return ATE::kBadParameter;
    // A refusal shows only through done, which is 0 here and becomes 1 only once the name is
    // stored; the call itself still returns kNoError.
    Units wanted = unitsUntilZero(name);
    *done = 0;
    if (wanted.empty())
        return ATE::kNoError;
    // Only styles of the same kind and document are compared, and the style's own entry is
    // skipped, so renaming a style to its current name succeeds.
    for (StyleModel const& other : *stylesOf(p->document, C))
        if (other.id != s->id && other.name == wanted)
            return ATE::kNoError;
    s->name = wanted;
    *done = 1;
    return ATE::kNoError;
}

template <bool C>
ATE::ATEErr hasParent(const void* ref, ATE::ATEBool8* has)
{
    ATE_ENTER(C ? "CharStyle.HasParent" : "ParaStyle.HasParent")
    Payload* p = nullptr;
    StyleModel* s = styleOf(ref, C, &p);
    if (!s || !has)
        return ATE::kBadParameter;
    *has = s->parent >= 0 && find(*stylesOf(p->document, C), s->parent) != nullptr;
    return ATE::kNoError;
}

template <bool C, typename R>
ATE::ATEErr getParent(R ref, R* parent)
{
    ATE_ENTER_OUT(C ? "CharStyle.GetParent" : "ParaStyle.GetParent", parent)
    Payload* p = nullptr;
    StyleModel* s = styleOf(ref, C, &p);
    if (!s)
        return ATE::kBadParameter;
    // With no live parent the output stays null, as ATE_ENTER_OUT left it, and the call still
    // succeeds.
    if (s->parent >= 0 && find(*stylesOf(p->document, C), s->parent))
        *parent = static_cast<R>(styleRef(p->document, C, s->parent));
    return ATE::kNoError;
}

template <bool C, typename R>
ATE::ATEErr setParent(R ref, R parent, ATE::ATEBool8* done)
{
    ATE_ENTER(C ? "CharStyle.SetParent" : "ParaStyle.SetParent")
    Payload* p = nullptr;
    Payload* pp = nullptr;
    StyleModel* s = styleOf(ref, C, &p);
    StyleModel* up = styleOf(parent, C, &pp);
    if (!s || !up || !done)
        return ATE::kBadParameter;
    *done = 0;
    // A parent from another document is refused through done, not by an error; a null or dead
    // parent reference is already kBadParameter above.
    if (pp->document != p->document)
        return ATE::kNoError;
    std::vector<StyleModel>& styles = *stylesOf(p->document, C);
    // A walk longer than the collection has met a loop already there: refused as well.
    size_t steps = 0;
    // Walks from the proposed parent up through its ancestors; meeting the style itself means the
    // link would close a loop. With A's parent B, setParent(B, A) starts at A, moves to B and is
    // refused; setParent(A, A) stops at the first step.
    for (StyleModel* a = up; a; a = a->parent >= 0 ? find(styles, a->parent) : nullptr)
        if (a->id == s->id || ++steps > styles.size())
            return ATE::kNoError;
    s->parent = up->id;
    *done = 1;
    return ATE::kNoError;
}

template <bool C, typename R, typename F>
ATE::ATEErr getFeatures(R ref, F* features)
{
    ATE_ENTER_OUT(C ? "CharStyle.GetFeatures" : "ParaStyle.GetFeatures", features)
    Payload* p = nullptr;
    StyleModel* s = styleOf(ref, C, &p);
    if (!s)
        return ATE::kBadParameter;
    // The features reference is keyed by the same document and id as the style but under the
    // features kind, so each style has its own.
    TextObject init;
    init.more().payload = std::make_shared<Payload>();
    init.more().payload->attrs = s->features;
    *features = static_cast<F>(E.stableRef(featuresKind(C), entity(p->document, s->id), init));
    return ATE::kNoError;
}

template <bool C, bool Merge, typename R, typename F>
ATE::ATEErr putFeatures(R ref, F features)
{
    ATE_ENTER(C ? (Merge ? "CharStyle.ReplaceOrAddFeatures" : "CharStyle.SetFeatures")
                : (Merge ? "ParaStyle.ReplaceOrAddFeatures" : "ParaStyle.SetFeatures"))
    StyleModel* s = styleOf(ref, C);
    TextObject* f = E.object(features, featuresKind(C));
    if (!s || !f)
        return ATE::kBadParameter;
    // Passing back the style's own features, or features with no attributes, changes nothing.
    AttrsPtr given = payloadOf(*f).attrs;
    if (!given || given == s->features)
        return ATE::kNoError;
    // Set clears the style's values and then takes the given ones; ReplaceOrAdd keeps the rest.
    // With size 12 and font X on the style and size 14 given, ReplaceOrAdd leaves size 14 and font
    // X, while Set leaves size 14 alone.
    Attributes copy = *given;
    if (!Merge)
        s->features->values.clear();
    for (auto const& v : copy.values)
        s->features->values[v.first] = v.second;
    return ATE::kNoError;
}

// Collections -----------------------------------------------------------------------------------

template <bool C>
ATE::ATEErr stylesSize(const void* ref, ASInt32* size)
{
    ATE_ENTER(C ? "CharStyles.GetSize" : "ParaStyles.GetSize")
    TextDocument* d = documentOfCollection(ref, C);
    if (!d || !size)
        return ATE::kBadParameter;
    *size = (ASInt32)visible(*d, C).size();
    return ATE::kNoError;
}

template <bool C, StylesView::Kind V>
ATE::ATEErr showStyles(const void* ref)
{
    ATE_ENTER(C ? (V == StylesView::All ? "CharStyles.ShowAllStyles" : "CharStyles.ShowOnlyUnreferencedStyles")
                : (V == StylesView::All ? "ParaStyles.ShowAllStyles" : "ParaStyles.ShowOnlyUnreferencedStyles"))
    TextDocument* d = documentOfCollection(ref, C);
    if (!d)
        return ATE::kBadParameter;
    StylesView& view = C ? d->charView : d->paraView;
    view.kind = V;
    view.spans.clear();
    return ATE::kNoError;
}

template <bool C>
ATE::ATEErr showReferencedIn(const void* ref, ATE::TextRangeRef range)
{
    ATE_ENTER(C ? "CharStyles.ShowOnlyStylesReferencedIn" : "ParaStyles.ShowOnlyStylesReferencedIn")
    TextDocument* d = documentOfCollection(ref, C);
    TextObject* r = E.object(range, Kind::TextRange);
    // The range is checked against its story now and its span is stored by value, so later changes
    // to the range object do not move the view.
    if (!d || !r || !validSpan(r->span))
        return ATE::kBadParameter;
    StylesView& view = C ? d->charView : d->paraView;
    view.kind = StylesView::ReferencedIn;
    view.spans = {r->span};
    return ATE::kNoError;
}

template <bool C>
ATE::ATEErr moveStyleTo(const void* ref, const void* style, ASInt32 position)
{
    ATE_ENTER(C ? "CharStyles.MoveStyleTo" : "ParaStyles.MoveStyleTo")
    TextDocument* d = documentOfCollection(ref, C);
    Payload* p = nullptr;
    StyleModel* s = styleOf(style, C, &p);
    // The style must belong to this collection's document, but it need not be among the styles the
    // view shows.
    if (!d || !s || p->document != d->id())
        return ATE::kBadParameter;
    std::vector<int> shown = visible(*d, C);
    // Position counts in the shown list, not the full one: an empty view refuses every position.
    if (position < 0 || position >= (ASInt32)shown.size())
        return ATE::kOutOfRange;
    std::vector<StyleModel>& styles = C ? d->charStyles : d->paraStyles;
    auto indexOf = [&styles](int id) {
        for (size_t i = 0; i < styles.size(); ++i)
            if (styles[i].id == id)
                return i;
        return styles.size();
    };
    // With styles A, B, C, D and only B and D shown, moving A to position 1 targets D at index 3:
    // erasing A gives B, C, D and inserting at 3 gives B, C, D, A. Moving D to position 0 targets
    // B at 1 and gives A, D, B, C.
    size_t from = indexOf(s->id);
    size_t to = indexOf(shown[(size_t)position]);
    // Takes the place of the style it displaces: after it when it came from before it, else
    // before it (and stays where it is when that is itself).
    StyleModel moving = styles[from];
    styles.erase(styles.begin() + from);
    styles.insert(styles.begin() + to, moving);
    return ATE::kNoError;
}

// Iterators -------------------------------------------------------------------------------------

template <bool C, typename S, typename I>
ATE::ATEErr newIterator(S styles, ATE::Direction direction, I* out)
{
    ATE_ENTER_OUT(C ? "CharStylesIterator.Initialize" : "ParaStylesIterator.Initialize", out)
    TextDocument* d = documentOfCollection(styles, C);
    if (!d)
        return ATE::kBadParameter;
    TextObject init;
    init.document = d->id();
    init.more().payload = std::make_shared<Payload>();
    init.more().payload->document = d->id();
    // The iterator keeps a snapshot of the ids shown now, so later view changes or moves do not
    // alter what it walks.
    init.more().payload->ids = visible(*d, C);
    // Backward starts at the last id. With no ids it starts at -1, and forward at 0, so both are
    // done at once.
    init.more().payload->position = direction == ATE::kBackward ? (int)init.more().payload->ids.size() - 1 : 0;
    *out = static_cast<I>(E.create(iteratorKind(C), init));
    return ATE::kNoError;
}

// Null as well once the iterator's document is gone.
Payload* iteratorOf(const void* ref, bool character)
{
    TextEngine& e = TextEngine::instance();
    TextObject* o = e.object(ref, iteratorKind(character));
    return o && e.document(o->document) ? &payloadOf(*o) : nullptr;
}

template <bool C>
ATE::ATEErr iteratorNotDone(const void* ref, ATE::ATEBool8* notDone)
{
    ATE_ENTER(C ? "CharStylesIterator.IsNotDone" : "ParaStylesIterator.IsNotDone")
    Payload* p = iteratorOf(ref, C);
    if (!p || !notDone)
        return ATE::kBadParameter;
    *notDone = p->position >= 0 && p->position < (int)p->ids.size();
    return ATE::kNoError;
}

template <bool C, int Step>
ATE::ATEErr iteratorStep(const void* ref)
{
    ATE_ENTER(C ? (Step > 0 ? "CharStylesIterator.Next" : "CharStylesIterator.Previous")
                : (Step > 0 ? "ParaStylesIterator.Next" : "ParaStylesIterator.Previous"))
    Payload* p = iteratorOf(ref, C);
    if (!p)
        return ATE::kBadParameter;
    // Steps stop one past either end.
    p->position = std::max(-1, std::min((int)p->ids.size(), p->position + Step));
    return ATE::kNoError;
}

template <bool C, typename I, typename R>
ATE::ATEErr iteratorItem(I ref, R* style)
{
    ATE_ENTER_OUT(C ? "CharStylesIterator.Item" : "ParaStylesIterator.Item", style)
    Payload* p = iteratorOf(ref, C);
    if (!p)
        return ATE::kBadParameter;
    if (p->position < 0 || p->position >= (int)p->ids.size())
        return ATE::kOutOfRange;
    std::vector<StyleModel>* styles = stylesOf(p->document, C);
    int id = p->ids[(size_t)p->position];
    // A style removed since the snapshot leaves the output null with kNoError, so a walker meets a
    // null item rather than an error.
    if (styles && find(*styles, id))
        *style = static_cast<R>(styleRef(p->document, C, id));
    return ATE::kNoError;
}

template <bool C, typename StyleS, typename StylesS, typename IterS, typename R, typename RS, typename RI,
          typename RF, Kind KI>
void install(StyleS& s, StylesS& c, IterS& it)
{
    // The lambdas take the suite's typed reference and pass it on as const void*; entries whose
    // templates already take R are assigned directly.
    s.GetName = [](R r, ASUnicode* n, ASInt32 l, ASInt32* w) { return getName<C>(r, n, l, w); };
    s.SetName = [](R r, const ASUnicode* n, ATE::ATEBool8* d) { return setName<C>(r, n, d); };
    s.HasParent = [](R r, ATE::ATEBool8* h) { return hasParent<C>(r, h); };
    s.GetParent = getParent<C, R>;
    s.SetParent = setParent<C, R>;
    s.GetFeatures = getFeatures<C, R, RF>;
    s.SetFeatures = putFeatures<C, false, R, RF>;
    s.ReplaceOrAddFeatures = putFeatures<C, true, R, RF>;
    c.GetSize = [](RS r, ASInt32* n) { return stylesSize<C>(r, n); };
    c.ShowAllStyles = [](RS r) { return showStyles<C, StylesView::All>(r); };
    c.ShowOnlyUnreferencedStyles = [](RS r) { return showStyles<C, StylesView::Unreferenced>(r); };
    c.ShowOnlyStylesReferencedIn = [](RS r, ATE::TextRangeRef range) { return showReferencedIn<C>(r, range); };
    c.MoveStyleTo = [](RS r, R style, ASInt32 position) { return moveStyleTo<C>(r, style, position); };
    it.AddRef = countedAddRef<KI, RI>;
    it.Release = countedRelease<KI, RI>;
    it.Initialize = newIterator<C, RS, RI>;
    it.IsNotDone = [](RI r, ATE::ATEBool8* n) { return iteratorNotDone<C>(r, n); };
    it.Next = [](RI r) { return iteratorStep<C, 1>(r); };
    it.Previous = [](RI r) { return iteratorStep<C, -1>(r); };
    it.Item = iteratorItem<C, RI, R>;
}

}  // namespace

void* stylesRef(int document, bool character)
{
    TextObject init;
    init.document = document;
    // Keyed by the document number alone, so each document has one collection of each kind, and
    // the view it shows belongs to the document.
    return TextEngine::instance().stableRef(stylesKind(character), (std::uintptr_t)document, init);
}

void setStyleNameOverReport(int extra) { gNameOverReport = extra; }

void installStyleSuites()
{
    // Reset so that a count left from earlier use does not carry over into the new tables.
    gNameOverReport = 0;
    install<true, ATE::CharStyleSuite, ATE::CharStylesSuite, ATE::CharStylesIteratorSuite, ATE::CharStyleRef,
            ATE::CharStylesRef, ATE::CharStylesIteratorRef, ATE::CharFeaturesRef, Kind::CharStylesIterator>(
        suiteTable<ATE::CharStyleSuite>(), suiteTable<ATE::CharStylesSuite>(),
        suiteTable<ATE::CharStylesIteratorSuite>());
    install<false, ATE::ParaStyleSuite, ATE::ParaStylesSuite, ATE::ParaStylesIteratorSuite, ATE::ParaStyleRef,
            ATE::ParaStylesRef, ATE::ParaStylesIteratorRef, ATE::ParaFeaturesRef, Kind::ParaStylesIterator>(
        suiteTable<ATE::ParaStyleSuite>(), suiteTable<ATE::ParaStylesSuite>(),
        suiteTable<ATE::ParaStylesIteratorSuite>());
}

}  // namespace text
}  // namespace host
