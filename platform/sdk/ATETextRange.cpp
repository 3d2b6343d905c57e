/*
 * Defines the text range and the set of ranges, both thin forwarders to their suites through
 * __check. A range's getters read its ends and its setters move them. Its other methods hand out
 * new wrappers for iterators, inspectors, styles and features, each adopting the reference the
 * engine writes out. The set repeats most of these over all its ranges, adds Add, Item and Remove
 * by index, and, unlike a range, its default constructor makes it empty. Text goes in through the
 * Insert methods and comes out through GetContents into the caller's buffer.
 */
#include "platform/sdk/ATEWrapperSupport.h"

// R_SUITE serves ITextRange and RS_SUITE serves ITextRanges, and each use goes through __need.
#define R_SUITE __need(__nuvplugin_sTextRange)
#define RS_SUITE __need(__nuvplugin_sTextRanges)

namespace ATE {

// A default ITextRange holds null; ranges that point at text come from methods such as
// IStory::GetTextRange or ITextRanges::Item.
ATE_DEFINE_COUNTED(ITextRange, TextRangeRef, __nuvplugin_sTextRange)
ATE_DEFINE_NULL_DEFAULT(ITextRange)

ITextRange ITextRange::Clone() const { ATE_GET_REF(ITextRange, TextRangeRef, __nuvplugin_sTextRange, Clone) }
// ATE_GET declares value and fills it through the suite entry named last; the getters here return
// it as is.
ASInt32 ITextRange::GetStart() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sTextRange, GetStart)
    return value;
}
// Moving [5,10] to [20,30] with SetStart first passes through start 20 with end 10. SetRange sends
// both ends in one call, so no such in-between pair reaches the engine.
void ITextRange::SetStart(ASInt32 start) { __check(R_SUITE->SetStart(_ref, start)); }
ASInt32 ITextRange::GetEnd() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sTextRange, GetEnd)
    return value;
}
void ITextRange::SetEnd(ASInt32 end) { __check(R_SUITE->SetEnd(_ref, end)); }
ASInt32 ITextRange::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sTextRange, GetSize)
    return value;
}
void ITextRange::SetRange(ASInt32 start, ASInt32 end) { __check(R_SUITE->SetRange(_ref, start, end)); }
void ITextRange::Collapse(CollapseDirection direction) { __check(R_SUITE->Collapse(_ref, direction)); }
// Returns the count the engine writes back, or 0 if it writes none; the requested unit is passed
// on as is.
ASInt32 ITextRange::Move(ASInt32 unit)
{
    ASInt32 moved = 0;
    __check(R_SUITE->Move(_ref, unit, &moved));
    return moved;
}
IStory ITextRange::GetStory() const { ATE_GET_REF(IStory, StoryRef, __nuvplugin_sTextRange, GetStory) }
// Passes the story's raw reference; the story wrapper keeps its own count.
void ITextRange::SetStory(IStory const& story) { __check(R_SUITE->SetStory(_ref, story.GetRef())); }
ITextRanges ITextRange::GetTextSelection() const
{
    ATE_GET_REF(ITextRanges, TextRangesRef, __nuvplugin_sTextRange, GetTextSelection)
}
ITextFramesIterator ITextRange::GetTextFramesIterator() const
{
    ATE_GET_REF(ITextFramesIterator, TextFramesIteratorRef, __nuvplugin_sTextRange, GetTextFramesIterator)
}
IParagraphsIterator ITextRange::GetParagraphsIterator() const
{
    ATE_GET_REF(IParagraphsIterator, ParagraphsIteratorRef, __nuvplugin_sTextRange, GetParagraphsIterator)
}
IWordsIterator ITextRange::GetWordsIterator() const
{
    ATE_GET_REF(IWordsIterator, WordsIteratorRef, __nuvplugin_sTextRange, GetWordsIterator)
}
ITextRunsIterator ITextRange::GetTextRunsIterator() const
{
    ATE_GET_REF(ITextRunsIterator, TextRunsIteratorRef, __nuvplugin_sTextRange, GetTextRunsIterator)
}
ICharInspector ITextRange::GetCharInspector() const
{
    ATE_GET_REF(ICharInspector, CharInspectorRef, __nuvplugin_sTextRange, GetCharInspector)
}
IParaInspector ITextRange::GetParaInspector() const
{
    ATE_GET_REF(IParaInspector, ParaInspectorRef, __nuvplugin_sTextRange, GetParaInspector)
}
ICharStyles ITextRange::GetNamedCharStyles() const
{
    ATE_GET_REF(ICharStyles, CharStylesRef, __nuvplugin_sTextRange, GetNamedCharStyles)
}
IParaStyles ITextRange::GetNamedParaStyles() const
{
    ATE_GET_REF(IParaStyles, ParaStylesRef, __nuvplugin_sTextRange, GetNamedParaStyles)
}
// Returns the engine's done flag. Engine errors still throw through __check, so false is a normal
// answer, not a failure.
bool ITextRange::SetNamedCharStyle(const ASUnicode* name)
{
    ATEBool8 done = 0;
    __check(R_SUITE->SetNamedCharStyle(_ref, name, &done));
    return done != 0;
}
bool ITextRange::SetNamedParaStyle(const ASUnicode* name)
{
    ATEBool8 done = 0;
    __check(R_SUITE->SetNamedParaStyle(_ref, name, &done));
    return done != 0;
}
void ITextRange::ClearNamedCharStyle() { __check(R_SUITE->ClearNamedCharStyle(_ref)); }
void ITextRange::ClearNamedParaStyle() { __check(R_SUITE->ClearNamedParaStyle(_ref)); }
ICharFeatures ITextRange::GetUniqueCharFeatures() const
{
    ATE_GET_REF(ICharFeatures, CharFeaturesRef, __nuvplugin_sTextRange, GetUniqueCharFeatures)
}
IParaFeatures ITextRange::GetUniqueParaFeatures() const
{
    ATE_GET_REF(IParaFeatures, ParaFeaturesRef, __nuvplugin_sTextRange, GetUniqueParaFeatures)
}
// Read as an ATEBool8 and turned into a bool by comparing with zero.
bool ITextRange::HasLocalCharFeatures()
{
    ATE_GET(ATEBool8, 0, __nuvplugin_sTextRange, HasLocalCharFeatures)
    return value != 0;
}
bool ITextRange::HasLocalParaFeatures()
{
    ATE_GET(ATEBool8, 0, __nuvplugin_sTextRange, HasLocalParaFeatures)
    return value != 0;
}
ICharFeatures ITextRange::GetUniqueLocalCharFeatures()
{
    ATE_GET_REF(ICharFeatures, CharFeaturesRef, __nuvplugin_sTextRange, GetUniqueLocalCharFeatures)
}
IParaFeatures ITextRange::GetUniqueLocalParaFeatures()
{
    ATE_GET_REF(IParaFeatures, ParaFeaturesRef, __nuvplugin_sTextRange, GetUniqueLocalParaFeatures)
}
// The features wrapper's reference is lent to the engine, and f keeps its own count after the
// call.
void ITextRange::SetLocalCharFeatures(ICharFeatures const& f) { __check(R_SUITE->SetLocalCharFeatures(_ref, f.GetRef())); }
void ITextRange::ReplaceOrAddLocalCharFeatures(ICharFeatures const& f)
{
    __check(R_SUITE->ReplaceOrAddLocalCharFeatures(_ref, f.GetRef()));
}
void ITextRange::ClearLocalCharFeatures() { __check(R_SUITE->ClearLocalCharFeatures(_ref)); }
void ITextRange::SetLocalParaFeatures(IParaFeatures const& f) { __check(R_SUITE->SetLocalParaFeatures(_ref, f.GetRef())); }
void ITextRange::ReplaceOrAddLocalParaFeatures(IParaFeatures const& f)
{
    __check(R_SUITE->ReplaceOrAddLocalParaFeatures(_ref, f.GetRef()));
}
void ITextRange::ClearLocalParaFeatures() { __check(R_SUITE->ClearLocalParaFeatures(_ref)); }
// Both text overloads pass the pointer and the length straight to the suite; the wrapper neither
// checks nor copies them.
void ITextRange::InsertBefore(const ASUnicode* text, ASInt32 length) { __check(R_SUITE->InsertBefore(_ref, text, length)); }
void ITextRange::InsertAfter(const ASUnicode* text, ASInt32 length) { __check(R_SUITE->InsertAfter(_ref, text, length)); }
// The range overloads use their own suite entries, InsertBeforeRange and InsertAfterRange, so the
// overload chosen decides the entry called.
void ITextRange::InsertBefore(ITextRange const& text) { __check(R_SUITE->InsertBeforeRange(_ref, text.GetRef())); }
void ITextRange::InsertAfter(ITextRange const& text) { __check(R_SUITE->InsertAfterRange(_ref, text.GetRef())); }
// Returns the count the engine reports, so the caller ends the text itself. With a 64-unit buffer,
// pass 63; if 10 come back, write the terminator at index 10.
ASInt32 ITextRange::GetContents(ASUnicode* text, ASInt32 maxLength) const
{
    ASInt32 written = 0;
    __check(R_SUITE->GetContents(_ref, text, maxLength, &written));
    return written;
}
void ITextRange::Select(bool addToSelection) { __check(R_SUITE->Select(_ref, addToSelection ? 1 : 0)); }
void ITextRange::DeSelect() { __check(R_SUITE->DeSelect(_ref)); }
void ITextRange::ChangeCase(CaseChangeType type) { __check(R_SUITE->ChangeCase(_ref, type)); }
void ITextRange::FitHeadlines() { __check(R_SUITE->FitHeadlines(_ref)); }
void ITextRange::Remove() { __check(R_SUITE->Remove(_ref)); }

