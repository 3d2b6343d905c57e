/*
 * Reads a word's trailing counts and range from the host words iterator the object stands on, and
 * builds word lists by giving every word its own iterator.
 */
#include "framework/Sources/text/nuvpluginTextWord.h"

#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextWalk.h"

namespace nuv {
namespace plugin {

TextWord::TextWord(ATE::WordsIteratorRef const& ref) : __TextInterned<TextWord, ATE::WordsIteratorRef, ATE::IWordsIterator, ATE::WordsIteratorSuite>(ref) {}

int TextWord::trailingSpaceCount() const { return __wrapper.GetTrailingSpaceCount(); }
int TextWord::trailingCount() const { return __wrapper.GetTrailingCount(); }
int TextWord::trailingTerminatingPunctuationCount() const { return __wrapper.GetTrailingTerminatingPunctuationCount(); }

TextRange* TextWord::range() const
{
    ATE::ITextRange word = __wrapper.Item();
    return word.IsNull() ? nullptr : TextRange::acquire(word.GetRef());
}

nuv::utils::Vector<TextWord*>* TextWord::listing(ATE::IWordsIterator& words)
{
    // For each non-null word range the walk makes a new one-element range set, opens a forward
    // words iterator on it and interns that, so the object keeps pointing at its word after the
    // outer iterator moves on.
    return __textWalk<TextWord>(words, [](ATE::ITextRange const& word) -> TextWord* {
        ATE::ITextRanges alone;
        // A set the host could not make gives no element, and the walk then leaves this word out.
        if (alone.IsNull())
            return nullptr;
        alone.Add(word);
        ATE::IWordsIterator own(alone, ATE::kForward);
        return own.IsNull() ? nullptr : TextWord::acquire(own.GetRef());
    });
}

}  // namespace plugin
}  // namespace nuv
