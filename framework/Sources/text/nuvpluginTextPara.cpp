#include "framework/Sources/text/nuvpluginTextPara.h"

#include "framework/Sources/text/nuvpluginTextContents.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/Sources/text/nuvpluginTextWord.h"

namespace nuv {
namespace plugin {

namespace {

template <typename Impl, typename Wrapper>
Impl* through(Wrapper const& w)
{
    return w.IsNull() ? nullptr : Impl::acquire(w.GetRef());
}

}  // namespace

TextPara::TextPara(ATE::ParagraphRef const& ref) : __TextInterned<TextPara, ATE::ParagraphRef, ATE::IParagraph, ATE::ParagraphSuite>(ref) {}

int TextPara::length() { return __wrapper.GetLength(); }

std::string TextPara::contents(std::string const& lineEnding)
{
    return __textContents(__wrapper, length(), lineEnding);
}

TextRange* TextPara::textRange() { return through<TextRange>(__wrapper.GetTextRange()); }
TextRangeSet* TextPara::textRangeSet() { return through<TextRangeSet>(__wrapper.GetTextRanges()); }
TextRangeSet* TextPara::selections() { return through<TextRangeSet>(__wrapper.GetTextSelection()); }
TextStory* TextPara::story() { return through<TextStory>(__wrapper.GetStory()); }

nuv::utils::Vector<TextWord*>* TextPara::words()
{
    ATE::IWordsIterator it = __wrapper.GetWordsIterator();
    return TextWord::listing(it);
}

}  // namespace plugin
}  // namespace nuv
