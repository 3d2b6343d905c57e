#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class TextRange;

// The interned implementation of a word: a host words iterator standing on that one word.
class TextWord : public __TextInterned<TextWord, ATE::WordsIteratorRef, ATE::IWordsIterator, ATE::WordsIteratorSuite> {
public:
    ATE::IWordsIterator iWordsIter() const { return wrapper(); }

    // What follows the word, as the host counts it; asked anew each time.
    int trailingSpaceCount() const;
    int trailingCount() const;
    int trailingTerminatingPunctuationCount() const;
    // The word's range with one use for the caller; null when the host gives none.
    TextRange* range() const;

    // One word object per word of a host words iterator, each standing on a words iterator of its
    // own over a new set holding that word's range alone: a new vector, never null.
    static nuv::utils::Vector<TextWord*>* listing(ATE::IWordsIterator& words);

private:
    friend class __TextInterned<TextWord, ATE::WordsIteratorRef, ATE::IWordsIterator, ATE::WordsIteratorSuite>;
    explicit TextWord(ATE::WordsIteratorRef const& ref);
    ~TextWord() {}
};

}  // namespace plugin
}  // namespace nuv
