// "ATE Paragraph Suite" (a paragraph's length, text, ranges, selection, story and words) and what
// "ATE WordsIterator Suite" tells of the text after the current word.
//
// A paragraph is a stretch of its story that follows edits (TextSpans.h): its length and text
// count its closing carriage return, when it has one.
//
// After a word (a longest run of characters other than white space, TextSpans.h):
// - trailing spaces: the spaces (U+0020) and tabs right after it;
// - trailing terminating punctuation: the full stops, exclamation and question marks it ends with;
// - trailing characters: those marks plus all the white space right after it, up to the next word
//   or the end of the story (line breaks included).
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"
#include "platform/host/text/TextSpans.h"

namespace host {
namespace text {

namespace {

#define PARA_OR_FAIL(o, ref)                                    \
    TextObject* o = E.object(ref, Kind::Paragraph);             \
    if (!o || !validSpan(o->span))                              \
        return ATE::kBadParameter;

ATE::ATEErr getLength(ATE::ParagraphRef ref, ASInt32* length)
{
    ATE_ENTER("Paragraph.GetLength")
    PARA_OR_FAIL(o, ref)
    if (!length)
        return ATE::kBadParameter;
    *length = o->span.end - o->span.start;
    return ATE::kNoError;
}

ATE::ATEErr getContents(ATE::ParagraphRef ref, ASUnicode* text, ASInt32 maxLength, ASInt32* written)
{
    ATE_ENTER("Paragraph.GetContents")
    PARA_OR_FAIL(o, ref)
    return writeContents(contentsOf({o->span}), text, maxLength, written);
}

ATE::ATEErr getTextRanges(ATE::ParagraphRef ref, ATE::TextRangesRef* out)
{
    ATE_ENTER_OUT("Paragraph.GetTextRanges", out)
    PARA_OR_FAIL(o, ref)
    *out = as<ATE::TextRangesRef>(newRangeSet({o->span}));
    return ATE::kNoError;
}

ATE::ATEErr getTextSelection(ATE::ParagraphRef ref, ATE::TextRangesRef* out)
{
    ATE_ENTER_OUT("Paragraph.GetTextSelection", out)
    PARA_OR_FAIL(o, ref)
    if (TextDocument* d = documentOf(o->span))
        *out = as<ATE::TextRangesRef>(selectionWithin(*d, {o->span}));
    return ATE::kNoError;
}

ATE::ATEErr getStory(ATE::ParagraphRef ref, ATE::StoryRef* out)
{
    ATE_ENTER_OUT("Paragraph.GetStory", out)
    PARA_OR_FAIL(o, ref)
    *out = as<ATE::StoryRef>(E.storyRef(o->span.story));
    return ATE::kNoError;
}

ATE::ATEErr getWordsIterator(ATE::ParagraphRef ref, ATE::WordsIteratorRef* out)
{
    ATE_ENTER_OUT("Paragraph.GetWordsIterator", out)
    PARA_OR_FAIL(o, ref)
    *out = as<ATE::WordsIteratorRef>(newSpanIterator(Kind::WordsIterator, wordsOf({o->span})));
    return ATE::kNoError;
}

bool terminating(ASUnicode c) { return c == '.' || c == '!' || c == '?'; }

struct Trailing {
    int spaces = 0;
    int punctuation = 0;
    int all = 0;
};

Trailing trailingOf(StoryModel const& s, Span const& word)
{
    Trailing t;
    for (int i = word.end - 1; i >= word.start && terminating(s.text[(size_t)i]); --i)
        ++t.punctuation;
    int i = word.end;
    while (i < s.size() && (s.text[(size_t)i] == ' ' || s.text[(size_t)i] == '\t'))
        ++i;
    t.spaces = i - word.end;
    while (i < s.size() && isWhiteSpace(s.text[(size_t)i]))
        ++i;
    t.all = t.punctuation + (i - word.end);
    return t;
}

template <int Trailing::*Field>
ATE::ATEErr trailing(ATE::WordsIteratorRef ref, ASInt32* count, const char* function)
{
    ATE_ENTER(function)
    TextObject* o = E.object(ref, Kind::WordsIterator);
    if (!o || !count)
        return ATE::kBadParameter;
    if (o->more().position >= o->more().items.size())
        return ATE::kOutOfRange;
    Span const& word = o->more().items[o->more().position];
    StoryModel* s = storyOf(word);
    if (!s || !validSpan(word))
        return ATE::kBadParameter;
    *count = trailingOf(*s, word).*Field;
    return ATE::kNoError;
}

ATE::ATEErr trailingSpaces(ATE::WordsIteratorRef ref, ASInt32* count)
{
    return trailing<&Trailing::spaces>(ref, count, "WordsIterator.GetTrailingSpaceCount");
}
ATE::ATEErr trailingAll(ATE::WordsIteratorRef ref, ASInt32* count)
{
    return trailing<&Trailing::all>(ref, count, "WordsIterator.GetTrailingCount");
}
ATE::ATEErr trailingPunctuation(ATE::WordsIteratorRef ref, ASInt32* count)
{
    return trailing<&Trailing::punctuation>(ref, count, "WordsIterator.GetTrailingTerminatingPunctuationCount");
}

}  // namespace

void installParagraphFunctions()
{
    ATE::ParagraphSuite& p = suiteTable<ATE::ParagraphSuite>();
    p.GetLength = getLength;
    p.GetContents = getContents;
    p.GetTextRanges = getTextRanges;
    p.GetTextSelection = getTextSelection;
    p.GetStory = getStory;
    p.GetWordsIterator = getWordsIterator;

    ATE::WordsIteratorSuite& w = suiteTable<ATE::WordsIteratorSuite>();
    w.GetTrailingSpaceCount = trailingSpaces;
    w.GetTrailingCount = trailingAll;
    w.GetTrailingTerminatingPunctuationCount = trailingPunctuation;
}

}  // namespace text
}  // namespace host
