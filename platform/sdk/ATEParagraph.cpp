// A paragraph's text, ranges, selection, story and words, and what follows a word.
#include "platform/sdk/ATEWrapperSupport.h"

namespace ATE {

ASInt32 IParagraph::GetLength() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sParagraph, GetLength)
    return value;
}
// Returns how many units were written, at most maxLength and with no terminator added, so callers
// terminate the text themselves or use the count.
ASInt32 IParagraph::GetContents(ASUnicode* text, ASInt32 maxLength) const
{
    ASInt32 written = 0;
    __check(__need(__nuvplugin_sParagraph)->GetContents(_ref, text, maxLength, &written));
    return written;
}
ITextRanges IParagraph::GetTextRanges() const
{
    ATE_GET_REF(ITextRanges, TextRangesRef, __nuvplugin_sParagraph, GetTextRanges)
}
// The paragraph suite gives null when nothing in the paragraph is selected, so the returned
// wrapper can be empty.
ITextRanges IParagraph::GetTextSelection() const
{
    ATE_GET_REF(ITextRanges, TextRangesRef, __nuvplugin_sParagraph, GetTextSelection)
}
IStory IParagraph::GetStory() const { ATE_GET_REF(IStory, StoryRef, __nuvplugin_sParagraph, GetStory) }
// A fresh iterator from the engine over this paragraph's words; the wrapper takes over the count
// it arrives with.
IWordsIterator IParagraph::GetWordsIterator() const
{
    ATE_GET_REF(IWordsIterator, WordsIteratorRef, __nuvplugin_sParagraph, GetWordsIterator)
}

// The three trailing counts describe what follows the iterator's current word, so they belong
// between Item and the next call to Next.
ASInt32 IWordsIterator::GetTrailingSpaceCount() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sWordsIterator, GetTrailingSpaceCount)
    return value;
}
ASInt32 IWordsIterator::GetTrailingCount() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sWordsIterator, GetTrailingCount)
    return value;
}
ASInt32 IWordsIterator::GetTrailingTerminatingPunctuationCount() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sWordsIterator, GetTrailingTerminatingPunctuationCount)
    return value;
}

}  // namespace ATE
