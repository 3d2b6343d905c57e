#include "framework/Sources/text/nuvpluginTextRangeSet.h"

#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/Sources/text/nuvpluginTextContents.h"
#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/Sources/text/nuvpluginTextParaInspector.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextWalk.h"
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

TextRangeSet::TextRangeSet(ATE::TextRangesRef const& ref)
    : __TextInterned<TextRangeSet, ATE::TextRangesRef, ATE::ITextRanges, ATE::TextRangesSuite>(ref)
{
}

int TextRangeSet::size() const { return __wrapper.GetSize(); }

TextRange* TextRangeSet::textRange(int index) const
{
    if (index < 0 || index >= size())
        return nullptr;
    return through<TextRange>(__wrapper.Item(index));
}

void TextRangeSet::remove(int index)
{
    if (index >= 0 && index < size())
        __wrapper.Remove(index);
}

void TextRangeSet::removeAll() { __wrapper.RemoveAll(); }

void TextRangeSet::add(TextRange* range)
{
    if (range)
        __wrapper.Add(range->iTextRange());
}

TextRangeSet* TextRangeSet::selections() const { return through<TextRangeSet>(__wrapper.GetTextSelection()); }

nuv::utils::Vector<TextPara*>* TextRangeSet::paragraphs() const
{
    ATE::IParagraphsIterator it = __wrapper.GetParagraphsIterator();
    return __textWalk<TextPara>(it, [](ATE::IParagraph const& p) { return TextPara::acquire(p.GetRef()); });
}

nuv::utils::Vector<TextWord*>* TextRangeSet::words() const
{
    ATE::IWordsIterator it = __wrapper.GetWordsIterator();
    return TextWord::listing(it);
}

nuv::utils::Vector<TextRange*>* TextRangeSet::runs() const
{
    ATE::ITextRunsIterator it = __wrapper.GetTextRunsIterator();
    return __textWalk<TextRange>(it, [](ATE::ITextRange const& r) { return TextRange::acquire(r.GetRef()); });
}

std::string TextRangeSet::contents(std::string const& lineEnding) const
{
    int n = 0;
    int count = size();
    for (int i = 0; i < count; ++i)
        n += __wrapper.Item(i).GetSize();
    return __textContents(__wrapper, n, lineEnding);
}

void TextRangeSet::changeCase(ATE::CaseChangeType type) { __wrapper.ChangeCase(type); }
void TextRangeSet::select(bool addToSelection) { __wrapper.Select(addToSelection); }
void TextRangeSet::deselect() { __wrapper.DeSelect(); }
void TextRangeSet::clearLocalCharFeatures() { __wrapper.ClearLocalCharFeatures(); }
void TextRangeSet::clearLocalParaFeatures() { __wrapper.ClearLocalParaFeatures(); }
void TextRangeSet::clearNamedCharStyle() { __wrapper.ClearNamedCharStyle(); }
void TextRangeSet::clearNamedParaStyle() { __wrapper.ClearNamedParaStyle(); }
bool TextRangeSet::hasLocalCharFeatures() { return __wrapper.HasLocalCharFeatures(); }
bool TextRangeSet::hasLocalParaFeatures() { return __wrapper.HasLocalParaFeatures(); }

TextCharInspector* TextRangeSet::charInspector() const { return through<TextCharInspector>(__wrapper.GetCharInspector()); }
TextParaInspector* TextRangeSet::paraInspector() const { return through<TextParaInspector>(__wrapper.GetParaInspector()); }
TextCharFeatures* TextRangeSet::uniqueCharFeatures() const
{
    return through<TextCharFeatures>(__wrapper.GetUniqueCharFeatures());
}
TextParaFeatures* TextRangeSet::uniqueParaFeatures() const
{
    return through<TextParaFeatures>(__wrapper.GetUniqueParaFeatures());
}
TextCharFeatures* TextRangeSet::localCharFeatures()
{
    return through<TextCharFeatures>(__wrapper.GetUniqueLocalCharFeatures());
}
TextParaFeatures* TextRangeSet::localParaFeatures()
{
    return through<TextParaFeatures>(__wrapper.GetUniqueLocalParaFeatures());
}

void TextRangeSet::setLocalCharFeatures(TextCharFeatures* f)
{
    if (f)
        __wrapper.SetLocalCharFeatures(f->iCharFeatures());
}
void TextRangeSet::replaceOrAddLocalCharFeatures(TextCharFeatures* f)
{
    if (f)
        __wrapper.ReplaceOrAddLocalCharFeatures(f->iCharFeatures());
}
void TextRangeSet::setLocalParaFeatures(TextParaFeatures* f)
{
    if (f)
        __wrapper.SetLocalParaFeatures(f->iParaFeatures());
}
void TextRangeSet::replaceOrAddLocalParaFeatures(TextParaFeatures* f)
{
    if (f)
        __wrapper.ReplaceOrAddLocalParaFeatures(f->iParaFeatures());
}

}  // namespace plugin
}  // namespace nuv
