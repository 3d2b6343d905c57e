// "ATE TextRanges Suite": an ordered set of ranges, possibly of several stories. The set holds a
// range entry of its own for each range added (a copy), kept in document order, so its ranges
// follow edits of the text like every other range.
#include <algorithm>

#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"

namespace host {
namespace text {

namespace {

// Every function below starts from this lookup; through SET_OR_FAIL, a handle the engine does not
// answer as a TextRanges object ends the call with kBadParameter.
TextObject* setObject(ATE::TextRangesRef ref) { return TextEngine::instance().object(ref, Kind::TextRanges); }

#define SET_OR_FAIL(o, ref)         \
    TextObject* o = setObject(ref); \
    if (!o)                         \
        return ATE::kBadParameter;

// Counts held range entries, not characters. Add never checks for duplicates, so two entries over
// the same span count as two.
ATE::ATEErr getSize(ATE::TextRangesRef ref, ASInt32* size)
{
    ATE_ENTER("TextRanges.GetSize")
    SET_OR_FAIL(o, ref)
    if (!size)
        return ATE::kBadParameter;
    *size = (ASInt32)o->more().ranges.size();
    return ATE::kNoError;
}

ATE::ATEErr add(ATE::TextRangesRef ref, ATE::TextRangeRef range)
{
    ATE_ENTER("TextRanges.Add")
    SET_OR_FAIL(o, ref)
    TextObject* r = E.object(range, Kind::TextRange);
    // The range must be a live TextRange entry whose span validSpan accepts; anything else leaves
    // the set unchanged.
    if (!r || !validSpan(r->span))
        return ATE::kBadParameter;
    // The new entry goes after every range that is not after it. With (story 1, 0–5) and (1,
    // 10–20) held, adding (1, 6–8) lands at index 1, and a second (1, 6–8) lands at index 2, after
    // the first. The caller's range handle is not itself stored.
    addInOrder(*o, r->span);
    return ATE::kNoError;
}

ATE::ATEErr item(ATE::TextRangesRef ref, ASInt32 index, ATE::TextRangeRef* range)
{
    // Valid indices run from 0 to size−1 in document order; any other index answers kOutOfRange.
    ATE_ENTER_OUT("TextRanges.Item", range)
    SET_OR_FAIL(o, ref)
    if (index < 0 || index >= (ASInt32)o->more().ranges.size())
        return ATE::kOutOfRange;
    // Item hands out the set's own entry, not a new one. addRef gives the caller a reference of
    // its own, and changing that range changes the one the set holds.
    void* r = o->more().ranges[(size_t)index].ref;
    E.addRef(r, Kind::TextRange);
    *range = as<ATE::TextRangeRef>(r);
    return ATE::kNoError;
}

ATE::ATEErr remove(ATE::TextRangesRef ref, ASInt32 index)
{
    ATE_ENTER("TextRanges.Remove")
    SET_OR_FAIL(o, ref)
    if (index < 0 || index >= (ASInt32)o->more().ranges.size())
        return ATE::kOutOfRange;
    // The entry is copied out before erase, because erase shifts the chunk's values and a
    // reference into it would then name the next range.
    HeldRange r = o->more().ranges[(size_t)index];
    o->more().ranges.erase((size_t)index);
    E.releaseHeld(r);
    return ATE::kNoError;
}

ATE::ATEErr removeAll(ATE::TextRangesRef ref)
{
    ATE_ENTER("TextRanges.RemoveAll")
    SET_OR_FAIL(o, ref)
    E.releaseHeld(o->more().ranges.takeAll());
    return ATE::kNoError;
}

ATE::ATEErr getTextSelection(ATE::TextRangesRef ref, ATE::TextRangesRef* selection)
{
    ATE_ENTER_OUT("TextRanges.GetTextSelection", selection)
    SET_OR_FAIL(o, ref)
    std::vector<Span> spans = spansOf(*o);
    // The selection is looked for only in the document of the first range in document order, even
    // when later ranges lie elsewhere. An empty set, or a first range with no document, leaves
    // selection untouched and still answers kNoError.
    TextDocument* d = spans.empty() ? nullptr : documentOf(spans.front());
    if (d)
        *selection = as<ATE::TextRangesRef>(selectionWithin(*d, spans));
    return ATE::kNoError;
}

ATE::ATEErr getParagraphsIterator(ATE::TextRangesRef ref, ATE::ParagraphsIteratorRef* it)
{
    ATE_ENTER_OUT("TextRanges.GetParagraphsIterator", it)
    SET_OR_FAIL(o, ref)
    *it = as<ATE::ParagraphsIteratorRef>(newSpanIterator(Kind::ParagraphsIterator, paragraphsOf(spansOf(*o))));
    return ATE::kNoError;
}

ATE::ATEErr getWordsIterator(ATE::TextRangesRef ref, ATE::WordsIteratorRef* it)
{
    ATE_ENTER_OUT("TextRanges.GetWordsIterator", it)
    SET_OR_FAIL(o, ref)
    *it = as<ATE::WordsIteratorRef>(newSpanIterator(Kind::WordsIterator, wordsOf(spansOf(*o))));
    return ATE::kNoError;
}

ATE::ATEErr getTextRunsIterator(ATE::TextRangesRef ref, ATE::TextRunsIteratorRef* it)
{
    ATE_ENTER_OUT("TextRanges.GetTextRunsIterator", it)
    SET_OR_FAIL(o, ref)
    *it = as<ATE::TextRunsIteratorRef>(newSpanIterator(Kind::TextRunsIterator, runsOf(spansOf(*o))));
    return ATE::kNoError;
}

ATE::ATEErr getContents(ATE::TextRangesRef ref, ASUnicode* text, ASInt32 max, ASInt32* written)
{
    ATE_ENTER("TextRanges.GetContents")
    SET_OR_FAIL(o, ref)
    return writeContents(contentsOf(spansOf(*o)), text, max, written);
}

// Case changes apply to every range of the set, and changeCase's result is answered as it is.
ATE::ATEErr changeCaseOf(ATE::TextRangesRef ref, ATE::CaseChangeType type)
{
    ATE_ENTER("TextRanges.ChangeCase")
    SET_OR_FAIL(o, ref)
    return changeCase(spansOf(*o), type);
}

// Any non-zero add passes true to select, so every non-zero ATEBool8 value counts alike.
ATE::ATEErr selectSet(ATE::TextRangesRef ref, ATE::ATEBool8 add)
{
    ATE_ENTER("TextRanges.Select")
    SET_OR_FAIL(o, ref)
    select(spansOf(*o), add != 0);
    return ATE::kNoError;
}

// Defines a one-argument suite function that runs body on the set o after the lookup. Once the
// lookup succeeds it always answers kNoError.
#define SET_ACTION(fn, name, body)         \
    ATE::ATEErr fn(ATE::TextRangesRef ref) \
    {                                      \
        ATE_ENTER("TextRanges." name)      \
        SET_OR_FAIL(o, ref)                \
        body;                              \
        return ATE::kNoError;              \
    }

// In each helper call, the true/false argument selects character (true) or paragraph (false)
// attributes, matching the function's name.
SET_ACTION(deSelect, "DeSelect", deselect(spansOf(*o)))
SET_ACTION(clearNamedCharStyle, "ClearNamedCharStyle", clearNamedStyle(spansOf(*o), true))
SET_ACTION(clearNamedParaStyle, "ClearNamedParaStyle", clearNamedStyle(spansOf(*o), false))
SET_ACTION(clearLocalCharFeatures, "ClearLocalCharFeatures", setLocal(spansOf(*o), true, 0))
SET_ACTION(clearLocalParaFeatures, "ClearLocalParaFeatures", setLocal(spansOf(*o), false, 0))

// Inspectors and unique features of the set's text.
#define SET_HANDS_OUT(fn, name, RefT, make)            \
    ATE::ATEErr fn(ATE::TextRangesRef ref, RefT* out)  \
    {                                                  \
        ATE_ENTER_OUT("TextRanges." name, out)         \
        SET_OR_FAIL(o, ref)                            \
        std::vector<Span> spans = spansOf(*o);         \
        *out = as<RefT>(make);                         \
        return ATE::kNoError;                          \
    }

SET_HANDS_OUT(getCharInspector, "GetCharInspector", ATE::CharInspectorRef, newInspector(Kind::CharInspector, spans))
SET_HANDS_OUT(getParaInspector, "GetParaInspector", ATE::ParaInspectorRef, newInspector(Kind::ParaInspector, spans))
SET_HANDS_OUT(getUniqueCharFeatures, "GetUniqueCharFeatures", ATE::CharFeaturesRef,
              newFeatures(Kind::CharFeatures, commonAttrs(spans, true, false)))
SET_HANDS_OUT(getUniqueParaFeatures, "GetUniqueParaFeatures", ATE::ParaFeaturesRef,
              newFeatures(Kind::ParaFeatures, commonAttrs(spans, false, false)))
SET_HANDS_OUT(getUniqueLocalCharFeatures, "GetUniqueLocalCharFeatures", ATE::CharFeaturesRef,
              newFeatures(Kind::CharFeatures, commonAttrs(spans, true, true)))
SET_HANDS_OUT(getUniqueLocalParaFeatures, "GetUniqueLocalParaFeatures", ATE::ParaFeaturesRef,
              newFeatures(Kind::ParaFeatures, commonAttrs(spans, false, true)))

ATE::ATEErr hasLocalChar(ATE::TextRangesRef ref, ATE::ATEBool8* has)
{
    // The answer comes from hasLocal over every range's span. A null has pointer is refused with
    // kBadParameter.
    ATE_ENTER("TextRanges.HasLocalCharFeatures")
    SET_OR_FAIL(o, ref)
    if (!has)
        return ATE::kBadParameter;
    *has = hasLocal(spansOf(*o), true);
    return ATE::kNoError;
}

ATE::ATEErr hasLocalPara(ATE::TextRangesRef ref, ATE::ATEBool8* has)
{
    // Same as hasLocalChar, with false selecting paragraph attributes.
    ATE_ENTER("TextRanges.HasLocalParaFeatures")
    SET_OR_FAIL(o, ref)
    if (!has)
        return ATE::kBadParameter;
    *has = hasLocal(spansOf(*o), false);
    return ATE::kNoError;
}

// Set replaces the characters' local features, replace-or-add merges the assigned ones in.
#define SET_SETS_LOCAL(fn, name, RefT, K, character, merge)           \
    ATE::ATEErr fn(ATE::TextRangesRef ref, RefT features)             \
    {                                                                 \
        ATE_ENTER("TextRanges." name)                                 \
        SET_OR_FAIL(o, ref)                                           \
        TextObject* f = E.object(features, K);                        \
        if (!f)                                                       \
            return ATE::kBadParameter;                                \
        Payload& p = payloadOf(*f);                                   \
        applyLocal(spansOf(*o), character, p.attrs ? *p.attrs : Attributes(), merge); \
        return ATE::kNoError;                                         \
    }

// A features handle of the wrong kind is refused. A features object with no attribute set is
// applied as an empty one: the set variants then leave each character with an empty local set, and
// replace-or-add assigns no new value.
SET_SETS_LOCAL(setLocalChar, "SetLocalCharFeatures", ATE::CharFeaturesRef, Kind::CharFeatures, true, false)
SET_SETS_LOCAL(replaceLocalChar, "ReplaceOrAddLocalCharFeatures", ATE::CharFeaturesRef, Kind::CharFeatures, true, true)
SET_SETS_LOCAL(setLocalPara, "SetLocalParaFeatures", ATE::ParaFeaturesRef, Kind::ParaFeatures, false, false)
SET_SETS_LOCAL(replaceLocalPara, "ReplaceOrAddLocalParaFeatures", ATE::ParaFeaturesRef, Kind::ParaFeatures, false, true)

}  // namespace

// Fills the ATE TextRanges suite table with the functions above. AddRef, Release and Initialize
// come from the shared counted templates for Kind::TextRanges, as with the paint and array suites.
void installTextRangesSuite()
{
    ATE::TextRangesSuite& s = suiteTable<ATE::TextRangesSuite>();
    s.AddRef = countedAddRef<Kind::TextRanges, ATE::TextRangesRef>;
    s.Release = countedRelease<Kind::TextRanges, ATE::TextRangesRef>;
    s.Initialize = countedInitialize<Kind::TextRanges, ATE::TextRangesRef>;
    s.GetSize = getSize;
    s.Add = add;
    s.Item = item;
    s.Remove = remove;
    s.RemoveAll = removeAll;
    s.GetTextSelection = getTextSelection;
    s.GetParagraphsIterator = getParagraphsIterator;
    s.GetWordsIterator = getWordsIterator;
    s.GetTextRunsIterator = getTextRunsIterator;
    s.GetContents = getContents;
    s.ChangeCase = changeCaseOf;
    s.Select = selectSet;
    s.DeSelect = deSelect;
    s.GetCharInspector = getCharInspector;
    s.GetParaInspector = getParaInspector;
    s.ClearNamedCharStyle = clearNamedCharStyle;
    s.ClearNamedParaStyle = clearNamedParaStyle;
    s.GetUniqueCharFeatures = getUniqueCharFeatures;
    s.GetUniqueParaFeatures = getUniqueParaFeatures;
    s.HasLocalCharFeatures = hasLocalChar;
    s.HasLocalParaFeatures = hasLocalPara;
    s.GetUniqueLocalCharFeatures = getUniqueLocalCharFeatures;
    s.GetUniqueLocalParaFeatures = getUniqueLocalParaFeatures;
    s.SetLocalCharFeatures = setLocalChar;
    s.ReplaceOrAddLocalCharFeatures = replaceLocalChar;
    s.ClearLocalCharFeatures = clearLocalCharFeatures;
    s.SetLocalParaFeatures = setLocalPara;
    s.ReplaceOrAddLocalParaFeatures = replaceLocalPara;
    s.ClearLocalParaFeatures = clearLocalParaFeatures;
}

}  // namespace text
}  // namespace host

// File-local helpers: gone before the next file of a unity batch.
#undef SET_OR_FAIL
#undef SET_ACTION
#undef SET_HANDS_OUT
#undef SET_SETS_LOCAL
