// The engine's iterators: each is a list fixed when it was made (words, paragraphs, runs, frames,
// lines) and a position; Item hands out a new entry for the current element.
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"
#include "platform/host/text/TextLayout.h"

namespace host {
namespace text {

namespace {

// The current element, or an error when the iterator is done.
template <Kind K, typename R>
TextObject* current(R ref, ATE::ATEErr& error)
{
    TextObject* o = TextEngine::instance().object(ref, K);
    // No object of kind K for the reference is a bad parameter. A position at or past
    // iteratorLength is out of range, which is how a finished iterator answers Item.
    error = !o ? ATE::kBadParameter : o->more().position >= iteratorLength(*o) ? ATE::kOutOfRange : ATE::kNoError;
    return error ? nullptr : o;
}

// Words and runs are ranges; a words iterator made over a set walks the words of its ranges.
template <Kind K, typename R>
ATE::ATEErr rangeItem(R ref, ATE::TextRangeRef* out)
{
    ATE_ENTER_OUT(ATE_KIND_FN(K, "Item"), out)
    ATE::ATEErr error;
    // Item builds a new range over the span stored at the current position; the iterator's
    // position does not move.
    TextObject* o = current<K>(ref, error);
    if (!o)
        return error;
    *out = as<ATE::TextRangeRef>(E.newRange(o->more().items[o->more().position]));
    return ATE::kNoError;
}

ATE::ATEErr paragraphItem(ATE::ParagraphsIteratorRef ref, ATE::ParagraphRef* out)
{
    ATE_ENTER_OUT("ParagraphsIterator.Item", out)
    ATE::ATEErr error;
    TextObject* o = current<Kind::ParagraphsIterator>(ref, error);
    if (!o)
        return error;
    // The paragraph is a fresh object built from the stored span alone.
    TextObject p;
    p.span = o->more().items[o->more().position];
    *out = as<ATE::ParagraphRef>(E.create(Kind::Paragraph, p));
    return ATE::kNoError;
}

ATE::ATEErr frameItem(ATE::TextFramesIteratorRef ref, ATE::TextFrameRef* out)
{
    ATE_ENTER_OUT("TextFramesIterator.Item", out)
    ATE::ATEErr error;
    TextObject* o = current<Kind::TextFramesIterator>(ref, error);
    if (!o)
        return error;
    // A frame gone since the iterator was made is none.
    FrameId const& frame = o->more().frames[o->more().position];
    // When the document or the frame is gone, out stays as ATE_ENTER_OUT left it and the call
    // still reports no error.
    TextDocument* d = E.document(o->document);
    if (d && d->frame(frame))
        *out = as<ATE::TextFrameRef>(E.frameRef(o->document, frame));
    return ATE::kNoError;
}

ATE::ATEErr lineItem(ATE::TextLinesIteratorRef ref, ATE::TextLineRef* out)
{
    ATE_ENTER_OUT("TextLinesIterator.Item", out)
    ATE::ATEErr error;
    TextObject* o = current<Kind::TextLinesIterator>(ref, error);
    if (!o)
        return error;
    // The line carries the iterator's document, the stored span and the frame stored for the same
    // position.
    TextObject l;
    l.document = o->document;
    l.span = o->more().items[o->more().position];
    l.more().frame = o->more().lineFrames[o->more().position];
    // The iterator lists one frame's lines: its position is the line's place in the frame.
    if (TextDocument* d = E.document(o->document))
        l.more().layout = layoutLine(*d, l.more().frame, l.span, (int)o->more().position);
    *out = as<ATE::TextLineRef>(E.create(Kind::TextLine, l));
    return ATE::kNoError;
}

ATE::ATEErr wordsInitialize(ATE::TextRangesRef ranges, ATE::Direction direction, ATE::WordsIteratorRef* out)
{
    ATE_ENTER_OUT("WordsIterator.Initialize", out)
    TextObject* set = E.object(ranges, Kind::TextRanges);
    // The set must be a TextRanges object, and only forward and backward are accepted.
    if (!set || (direction != ATE::kForward && direction != ATE::kBackward))
        return ATE::kBadParameter;
    // Backward reverses the collected list once, so the iterator itself always steps forward
    // through it.
    std::vector<Span> words = wordsOf(spansOf(*set));
    if (direction == ATE::kBackward)
        words.assign(words.rbegin(), words.rend());
    *out = as<ATE::WordsIteratorRef>(newSpanIterator(Kind::WordsIterator, words));
    return ATE::kNoError;
}

}  // namespace

// Fills the five iterator suite tables. AddRef, Release, IsNotDone and Next are shared templates
// specialised by kind, while Item differs by what each iterator hands out.
void installIteratorSuites()
{
    ATE::WordsIteratorSuite& w = suiteTable<ATE::WordsIteratorSuite>();
    w.AddRef = countedAddRef<Kind::WordsIterator, ATE::WordsIteratorRef>;
    w.Release = countedRelease<Kind::WordsIterator, ATE::WordsIteratorRef>;
    // Of these five suites, only the words suite gets an Initialize here.
    w.Initialize = wordsInitialize;
    w.IsNotDone = iteratorIsNotDone<Kind::WordsIterator, ATE::WordsIteratorRef>;
    w.Next = iteratorNext<Kind::WordsIterator, ATE::WordsIteratorRef>;
    // Words and runs both hand out ranges, so they share rangeItem.
    w.Item = rangeItem<Kind::WordsIterator, ATE::WordsIteratorRef>;

    ATE::TextRunsIteratorSuite& r = suiteTable<ATE::TextRunsIteratorSuite>();
    r.AddRef = countedAddRef<Kind::TextRunsIterator, ATE::TextRunsIteratorRef>;
    r.Release = countedRelease<Kind::TextRunsIterator, ATE::TextRunsIteratorRef>;
    r.IsNotDone = iteratorIsNotDone<Kind::TextRunsIterator, ATE::TextRunsIteratorRef>;
    r.Next = iteratorNext<Kind::TextRunsIterator, ATE::TextRunsIteratorRef>;
    r.Item = rangeItem<Kind::TextRunsIterator, ATE::TextRunsIteratorRef>;

    ATE::ParagraphsIteratorSuite& p = suiteTable<ATE::ParagraphsIteratorSuite>();
    p.AddRef = countedAddRef<Kind::ParagraphsIterator, ATE::ParagraphsIteratorRef>;
    p.Release = countedRelease<Kind::ParagraphsIterator, ATE::ParagraphsIteratorRef>;
    p.IsNotDone = iteratorIsNotDone<Kind::ParagraphsIterator, ATE::ParagraphsIteratorRef>;
    p.Next = iteratorNext<Kind::ParagraphsIterator, ATE::ParagraphsIteratorRef>;
    // Paragraphs hand out paragraph objects rather than ranges.
    p.Item = paragraphItem;

    ATE::TextFramesIteratorSuite& f = suiteTable<ATE::TextFramesIteratorSuite>();
    f.AddRef = countedAddRef<Kind::TextFramesIterator, ATE::TextFramesIteratorRef>;
    f.Release = countedRelease<Kind::TextFramesIterator, ATE::TextFramesIteratorRef>;
    f.IsNotDone = iteratorIsNotDone<Kind::TextFramesIterator, ATE::TextFramesIteratorRef>;
    f.Next = iteratorNext<Kind::TextFramesIterator, ATE::TextFramesIteratorRef>;
    // Frames answer with a frame reference, or none when the frame is gone.
    f.Item = frameItem;

    ATE::TextLinesIteratorSuite& l = suiteTable<ATE::TextLinesIteratorSuite>();
    l.AddRef = countedAddRef<Kind::TextLinesIterator, ATE::TextLinesIteratorRef>;
    l.Release = countedRelease<Kind::TextLinesIterator, ATE::TextLinesIteratorRef>;
    l.IsNotDone = iteratorIsNotDone<Kind::TextLinesIterator, ATE::TextLinesIteratorRef>;
    l.Next = iteratorNext<Kind::TextLinesIterator, ATE::TextLinesIteratorRef>;
    // Lines hand out line objects laid out from their place in the frame.
    l.Item = lineItem;
}

}  // namespace text
}  // namespace host
