// "ATE TextRange Suite": a stretch of one story. Edits through a range move every other range of
// the story with the text (TextEngine::textInserted, textRemoved); the range that inserts grows
// over what it inserted.
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"
#include "platform/host/text/TextComposer.h"

namespace host {
namespace text {

namespace {

// Looks up by kind only. The suite calls go through valid instead, so a range whose story no
// longer holds its span is refused.
TextObject* rangeObject(ATE::TextRangeRef ref) { return TextEngine::instance().object(ref, Kind::TextRange); }

// The range's entry when its story is there and its span lies in it.
TextObject* valid(ATE::TextRangeRef ref)
{
    TextObject* o = rangeObject(ref);
    return o && validSpan(o->span) ? o : nullptr;
}

// Used by every range call here except the insert calls, which call valid themselves; the Range
// forms of insert check both ranges that way.
#define RANGE_OR_FAIL(o, ref)   \
    TextObject* o = valid(ref); \
    if (!o)                     \
        return ATE::kBadParameter;

ATE::ATEErr clone(ATE::TextRangeRef ref, ATE::TextRangeRef* copy)
{
    ATE_ENTER_OUT("TextRange.Clone", copy)
    RANGE_OR_FAIL(o, ref)
    *copy = as<ATE::TextRangeRef>(E.newRange(o->span));
    return ATE::kNoError;
}

ATE::ATEErr getStart(ATE::TextRangeRef ref, ASInt32* v)
{
    ATE_ENTER("TextRange.GetStart")
    RANGE_OR_FAIL(o, ref)
    if (!v)
        return ATE::kBadParameter;
    *v = o->span.start;
    return ATE::kNoError;
}

ATE::ATEErr getEnd(ATE::TextRangeRef ref, ASInt32* v)
{
    ATE_ENTER("TextRange.GetEnd")
    RANGE_OR_FAIL(o, ref)
    if (!v)
        return ATE::kBadParameter;
    *v = o->span.end;
    return ATE::kNoError;
}

ATE::ATEErr getSize(ATE::TextRangeRef ref, ASInt32* v)
{
    ATE_ENTER("TextRange.GetSize")
    RANGE_OR_FAIL(o, ref)
    if (!v)
        return ATE::kBadParameter;
    *v = o->span.end - o->span.start;
    return ATE::kNoError;
}

// A range's own call moves it: a set that holds it keeps it in its place (RangeSetOrder.h).
template <typename Move>
ATE::ATEErr moving(TextObject* o, Move move)
{
    // Leaves the set before the span changes and rejoins after it, using the handle leaveSet
    // returned, so the set can place the range by its new span. Rejoining happens even when move
    // reports an error.
    void* set = leaveSet(*o);
    ATE::ATEErr result = move();
    rejoinSet(*o, set);
    return result;
}

// Indices outside the story are refused; a start past the end takes the end along, an end before
// the start the start.
ATE::ATEErr setRangeOf(TextObject* o, ASInt32 start, ASInt32 end)
{
    int n = storyOf(o->span)->size();
    // The check runs before anything moves, so a refused call leaves the range and its set
    // untouched. Example with a story of 10 units: SetRange(3, 12) and SetRange(6, 4) both answer
    // kOutOfRange.
    if (start < 0 || end < 0 || start > n || end > n || start > end)
        return ATE::kOutOfRange;
    return moving(o, [&] {
        o->span.start = start;
        o->span.end = end;
        return ATE::kNoError;
    });
}

ATE::ATEErr setStart(ATE::TextRangeRef ref, ASInt32 start)
{
    // Example on [2,5]: SetStart(7) becomes setRangeOf(7, 7), giving [7,7], while SetStart(3)
    // keeps the end, giving [3,5].
    ATE_ENTER("TextRange.SetStart")
    RANGE_OR_FAIL(o, ref)
    return setRangeOf(o, start, start > o->span.end ? start : o->span.end);
}

ATE::ATEErr setEnd(ATE::TextRangeRef ref, ASInt32 end)
{
    // Example on [2,5]: SetEnd(1) becomes setRangeOf(1, 1), giving [1,1], while SetEnd(9) on a
    // story of 10 gives [2,9].
    ATE_ENTER("TextRange.SetEnd")
    RANGE_OR_FAIL(o, ref)
    return setRangeOf(o, end < o->span.start ? end : o->span.start, end);
}

ATE::ATEErr setRange(ATE::TextRangeRef ref, ASInt32 start, ASInt32 end)
{
    ATE_ENTER("TextRange.SetRange")
    RANGE_OR_FAIL(o, ref)
    return setRangeOf(o, start, end);
}

ATE::ATEErr collapse(ATE::TextRangeRef ref, ATE::CollapseDirection direction)
{
    ATE_ENTER("TextRange.Collapse")
    RANGE_OR_FAIL(o, ref)
    if (direction != ATE::CollapseEnd && direction != ATE::CollapseStart)
        return ATE::kBadParameter;
    // CollapseEnd keeps the end and CollapseStart keeps the start, leaving an empty range either
    // way. Any other direction was refused above, before the set was touched.
    return moving(o, [&] {
        if (direction == ATE::CollapseEnd)
            o->span.start = o->span.end;
        else
            o->span.end = o->span.start;
        return ATE::kNoError;
    });
}

// Moves both ends by unit characters, as far as the story allows; answers how far it went.
ATE::ATEErr move(ATE::TextRangeRef ref, ASInt32 unit, ASInt32* moved)
{
    ATE_ENTER("TextRange.Move")
    RANGE_OR_FAIL(o, ref)
    if (!moved)
        return ATE::kBadParameter;
    // Clamped before adding, so that no count can overflow the ends.
    int n = storyOf(o->span)->size();
    // Example with a story of 10 and span [3,6]: a unit of -5 is cut to -3, giving [0,3] and moved
    // -3; a unit of 8 is cut to 4, giving [7,10] and moved 4. The range's size never changes.
    int d = unit;
    if (d < -o->span.start)
        d = -o->span.start;
    if (d > n - o->span.end)
        d = n - o->span.end;
    *moved = d;
    return moving(o, [&] {
        o->span.start += d;
        o->span.end += d;
        return ATE::kNoError;
    });
}

ATE::ATEErr getStory(ATE::TextRangeRef ref, ATE::StoryRef* story)
{
    ATE_ENTER_OUT("TextRange.GetStory", story)
    RANGE_OR_FAIL(o, ref)
    *story = as<ATE::StoryRef>(E.storyRef(o->span.story));
    return ATE::kNoError;
}

// The range moves to the other story, its ends kept within that story's text.
ATE::ATEErr setStory(ATE::TextRangeRef ref, ATE::StoryRef story)
{
    ATE_ENTER("TextRange.SetStory")
    RANGE_OR_FAIL(o, ref)
    TextObject* s = E.object(story, Kind::Story);
    StoryModel* m = s ? E.story(s->span.story) : nullptr;
    if (!m)
        return ATE::kBadParameter;
    return moving(o, [&] {
        // moveToStory is called first, with this range's ref. The document is then taken from the
        // new story, because that story may belong to another document.
        E.moveToStory(ref, m->id);
        o->document = m->document;
        // The end is clamped before the start so that the start can be clamped to it. Span [5,20]
        // moved into a story of 12 becomes [5,12]; moved into a story of 3 it becomes [3,3].
        o->span.end = std::min(o->span.end, m->size());
        o->span.start = std::min(o->span.start, o->span.end);
        return ATE::kNoError;
    });
}

ATE::ATEErr getTextSelection(ATE::TextRangeRef ref, ATE::TextRangesRef* selection)
{
    ATE_ENTER_OUT("TextRange.GetTextSelection", selection)
    RANGE_OR_FAIL(o, ref)
    *selection = as<ATE::TextRangesRef>(selectionWithin(*documentOf(o->span), {o->span}));
    return ATE::kNoError;
}

ATE::ATEErr getTextFramesIterator(ATE::TextRangeRef ref, ATE::TextFramesIteratorRef* it)
{
    // The frames come from the document found from the range's own span.
    ATE_ENTER_OUT("TextRange.GetTextFramesIterator", it)
    RANGE_OR_FAIL(o, ref)
    *it = as<ATE::TextFramesIteratorRef>(newFramesIterator(*documentOf(o->span), framesOf({o->span})));
    return ATE::kNoError;
}

ATE::ATEErr getParagraphsIterator(ATE::TextRangeRef ref, ATE::ParagraphsIteratorRef* it)
{
    // Paragraphs, words and runs are collected from the span when the iterator is made and handed
    // to a span iterator of the matching kind.
    ATE_ENTER_OUT("TextRange.GetParagraphsIterator", it)
    RANGE_OR_FAIL(o, ref)
    *it = as<ATE::ParagraphsIteratorRef>(newSpanIterator(Kind::ParagraphsIterator, paragraphsOf({o->span})));
    return ATE::kNoError;
}

ATE::ATEErr getWordsIterator(ATE::TextRangeRef ref, ATE::WordsIteratorRef* it)
{
    ATE_ENTER_OUT("TextRange.GetWordsIterator", it)
    RANGE_OR_FAIL(o, ref)
    *it = as<ATE::WordsIteratorRef>(newSpanIterator(Kind::WordsIterator, wordsOf({o->span})));
    return ATE::kNoError;
}

ATE::ATEErr getTextRunsIterator(ATE::TextRangeRef ref, ATE::TextRunsIteratorRef* it)
{
    ATE_ENTER_OUT("TextRange.GetTextRunsIterator", it)
    RANGE_OR_FAIL(o, ref)
    *it = as<ATE::TextRunsIteratorRef>(newSpanIterator(Kind::TextRunsIterator, runsOf({o->span})));
    return ATE::kNoError;
}

// Inspectors, unique features and style collections of the range's text.
#define RANGE_HANDS_OUT(fn, name, RefT, make)         \
    ATE::ATEErr fn(ATE::TextRangeRef ref, RefT* out)  \
    {                                                 \
        ATE_ENTER_OUT("TextRange." name, out)         \
        RANGE_OR_FAIL(o, ref)                         \
        std::vector<Span> spans{o->span};             \
        *out = as<RefT>(make);                        \
        return ATE::kNoError;                         \
    }

// spans is declared inside each generated function so that make can use it; the style collections
// ignore it and come from the range's document. In commonAttrs the second argument picks character
// or paragraph features, and the third is true only for the Local variants.
RANGE_HANDS_OUT(getCharInspector, "GetCharInspector", ATE::CharInspectorRef, newInspector(Kind::CharInspector, spans))
RANGE_HANDS_OUT(getParaInspector, "GetParaInspector", ATE::ParaInspectorRef, newInspector(Kind::ParaInspector, spans))
RANGE_HANDS_OUT(getNamedCharStyles, "GetNamedCharStyles", ATE::CharStylesRef, stylesRef(o->document, true))
RANGE_HANDS_OUT(getNamedParaStyles, "GetNamedParaStyles", ATE::ParaStylesRef, stylesRef(o->document, false))
RANGE_HANDS_OUT(getUniqueCharFeatures, "GetUniqueCharFeatures", ATE::CharFeaturesRef,
                newFeatures(Kind::CharFeatures, commonAttrs(spans, true, false)))
RANGE_HANDS_OUT(getUniqueParaFeatures, "GetUniqueParaFeatures", ATE::ParaFeaturesRef,
                newFeatures(Kind::ParaFeatures, commonAttrs(spans, false, false)))
RANGE_HANDS_OUT(getUniqueLocalCharFeatures, "GetUniqueLocalCharFeatures", ATE::CharFeaturesRef,
                newFeatures(Kind::CharFeatures, commonAttrs(spans, true, true)))
RANGE_HANDS_OUT(getUniqueLocalParaFeatures, "GetUniqueLocalParaFeatures", ATE::ParaFeaturesRef,
                newFeatures(Kind::ParaFeatures, commonAttrs(spans, false, true)))

Units unitsOf(const ASUnicode* text, ASInt32 length)
{
    // A negative length means the text ends at its first 0, and that 0 is not copied. The insert
    // calls refuse lengths below -1, so from them only -1 reaches this scan.
    if (length < 0) {
        length = 0;
        while (text[length] != 0)
            ++length;
    }
    return Units(text, text + length);
}

ATE::ATEErr setNamedStyle(ATE::TextRangeRef ref, const ASUnicode* name, ATE::ATEBool8* done, bool character)
{
    RANGE_OR_FAIL(o, ref)
    if (!name || !done)
        return ATE::kBadParameter;
    TextDocument* d = documentOf(o->span);
    // The name is read up to its terminator and compared unit for unit with each style's name; the
    // first style that matches is used.
    Units wanted = unitsOf(name, -1);
    *done = 0;
    for (StyleModel const& style : character ? d->charStyles : d->paraStyles) {
        if (style.name == wanted) {
            StoryModel* s = storyOf(o->span);
            // Every index from start to end - 1 gets the style's id, so paragraph styles are also
            // stored per character. An empty range still finds the style and reports done with
            // nothing changed.
            for (int k = o->span.start; k < o->span.end; ++k)
                (character ? s->charStyle : s->paraStyle)[(size_t)k] = style.id;
            *done = 1;
            break;
        }
    }
    // An unknown name is not an error: done stays 0 and the call answers kNoError.
    return ATE::kNoError;
}

ATE::ATEErr setNamedCharStyle(ATE::TextRangeRef ref, const ASUnicode* name, ATE::ATEBool8* done)
{
    ATE_ENTER("TextRange.SetNamedCharStyle")
    return setNamedStyle(ref, name, done, true);
}

ATE::ATEErr setNamedParaStyle(ATE::TextRangeRef ref, const ASUnicode* name, ATE::ATEBool8* done)
{
    ATE_ENTER("TextRange.SetNamedParaStyle")
    return setNamedStyle(ref, name, done, false);
}

#define RANGE_ACTION(fn, name, body)     \
    ATE::ATEErr fn(ATE::TextRangeRef ref) \
    {                                     \
        ATE_ENTER("TextRange." name)      \
        RANGE_OR_FAIL(o, ref)             \
        body;                             \
        return ATE::kNoError;             \
    }

// Each action runs only on a valid range and answers kNoError. FitHeadlines appends a copy of the
// span to the document's list on every call, so two calls record the span twice.
RANGE_ACTION(clearNamedCharStyle, "ClearNamedCharStyle", clearNamedStyle({o->span}, true))
RANGE_ACTION(clearNamedParaStyle, "ClearNamedParaStyle", clearNamedStyle({o->span}, false))
RANGE_ACTION(clearLocalCharFeatures, "ClearLocalCharFeatures", setLocal({o->span}, true, 0))
RANGE_ACTION(clearLocalParaFeatures, "ClearLocalParaFeatures", setLocal({o->span}, false, 0))
RANGE_ACTION(deSelect, "DeSelect", deselect({o->span}))
RANGE_ACTION(fitHeadlines, "FitHeadlines", documentOf(o->span)->fittedHeadlines.push_back(o->span))

ATE::ATEErr hasLocalCharFeatures(ATE::TextRangeRef ref, ATE::ATEBool8* has)
{
    ATE_ENTER("TextRange.HasLocalCharFeatures")
    RANGE_OR_FAIL(o, ref)
    if (!has)
        return ATE::kBadParameter;
    *has = hasLocal({o->span}, true);
    return ATE::kNoError;
}

ATE::ATEErr hasLocalParaFeatures(ATE::TextRangeRef ref, ATE::ATEBool8* has)
{
    ATE_ENTER("TextRange.HasLocalParaFeatures")
    RANGE_OR_FAIL(o, ref)
    if (!has)
        return ATE::kBadParameter;
    *has = hasLocal({o->span}, false);
    return ATE::kNoError;
}

// Set replaces the characters' local features, replace-or-add merges the assigned ones in.
#define RANGE_SETS_LOCAL(fn, name, RefT, K, character, merge)        \
    ATE::ATEErr fn(ATE::TextRangeRef ref, RefT features)            \
    {                                                               \
        ATE_ENTER("TextRange." name)                                \
        RANGE_OR_FAIL(o, ref)                                       \
        TextObject* f = E.object(features, K);                      \
        if (!f)                                                     \
            return ATE::kBadParameter;                              \
        Payload& p = payloadOf(*f);                                 \
        applyLocal({o->span}, character, p.attrs ? *p.attrs : Attributes(), merge); \
        return ATE::kNoError;                                       \
    }

// A features entry whose payload has no attributes is applied as an empty Attributes.
RANGE_SETS_LOCAL(setLocalCharFeatures, "SetLocalCharFeatures", ATE::CharFeaturesRef, Kind::CharFeatures, true, false)
RANGE_SETS_LOCAL(replaceOrAddLocalCharFeatures, "ReplaceOrAddLocalCharFeatures", ATE::CharFeaturesRef,
                 Kind::CharFeatures, true, true)
RANGE_SETS_LOCAL(setLocalParaFeatures, "SetLocalParaFeatures", ATE::ParaFeaturesRef, Kind::ParaFeatures, false, false)
RANGE_SETS_LOCAL(replaceOrAddLocalParaFeatures, "ReplaceOrAddLocalParaFeatures", ATE::ParaFeaturesRef,
                 Kind::ParaFeatures, false, true)

// Inserts text at the range's start (before) or end (after); the range then covers it too.
ATE::ATEErr insert(ATE::TextRangeRef ref, Units const& text, bool before)
{
    TextObject* o = valid(ref);
    if (!o)
        return ATE::kBadParameter;
    // The insertion point is read before the story changes. Example on [4,6] inserting 3 units:
    // after puts them at 6 and before puts them at 4, and in both cases the range becomes [4,9]
    // because only its end grows.
    int at = before ? o->span.start : o->span.end;
    int n = (int)text.size();
    // Empty text returns before the range leaves its set, so the engine is never told of it.
    if (n == 0)
        return ATE::kNoError;
    return moving(o, [&] {
        storyOf(o->span)->insert(at, text);
        o->span.end += n;
        // Called after both the story and this span are updated. ref is passed so the engine can
        // tell the inserting range apart while it shifts the story's other ranges.
        TextEngine::instance().textInserted(o->span.story, at, n, ref);
        return ATE::kNoError;
    });
}

ATE::ATEErr insertBefore(ATE::TextRangeRef ref, const ASUnicode* text, ASInt32 length)
{
    ATE_ENTER("TextRange.InsertBefore")
    if (!text || length < -1)
        return ATE::kBadParameter;
    // text must be non-null even when length is 0; a length of -1 reads up to the terminator.
    return insert(ref, unitsOf(text, length), true);
}

ATE::ATEErr insertAfter(ATE::TextRangeRef ref, const ASUnicode* text, ASInt32 length)
{
    ATE_ENTER("TextRange.InsertAfter")
    if (!text || length < -1)
        return ATE::kBadParameter;
    return insert(ref, unitsOf(text, length), false);
}

ATE::ATEErr insertBeforeRange(ATE::TextRangeRef ref, ATE::TextRangeRef text)
{
    ATE_ENTER("TextRange.InsertBeforeRange")
    TextObject* t = valid(text);
    if (!t)
        return ATE::kBadParameter;
    // The source text is copied into its own units before the story changes, so text may be ref
    // itself or another range of the same story.
    return insert(ref, contentsOf({t->span}), true);
}

ATE::ATEErr insertAfterRange(ATE::TextRangeRef ref, ATE::TextRangeRef text)
{
    ATE_ENTER("TextRange.InsertAfterRange")
    TextObject* t = valid(text);
    if (!t)
        return ATE::kBadParameter;
    return insert(ref, contentsOf({t->span}), false);
}

ATE::ATEErr getContents(ATE::TextRangeRef ref, ASUnicode* text, ASInt32 max, ASInt32* written)
{
    // writeContents applies the buffer limit and sets the written count, working from a copy of
    // the range's text.
    ATE_ENTER("TextRange.GetContents")
    RANGE_OR_FAIL(o, ref)
    return writeContents(contentsOf({o->span}), text, max, written);
}

ATE::ATEErr selectRange(ATE::TextRangeRef ref, ATE::ATEBool8 add)
{
    ATE_ENTER("TextRange.Select")
    RANGE_OR_FAIL(o, ref)
    select({o->span}, add != 0);
    return ATE::kNoError;
}

ATE::ATEErr changeCaseOf(ATE::TextRangeRef ref, ATE::CaseChangeType type)
{
    // The result of changeCase is returned as this call's own error code.
    ATE_ENTER("TextRange.ChangeCase")
    RANGE_OR_FAIL(o, ref)
    return changeCase({o->span}, type);
}

ATE::ATEErr remove(ATE::TextRangeRef ref)
{
    ATE_ENTER("TextRange.Remove")
    RANGE_OR_FAIL(o, ref)
    Span s = o->span;
    // An empty range removes nothing, and the engine is not told.
    if (s.start == s.end)
        return ATE::kNoError;
    storyOf(s)->erase(s.start, s.end);
    E.textRemoved(s.story, s.start, s.end);
    return ATE::kNoError;
}

}  // namespace

void installTextRangeSuite()
{
    // Binds each TextRange slot to this file's functions. Select and ChangeCase point at
    // selectRange and changeCaseOf, whose names differ from the helpers select and changeCase that
    // they call.
    ATE::TextRangeSuite& s = suiteTable<ATE::TextRangeSuite>();
    s.AddRef = countedAddRef<Kind::TextRange, ATE::TextRangeRef>;
    s.Release = countedRelease<Kind::TextRange, ATE::TextRangeRef>;
    s.Clone = clone;
    s.GetStart = getStart;
    s.SetStart = setStart;
    s.GetEnd = getEnd;
    s.SetEnd = setEnd;
    s.GetSize = getSize;
    s.SetRange = setRange;
    s.Collapse = collapse;
    s.Move = move;
    s.GetStory = getStory;
    s.SetStory = setStory;
    s.GetTextSelection = getTextSelection;
    s.GetTextFramesIterator = getTextFramesIterator;
    s.GetParagraphsIterator = getParagraphsIterator;
    s.GetWordsIterator = getWordsIterator;
    s.GetTextRunsIterator = getTextRunsIterator;
    s.GetCharInspector = getCharInspector;
    s.GetParaInspector = getParaInspector;
    s.GetNamedCharStyles = getNamedCharStyles;
    s.GetNamedParaStyles = getNamedParaStyles;
    s.SetNamedCharStyle = setNamedCharStyle;
    s.SetNamedParaStyle = setNamedParaStyle;
    s.ClearNamedCharStyle = clearNamedCharStyle;
    s.ClearNamedParaStyle = clearNamedParaStyle;
    s.GetUniqueCharFeatures = getUniqueCharFeatures;
    s.GetUniqueParaFeatures = getUniqueParaFeatures;
    s.HasLocalCharFeatures = hasLocalCharFeatures;
    s.HasLocalParaFeatures = hasLocalParaFeatures;
    s.GetUniqueLocalCharFeatures = getUniqueLocalCharFeatures;
    s.GetUniqueLocalParaFeatures = getUniqueLocalParaFeatures;
    s.SetLocalCharFeatures = setLocalCharFeatures;
    s.ReplaceOrAddLocalCharFeatures = replaceOrAddLocalCharFeatures;
    s.ClearLocalCharFeatures = clearLocalCharFeatures;
    s.SetLocalParaFeatures = setLocalParaFeatures;
    s.ReplaceOrAddLocalParaFeatures = replaceOrAddLocalParaFeatures;
    s.ClearLocalParaFeatures = clearLocalParaFeatures;
    s.InsertBefore = insertBefore;
    s.InsertAfter = insertAfter;
    s.InsertBeforeRange = insertBeforeRange;
    s.InsertAfterRange = insertAfterRange;
    s.GetContents = getContents;
    s.Select = selectRange;
    s.DeSelect = deSelect;
    s.ChangeCase = changeCaseOf;
    s.FitHeadlines = fitHeadlines;
    s.Remove = remove;
}

}  // namespace text
}  // namespace host
