// "ATE Story Suite": one story's text, frames, kerning and reflow.
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"

namespace host {
namespace text {

namespace {

// The model behind a Story handle, found by the story id kept in the handle's span. It is null
// when the handle or the story is gone.
StoryModel* model(ATE::StoryRef ref)
{
    TextObject* o = TextEngine::instance().object(ref, Kind::Story);
    return o ? TextEngine::instance().story(o->span.story) : nullptr;
}

// This is null whenever s is null, so callers that check only the document also know the story is
// there.
TextDocument* documentOfStory(StoryModel* s) { return s ? TextEngine::instance().document(s->document) : nullptr; }

// s must not be null. The span covers every character, so an empty story gives {id, 0, 0}.
Span whole(StoryModel* s) { return Span{s->id, 0, s->size()}; }

// The range's span when it lies in the story.
bool rangeIn(StoryModel* s, ATE::TextRangeRef range, Span& span)
{
    TextObject* r = TextEngine::instance().object(range, Kind::TextRange);
    // Fails for a dead range, a range in another story, or one whose span no longer passes
    // validSpan. span is written only on success.
    if (!r || r->span.story != s->id || !validSpan(r->span))
        return false;
    span = r->span;
    return true;
}

ATE::ATEErr getIndex(ATE::StoryRef ref, ASInt32* index)
{
    ATE_ENTER("Story.GetIndex")
    StoryModel* s = model(ref);
    TextDocument* d = documentOfStory(s);
    if (!d || !index)
        return ATE::kBadParameter;
    *index = d->indexOf(s->id);
    return ATE::kNoError;
}

ATE::ATEErr getSize(ATE::StoryRef ref, ASInt32* size)
{
    ATE_ENTER("Story.GetSize")
    StoryModel* s = model(ref);
    if (!s || !size)
        return ATE::kBadParameter;
    *size = s->size();
    return ATE::kNoError;
}

ATE::ATEErr getStories(ATE::StoryRef ref, ATE::StoriesRef* stories)
{
    ATE_ENTER_OUT("Story.GetStories", stories)
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    *stories = as<ATE::StoriesRef>(E.storiesRef(s->document));
    return ATE::kNoError;
}

ATE::ATEErr getTextRange(ATE::StoryRef ref, ATE::TextRangeRef* range)
{
    ATE_ENTER_OUT("Story.GetTextRange", range)
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    *range = as<ATE::TextRangeRef>(E.newRange(whole(s)));
    return ATE::kNoError;
}

ATE::ATEErr getTextRangeFromTo(ATE::StoryRef ref, ASInt32 start, ASInt32 end, ATE::TextRangeRef* range)
{
    ATE_ENTER_OUT("Story.GetTextRangeFromTo", range)
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    // The bounds must satisfy 0 <= start <= end <= size, so an empty range is allowed: in a
    // 10-character story (10, 10) is accepted and (3, 11) gives kOutOfRange.
    if (start < 0 || start > end || end > s->size())
        return ATE::kOutOfRange;
    *range = as<ATE::TextRangeRef>(E.newRange(Span{s->id, start, end}));
    return ATE::kNoError;
}

ATE::ATEErr getTextSelection(ATE::StoryRef ref, ATE::TextRangesRef* selection)
{
    ATE_ENTER_OUT("Story.GetTextSelection", selection)
    StoryModel* s = model(ref);
    TextDocument* d = documentOfStory(s);
    if (!d)
        return ATE::kBadParameter;
    *selection = as<ATE::TextRangesRef>(selectionWithin(*d, {whole(s)}));
    return ATE::kNoError;
}

ATE::ATEErr getParagraphsIterator(ATE::StoryRef ref, ATE::ParagraphsIteratorRef* it)
{
    ATE_ENTER_OUT("Story.GetParagraphsIterator", it)
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    *it = as<ATE::ParagraphsIteratorRef>(newSpanIterator(Kind::ParagraphsIterator, paragraphsOf({whole(s)})));
    return ATE::kNoError;
}

ATE::ATEErr getWordsIterator(ATE::StoryRef ref, ATE::WordsIteratorRef* it)
{
    ATE_ENTER_OUT("Story.GetWordsIterator", it)
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    *it = as<ATE::WordsIteratorRef>(newSpanIterator(Kind::WordsIterator, wordsOf({whole(s)})));
    return ATE::kNoError;
}

ATE::ATEErr getTextRunsIterator(ATE::StoryRef ref, ATE::TextRunsIteratorRef* it)
{
    ATE_ENTER_OUT("Story.GetTextRunsIterator", it)
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    *it = as<ATE::TextRunsIteratorRef>(newSpanIterator(Kind::TextRunsIterator, runsOf({whole(s)})));
    return ATE::kNoError;
}

ATE::ATEErr getTextFramesIterator(ATE::StoryRef ref, ATE::TextFramesIteratorRef* it)
{
    ATE_ENTER_OUT("Story.GetTextFramesIterator", it)
    StoryModel* s = model(ref);
    TextDocument* d = documentOfStory(s);
    if (!d)
        return ATE::kBadParameter;
    *it = as<ATE::TextFramesIteratorRef>(newFramesIterator(*d, d->framesOf(s->id)));
    return ATE::kNoError;
}

ATE::ATEErr getFrame(ATE::StoryRef ref, ASInt32 index, ATE::TextFrameRef* frame)
{
    ATE_ENTER_OUT("Story.GetFrame", frame)
    StoryModel* s = model(ref);
    TextDocument* d = documentOfStory(s);
    if (!d)
        return ATE::kBadParameter;
    // Frames are listed anew on each call from the document's frames for this story. The chosen
    // art handle is turned into a frame id before the reference is made.
    std::vector<AIArtHandle> frames = d->framesOf(s->id);
    // Only a negative index is an error.
    if (index < 0)
        return ATE::kOutOfRange;
    // Past the last frame there is none.
    if (index >= (ASInt32)frames.size())
        return ATE::kNoError;
    *frame = as<ATE::TextFrameRef>(E.frameRef(d->id(), d->frameId(frames[(size_t)index])));
    return ATE::kNoError;
}

ATE::ATEErr suspendReflow(ATE::StoryRef ref)
{
    ATE_ENTER("Story.SuspendReflow")
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    // This count belongs to the story alone and is separate from the document-wide count kept by
    // the Stories suite.
    ++s->reflowSuspended;
    return ATE::kNoError;
}

ATE::ATEErr resumeReflow(ATE::StoryRef ref)
{
    ATE_ENTER("Story.ResumeReflow")
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    // As with the document count, resumes beyond the suspensions stop at zero.
    if (s->reflowSuspended > 0)
        --s->reflowSuspended;
    return ATE::kNoError;
}

ATE::ATEErr duplicate(ATE::StoryRef ref, ATE::StoryRef* copy)
{
    ATE_ENTER_OUT("Story.Duplicate", copy)
    StoryModel* s = model(ref);
    TextDocument* d = documentOfStory(s);
    if (!d)
        return ATE::kBadParameter;
    *copy = as<ATE::StoryRef>(E.storyRef(d->duplicateStory(s->id)));
    return ATE::kNoError;
}

// The kerning of a range is that of its first character (none for an empty range).
ATE::ATEErr getKern(ATE::StoryRef ref, ATE::TextRangeRef range, ATE::AutoKernType* type, ASInt32* value)
{
    ATE_ENTER("Story.GetKern")
    StoryModel* s = model(ref);
    Span span;
    // The story handle, both out pointers and the range are checked before anything is read, and
    // the range must lie in this story. The kern and autoKern vectors are indexed by character.
    if (!s || !type || !value || !rangeIn(s, range, span))
        return ATE::kBadParameter;
    *type = span.start < span.end ? s->autoKern[(size_t)span.start] : ATE::kNoAutoKern;
    *value = span.start < span.end ? s->kern[(size_t)span.start] : 0;
    return ATE::kNoError;
}

ATE::ATEErr setKernForSelection(ATE::StoryRef ref, ATE::TextRangeRef range, ATE::AutoKernType type)
{
    ATE_ENTER("Story.SetKernForSelection")
    StoryModel* s = model(ref);
    Span span;
    // The type check treats kNoAutoKern through kMetricRomanOnlyKern as one closed range; anything
    // outside it fails with kBadParameter.
    if (!s || !rangeIn(s, range, span) || type < ATE::kNoAutoKern || type > ATE::kMetricRomanOnlyKern)
        return ATE::kBadParameter;
    // Only the automatic kerning type is set, for every character of the range. Manual kern values
    // stay as they are, and an empty range changes nothing but still succeeds.
    for (int i = span.start; i < span.end; ++i)
        s->autoKern[(size_t)i] = type;
    return ATE::kNoError;
}

ATE::ATEErr getModelKernAtChar(ATE::StoryRef ref, ASInt32 index, ASInt32* manualKern, ATE::AutoKernType* type)
{
    ATE_ENTER("Story.GetModelKernAtChar")
    StoryModel* s = model(ref);
    if (!s || !manualKern || !type)
        return ATE::kBadParameter;
    // The index must name a character, from 0 to size minus one: in a 5-character story, index 5
    // gives kOutOfRange.
    if (index < 0 || index >= s->size())
        return ATE::kOutOfRange;
    *manualKern = s->kern[(size_t)index];
    *type = s->autoKern[(size_t)index];
    return ATE::kNoError;
}

ATE::ATEErr setKernAtChar(ATE::StoryRef ref, ASInt32 index, ASInt32 value)
{
    ATE_ENTER("Story.SetKernAtChar")
    StoryModel* s = model(ref);
    if (!s)
        return ATE::kBadParameter;
    if (index < 0 || index >= s->size())
        return ATE::kOutOfRange;
    // Only the manual value changes; the character's automatic kerning type is kept.
    s->kern[(size_t)index] = value;
    return ATE::kNoError;
}

}  // namespace

void installStorySuite()
{
    ATE::StorySuite& s = suiteTable<ATE::StorySuite>();
    s.AddRef = countedAddRef<Kind::Story, ATE::StoryRef>;
    s.Release = countedRelease<Kind::Story, ATE::StoryRef>;
    s.GetIndex = getIndex;
    s.GetSize = getSize;
    s.GetStories = getStories;
    s.GetTextRange = getTextRange;
    s.GetTextRangeFromTo = getTextRangeFromTo;
    s.GetTextSelection = getTextSelection;
    s.GetParagraphsIterator = getParagraphsIterator;
    s.GetWordsIterator = getWordsIterator;
    s.GetTextRunsIterator = getTextRunsIterator;
    s.GetTextFramesIterator = getTextFramesIterator;
    s.GetFrame = getFrame;
    s.SuspendReflow = suspendReflow;
    s.ResumeReflow = resumeReflow;
    s.Duplicate = duplicate;
    s.GetKern = getKern;
    s.SetKernForSelection = setKernForSelection;
    s.GetModelKernAtChar = getModelKernAtChar;
    s.SetKernAtChar = setKernAtChar;
}

}  // namespace text
}  // namespace host