// A default ITextRanges comes from the suite's new entry, so it starts as an empty set rather than
// null.
ATE_DEFINE_COUNTED(ITextRanges, TextRangesRef, __nuvplugin_sTextRanges)
ATE_DEFINE_NEW_DEFAULT(ITextRanges, __nuvplugin_sTextRanges)

ASInt32 ITextRanges::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sTextRanges, GetSize)
    return value;
}
void ITextRanges::Add(ITextRange const& range) { __check(RS_SUITE->Add(_ref, range.GetRef())); }
// The engine fills out, and the returned ITextRange adopts it. An error answer for the index
// throws before any wrapper exists.
ITextRange ITextRanges::Item(ASInt32 index) const
{
    TextRangeRef out = nullptr;
    __check(RS_SUITE->Item(_ref, index, &out));
    return ITextRange(out);
}
void ITextRanges::Remove(ASInt32 index) { __check(RS_SUITE->Remove(_ref, index)); }
void ITextRanges::RemoveAll() { __check(RS_SUITE->RemoveAll(_ref)); }
ITextRanges ITextRanges::GetTextSelection() const
{
    ATE_GET_REF(ITextRanges, TextRangesRef, __nuvplugin_sTextRanges, GetTextSelection)
}
IParagraphsIterator ITextRanges::GetParagraphsIterator() const
{
    ATE_GET_REF(IParagraphsIterator, ParagraphsIteratorRef, __nuvplugin_sTextRanges, GetParagraphsIterator)
}
IWordsIterator ITextRanges::GetWordsIterator() const
{
    ATE_GET_REF(IWordsIterator, WordsIteratorRef, __nuvplugin_sTextRanges, GetWordsIterator)
}
ITextRunsIterator ITextRanges::GetTextRunsIterator() const
{
    ATE_GET_REF(ITextRunsIterator, TextRunsIteratorRef, __nuvplugin_sTextRanges, GetTextRunsIterator)
}
// Same buffer rule as ITextRange::GetContents: the count comes back and no terminator is written.
ASInt32 ITextRanges::GetContents(ASUnicode* text, ASInt32 maxLength) const
{
    ASInt32 written = 0;
    __check(RS_SUITE->GetContents(_ref, text, maxLength, &written));
    return written;
}
void ITextRanges::ChangeCase(CaseChangeType type) { __check(RS_SUITE->ChangeCase(_ref, type)); }
void ITextRanges::Select(bool addToSelection) { __check(RS_SUITE->Select(_ref, addToSelection ? 1 : 0)); }
void ITextRanges::DeSelect() { __check(RS_SUITE->DeSelect(_ref)); }
ICharInspector ITextRanges::GetCharInspector() const
{
    ATE_GET_REF(ICharInspector, CharInspectorRef, __nuvplugin_sTextRanges, GetCharInspector)
}
IParaInspector ITextRanges::GetParaInspector() const
{
    ATE_GET_REF(IParaInspector, ParaInspectorRef, __nuvplugin_sTextRanges, GetParaInspector)
}
void ITextRanges::ClearNamedCharStyle() { __check(RS_SUITE->ClearNamedCharStyle(_ref)); }
void ITextRanges::ClearNamedParaStyle() { __check(RS_SUITE->ClearNamedParaStyle(_ref)); }
ICharFeatures ITextRanges::GetUniqueCharFeatures() const
{
    ATE_GET_REF(ICharFeatures, CharFeaturesRef, __nuvplugin_sTextRanges, GetUniqueCharFeatures)
}
IParaFeatures ITextRanges::GetUniqueParaFeatures() const
{
    ATE_GET_REF(IParaFeatures, ParaFeaturesRef, __nuvplugin_sTextRanges, GetUniqueParaFeatures)
}
bool ITextRanges::HasLocalCharFeatures()
{
    ATE_GET(ATEBool8, 0, __nuvplugin_sTextRanges, HasLocalCharFeatures)
    return value != 0;
}
bool ITextRanges::HasLocalParaFeatures()
{
    ATE_GET(ATEBool8, 0, __nuvplugin_sTextRanges, HasLocalParaFeatures)
    return value != 0;
}
ICharFeatures ITextRanges::GetUniqueLocalCharFeatures()
{
    ATE_GET_REF(ICharFeatures, CharFeaturesRef, __nuvplugin_sTextRanges, GetUniqueLocalCharFeatures)
}
IParaFeatures ITextRanges::GetUniqueLocalParaFeatures()
{
    ATE_GET_REF(IParaFeatures, ParaFeaturesRef, __nuvplugin_sTextRanges, GetUniqueLocalParaFeatures)
}
// Each feature setter here lends f's reference to the engine for the whole set, and leaves the
// wrapper's own count untouched.
void ITextRanges::SetLocalCharFeatures(ICharFeatures const& f) { __check(RS_SUITE->SetLocalCharFeatures(_ref, f.GetRef())); }
void ITextRanges::ReplaceOrAddLocalCharFeatures(ICharFeatures const& f)
{
    __check(RS_SUITE->ReplaceOrAddLocalCharFeatures(_ref, f.GetRef()));
}
void ITextRanges::ClearLocalCharFeatures() { __check(RS_SUITE->ClearLocalCharFeatures(_ref)); }
void ITextRanges::SetLocalParaFeatures(IParaFeatures const& f) { __check(RS_SUITE->SetLocalParaFeatures(_ref, f.GetRef())); }
void ITextRanges::ReplaceOrAddLocalParaFeatures(IParaFeatures const& f)
{
    __check(RS_SUITE->ReplaceOrAddLocalParaFeatures(_ref, f.GetRef()));
}
void ITextRanges::ClearLocalParaFeatures() { __check(RS_SUITE->ClearLocalParaFeatures(_ref)); }

}  // namespace ATE
