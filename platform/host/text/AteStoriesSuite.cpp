// "ATE Stories Suite": a document's story set, its focus and its selection.
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"

namespace host {
namespace text {

namespace {

// The document behind a Stories handle. It is null when the handle is not a live Stories object or
// its document is gone, and every function here turns that into an error.
TextDocument* setDocument(ATE::StoriesRef ref)
{
    TextObject* o = TextEngine::instance().object(ref, Kind::Stories);
    return o ? TextEngine::instance().document(o->document) : nullptr;
}

// One span per story, from 0 to its size, in the document's story order; an empty story gives the
// empty span {id, 0, 0}. The range, selection and iterator functions below all start from these
// spans.
std::vector<Span> wholeStories(TextDocument& d)
{
    std::vector<Span> out;
    for (int id : d.stories())
        out.push_back(Span{id, 0, d.story(id)->size()});
    return out;
}

ATE::ATEErr getSize(ATE::StoriesRef ref, ASInt32* size)
{
    ATE_ENTER("Stories.GetSize")
    TextDocument* d = setDocument(ref);
    if (!d || !size)
        return ATE::kBadParameter;
    *size = (ASInt32)d->stories().size();
    return ATE::kNoError;
}

ATE::ATEErr hasFocus(ATE::StoriesRef ref, ATE::ATEBool8* focus)
{
    ATE_ENTER("Stories.HasFocus")
    TextDocument* d = setDocument(ref);
    if (!d || !focus)
        return ATE::kBadParameter;
    *focus = d->focus != 0;
    return ATE::kNoError;
}

ATE::ATEErr getFocus(ATE::StoriesRef ref, ATE::StoryRef* story)
{
    ATE_ENTER_OUT("Stories.GetFocus", story)
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    // With no focus, story is left unwritten and the call still succeeds.
    if (d->focus)
        *story = as<ATE::StoryRef>(E.storyRef(d->focus));
    return ATE::kNoError;
}

ATE::ATEErr setFocus(ATE::StoriesRef ref, ATE::StoryRef story)
{
    ATE_ENTER("Stories.SetFocus")
    TextDocument* d = setDocument(ref);
    TextObject* s = E.object(story, Kind::Story);
    // The story's id must be found by this document; otherwise the call fails with kBadParameter
    // and the focus is unchanged.
    if (!d || !s || !d->story(s->span.story))
        return ATE::kBadParameter;
    d->focus = s->span.story;
    return ATE::kNoError;
}

ATE::ATEErr loseFocus(ATE::StoriesRef ref)
{
    ATE_ENTER("Stories.LoseFocus")
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    d->focus = 0;
    return ATE::kNoError;
}

ATE::ATEErr getTextRanges(ATE::StoriesRef ref, ATE::TextRangesRef* ranges)
{
    ATE_ENTER_OUT("Stories.GetTextRanges", ranges)
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    *ranges = as<ATE::TextRangesRef>(newRangeSet(wholeStories(*d)));
    return ATE::kNoError;
}

ATE::ATEErr getTextSelection(ATE::StoriesRef ref, ATE::TextRangesRef* selection)
{
    ATE_ENTER_OUT("Stories.GetTextSelection", selection)
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    *selection = as<ATE::TextRangesRef>(selectionWithin(*d, wholeStories(*d)));
    return ATE::kNoError;
}

ATE::ATEErr getParagraphsIterator(ATE::StoriesRef ref, ATE::ParagraphsIteratorRef* it)
{
    ATE_ENTER_OUT("Stories.GetParagraphsIterator", it)
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    *it = as<ATE::ParagraphsIteratorRef>(newSpanIterator(Kind::ParagraphsIterator, paragraphsOf(wholeStories(*d))));
    return ATE::kNoError;
}

ATE::ATEErr getWordsIterator(ATE::StoriesRef ref, ATE::WordsIteratorRef* it)
{
    ATE_ENTER_OUT("Stories.GetWordsIterator", it)
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    *it = as<ATE::WordsIteratorRef>(newSpanIterator(Kind::WordsIterator, wordsOf(wholeStories(*d))));
    return ATE::kNoError;
}

ATE::ATEErr getTextRunsIterator(ATE::StoriesRef ref, ATE::TextRunsIteratorRef* it)
{
    ATE_ENTER_OUT("Stories.GetTextRunsIterator", it)
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    *it = as<ATE::TextRunsIteratorRef>(newSpanIterator(Kind::TextRunsIterator, runsOf(wholeStories(*d))));
    return ATE::kNoError;
}

ATE::ATEErr item(ATE::StoriesRef ref, ASInt32 index, ATE::StoryRef* story)
{
    ATE_ENTER_OUT("Stories.Item", story)
    TextDocument* d = setDocument(ref);
    // A bad handle here reports kOutOfRange, not kBadParameter as elsewhere. Valid indices run
    // from 0 to the story count minus one.
    if (!d || index < 0 || index >= (ASInt32)d->stories().size())
        return ATE::kOutOfRange;
    *story = as<ATE::StoryRef>(E.storyRef(d->stories()[(size_t)index]));
    return ATE::kNoError;
}

ATE::ATEErr suspendReflow(ATE::StoriesRef ref)
{
    ATE_ENTER("Stories.SuspendReflow")
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    // Suspensions nest as a count: two SuspendReflow calls need two ResumeReflow calls before the
    // count is back at zero.
    ++d->reflowSuspended;
    return ATE::kNoError;
}

ATE::ATEErr resumeReflow(ATE::StoriesRef ref)
{
    ATE_ENTER("Stories.ResumeReflow")
    TextDocument* d = setDocument(ref);
    if (!d)
        return ATE::kBadParameter;
    // Extra resumes stop at zero, so the count never goes negative.
    if (d->reflowSuspended > 0)
        --d->reflowSuspended;
    return ATE::kNoError;
}

}  // namespace

void installStoriesSuite()
{
    ATE::StoriesSuite& s = suiteTable<ATE::StoriesSuite>();
    s.AddRef = countedAddRef<Kind::Stories, ATE::StoriesRef>;
    s.Release = countedRelease<Kind::Stories, ATE::StoriesRef>;
    s.GetSize = getSize;
    s.HasFocus = hasFocus;
    s.GetFocus = getFocus;
    s.SetFocus = setFocus;
    s.LoseFocus = loseFocus;
    s.GetTextRanges = getTextRanges;
    s.GetTextSelection = getTextSelection;
    s.GetParagraphsIterator = getParagraphsIterator;
    s.GetWordsIterator = getWordsIterator;
    s.GetTextRunsIterator = getTextRunsIterator;
    s.Item = item;
    s.SuspendReflow = suspendReflow;
    s.ResumeReflow = resumeReflow;
}

}  // namespace text
}  // namespace host
