#pragma once
#include <string>

#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

// The interned implementation of a paragraph of a story. It keeps nothing of the host's: every
// operation asks the host anew. Objects handed out carry one use for the caller.
class TextPara : public __TextInterned<TextPara, ATE::ParagraphRef, ATE::IParagraph, ATE::ParagraphSuite> {
public:
    ATE::IParagraph iParagraph() const { return wrapper(); }

    int length();
    // UTF-8, each CR LF taken as one CR and each CR written as the line ending.
    std::string contents(std::string const& lineEnding);
    TextRange* textRange();
    TextRangeSet* textRangeSet();
    // Null when nothing of the paragraph is selected.
    TextRangeSet* selections();
    TextStory* story();
    // A new vector, never null: one word object per word, each on a host iterator of its own.
    nuv::utils::Vector<TextWord*>* words();

private:
    friend class __TextInterned<TextPara, ATE::ParagraphRef, ATE::IParagraph, ATE::ParagraphSuite>;
    explicit TextPara(ATE::ParagraphRef const& ref);
    ~TextPara() {}
};

}  // namespace plugin
}  // namespace nuv
