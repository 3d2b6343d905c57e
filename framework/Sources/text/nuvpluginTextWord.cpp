#include "framework/Sources/text/nuvpluginTextWord.h"

#include "framework/Sources/text/nuvpluginTextWalk.h"

namespace nuv {
namespace plugin {

TextWord::TextWord(ATE::WordsIteratorRef const& ref) : __TextInterned<TextWord, ATE::WordsIteratorRef, ATE::IWordsIterator, ATE::WordsIteratorSuite>(ref) {}

nuv::utils::Vector<TextWord*>* TextWord::listing(ATE::IWordsIterator& words)
{
    return __textWalk<TextWord>(words, [](ATE::ITextRange const& word) -> TextWord* {
        ATE::ITextRanges alone;
        if (alone.IsNull())
            return nullptr;
        alone.Add(word);
        ATE::IWordsIterator own(alone, ATE::kForward);
        return own.IsNull() ? nullptr : TextWord::acquire(own.GetRef());
    });
}

}  // namespace plugin
}  // namespace nuv
