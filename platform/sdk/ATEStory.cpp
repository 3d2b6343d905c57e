/*
 * Implements the story-collection and single-story wrappers, plus the function that turns an
 * engine error code into a thrown Exception. Every method passes its reference to the StoriesSuite
 * or StorySuite global; getters without extra arguments go through ATE_GET or ATE_GET_REF, while
 * calls that take an index or a range build the output reference by hand and wrap it. A story
 * reaches its collection through GetStories and its text through ranges, iterators and frames, and
 * reflow can be held off at either level with SuspendReflow and ResumeReflow.
 */
#include "platform/sdk/ATEWrapperSupport.h"

namespace ATE {

// The only throw in this file; the exception is built from the error code itself.
void Throw_ATE_Exception(ATEErr error) { throw Exception(error); }

ATE_DEFINE_COUNTED(IStories, StoriesRef, __nuvplugin_sStories)
ATE_DEFINE_NULL_DEFAULT(IStories)

ASInt32 IStories::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sStories, GetSize)
    return value;
}
bool IStories::HasFocus() const
{
    ATE_GET(ATEBool8, 0, __nuvplugin_sStories, HasFocus)
    return value != 0;
}
IStory IStories::GetFocus() const { ATE_GET_REF(IStory, StoryRef, __nuvplugin_sStories, GetFocus) }
void IStories::SetFocus(IStory const& story) { __check(__need(__nuvplugin_sStories)->SetFocus(_ref, story.GetRef())); }
void IStories::LoseFocus() { __check(__need(__nuvplugin_sStories)->LoseFocus(_ref)); }
ITextRanges IStories::GetTextRanges() const { ATE_GET_REF(ITextRanges, TextRangesRef, __nuvplugin_sStories, GetTextRanges) }
ITextRanges IStories::GetTextSelection() const
{
    ATE_GET_REF(ITextRanges, TextRangesRef, __nuvplugin_sStories, GetTextSelection)
}
IParagraphsIterator IStories::GetParagraphsIterator() const
{
    ATE_GET_REF(IParagraphsIterator, ParagraphsIteratorRef, __nuvplugin_sStories, GetParagraphsIterator)
}
IWordsIterator IStories::GetWordsIterator() const
{
    ATE_GET_REF(IWordsIterator, WordsIteratorRef, __nuvplugin_sStories, GetWordsIterator)
}
ITextRunsIterator IStories::GetTextRunsIterator() const
{
    ATE_GET_REF(ITextRunsIterator, TextRunsIteratorRef, __nuvplugin_sStories, GetTextRunsIterator)
}
// Built by hand because Item takes an index; out stays null if the suite returns without setting
// it, which gives an empty IStory.
IStory IStories::Item(ASInt32 index) const
{
    StoryRef out = nullptr;
    __check(__need(__nuvplugin_sStories)->Item(_ref, index, &out));
    return IStory(out);
}
// The suite pairs these two calls, and the wrapper adds no nesting count or guard, so balancing
// them falls to the caller.
void IStories::SuspendReflow() { __check(__need(__nuvplugin_sStories)->SuspendReflow(_ref)); }
void IStories::ResumeReflow() { __check(__need(__nuvplugin_sStories)->ResumeReflow(_ref)); }

ATE_DEFINE_COUNTED(IStory, StoryRef, __nuvplugin_sStory)
ATE_DEFINE_NULL_DEFAULT(IStory)

ASInt32 IStory::GetIndex() const
{
    // -1 is passed where the other getters pass 0, so the fallback cannot be read as the first
    // story.
    ATE_GET(ASInt32, -1, __nuvplugin_sStory, GetIndex)
    return value;
}
ASInt32 IStory::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sStory, GetSize)
    return value;
}
IStories IStory::GetStories() const { ATE_GET_REF(IStories, StoriesRef, __nuvplugin_sStory, GetStories) }
ITextRange IStory::GetTextRange() const { ATE_GET_REF(ITextRange, TextRangeRef, __nuvplugin_sStory, GetTextRange) }
// Overload for a sub-range: start and end go to GetTextRangeFromTo unchecked, leaving their bounds
// to the engine.
ITextRange IStory::GetTextRange(ASInt32 start, ASInt32 end) const
{
    TextRangeRef out = nullptr;
    __check(__need(__nuvplugin_sStory)->GetTextRangeFromTo(_ref, start, end, &out));
    return ITextRange(out);
}
ITextRanges IStory::GetTextSelection() const
{
    ATE_GET_REF(ITextRanges, TextRangesRef, __nuvplugin_sStory, GetTextSelection)
}
IParagraphsIterator IStory::GetParagraphsIterator() const
{
    ATE_GET_REF(IParagraphsIterator, ParagraphsIteratorRef, __nuvplugin_sStory, GetParagraphsIterator)
}
IWordsIterator IStory::GetWordsIterator() const
{
    ATE_GET_REF(IWordsIterator, WordsIteratorRef, __nuvplugin_sStory, GetWordsIterator)
}
ITextRunsIterator IStory::GetTextRunsIterator() const
{
    ATE_GET_REF(ITextRunsIterator, TextRunsIteratorRef, __nuvplugin_sStory, GetTextRunsIterator)
}
ITextFramesIterator IStory::GetTextFramesIterator() const
{
    ATE_GET_REF(ITextFramesIterator, TextFramesIteratorRef, __nuvplugin_sStory, GetTextFramesIterator)
}
ITextFrame IStory::GetFrame(ASInt32 index) const
{
    TextFrameRef out = nullptr;
    __check(__need(__nuvplugin_sStory)->GetFrame(_ref, index, &out));
    return ITextFrame(out);
}
void IStory::SuspendReflow() { __check(__need(__nuvplugin_sStory)->SuspendReflow(_ref)); }
void IStory::ResumeReflow() { __check(__need(__nuvplugin_sStory)->ResumeReflow(_ref)); }
// Not const, unlike the getters; the copy arrives as a new StoryRef that the returned wrapper
// holds.
IStory IStory::Duplicate() { ATE_GET_REF(IStory, StoryRef, __nuvplugin_sStory, Duplicate) }
void IStory::GetKern(ITextRange const& range, AutoKernType* type, ASInt32* value) const
{
    __check(__need(__nuvplugin_sStory)->GetKern(_ref, range.GetRef(), type, value));
}
void IStory::SetKernForSelection(ITextRange const& range, AutoKernType type)
{
    __check(__need(__nuvplugin_sStory)->SetKernForSelection(_ref, range.GetRef(), type));
}
// type starts as kNoAutoKern and is what gets returned; manualKern is passed through as given, so
// the manual value lands in the caller's own variable.
AutoKernType IStory::GetModelKernAtChar(ASInt32 index, ASInt32* manualKern) const
{
    AutoKernType type = kNoAutoKern;
    __check(__need(__nuvplugin_sStory)->GetModelKernAtChar(_ref, index, manualKern, &type));
    return type;
}
void IStory::SetKernAtChar(ASInt32 index, ASInt32 value)
{
    __check(__need(__nuvplugin_sStory)->SetKernAtChar(_ref, index, value));
}

}  // namespace ATE
