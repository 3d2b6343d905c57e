#include "framework/Sources/text/nuvpluginTextRange.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"
#include "framework/Sources/text/nuvpluginTextContents.h"
#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/Sources/text/nuvpluginTextParaInspector.h"
#include "framework/Sources/text/nuvpluginTextParaStyleSet.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/Sources/text/nuvpluginTextWalk.h"
#include "framework/Sources/text/nuvpluginTextWord.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace plugin {

namespace {

// The text as zero-terminated UTF-16 for the host.
std::basic_string<ASUnicode> hostText(std::string const& text)
{
    acquireSuite<AIUnicodeStringSuite>();
    return stdStringToUString(text).as_ASUnicode();
}

// A host answer through a factory: null when the host gave none.
template <typename Impl, typename Wrapper>
Impl* through(Wrapper const& w)
{
    return w.IsNull() ? nullptr : Impl::acquire(w.GetRef());
}

}  // namespace

TextRange::TextRange(ATE::TextRangeRef const& ref)
    : __TextInterned<TextRange, ATE::TextRangeRef, ATE::ITextRange, ATE::TextRangeSuite>(ref)
{
}

void TextRange::__acquireExtraSuite() { acquireSuite<AITextFrameSuite>(); }

TextRange* TextRange::duplicate() const { return through<TextRange>(__wrapper.Clone()); }
int TextRange::start() const { return __wrapper.GetStart(); }
void TextRange::setStart(int start) { __wrapper.SetStart(start); }
int TextRange::end() const { return __wrapper.GetEnd(); }
void TextRange::setEnd(int end) { __wrapper.SetEnd(end); }
int TextRange::size() const { return __wrapper.GetSize(); }
void TextRange::setRange(int start, int end) { __wrapper.SetRange(start, end); }
void TextRange::collapse(ATE::CollapseDirection direction) { __wrapper.Collapse(direction); }
int TextRange::move(int unit) { return __wrapper.Move(unit); }
TextStory* TextRange::story() const { return through<TextStory>(__wrapper.GetStory()); }

void TextRange::setStory(TextStory* story)
{
    if (story)
        __wrapper.SetStory(story->iStory());
}

TextRangeSet* TextRange::selections() const { return through<TextRangeSet>(__wrapper.GetTextSelection()); }

nuv::utils::Vector<TextArt*>* TextRange::textFrames() const
{
    ATE::ITextFramesIterator it = __wrapper.GetTextFramesIterator();
    return __textWalk<TextArt>(it, [](ATE::ITextFrame const& f) { return TextArt::ofFrame(f); });
}

nuv::utils::Vector<TextPara*>* TextRange::paragraphs() const
{
    ATE::IParagraphsIterator it = __wrapper.GetParagraphsIterator();
    return __textWalk<TextPara>(it, [](ATE::IParagraph const& p) { return TextPara::acquire(p.GetRef()); });
}

nuv::utils::Vector<TextWord*>* TextRange::words() const
{
    ATE::IWordsIterator it = __wrapper.GetWordsIterator();
    return TextWord::listing(it);
}

nuv::utils::Vector<TextRange*>* TextRange::runs() const
{
    ATE::ITextRunsIterator it = __wrapper.GetTextRunsIterator();
    return __textWalk<TextRange>(it, [](ATE::ITextRange const& r) { return TextRange::acquire(r.GetRef()); });
}

TextCharInspector* TextRange::charInspector() const { return through<TextCharInspector>(__wrapper.GetCharInspector()); }
TextParaInspector* TextRange::paraInspector() const { return through<TextParaInspector>(__wrapper.GetParaInspector()); }
TextCharStyleSet* TextRange::namedCharStyles() const { return through<TextCharStyleSet>(__wrapper.GetNamedCharStyles()); }
TextParaStyleSet* TextRange::namedParaStyles() const { return through<TextParaStyleSet>(__wrapper.GetNamedParaStyles()); }

bool TextRange::setNamedCharStyle(std::string const& name)
{
    std::basic_string<ASUnicode> units = hostText(name);
    return __wrapper.SetNamedCharStyle(units.c_str());
}

bool TextRange::setNamedParaStyle(std::string const& name)
{
    std::basic_string<ASUnicode> units = hostText(name);
    return __wrapper.SetNamedParaStyle(units.c_str());
}

void TextRange::clearNamedCharStyle() { __wrapper.ClearNamedCharStyle(); }
void TextRange::clearNamedParaStyle() { __wrapper.ClearNamedParaStyle(); }

TextCharFeatures* TextRange::uniqueCharFeatures() const
{
    return through<TextCharFeatures>(__wrapper.GetUniqueCharFeatures());
}
TextParaFeatures* TextRange::uniqueParaFeatures() const
{
    return through<TextParaFeatures>(__wrapper.GetUniqueParaFeatures());
}

// The host wrapper's feature operations are not const: the range's own copy serves.
bool TextRange::hasLocalCharFeatures() const { return iTextRange().HasLocalCharFeatures(); }
TextCharFeatures* TextRange::localCharFeatures() const
{
    return through<TextCharFeatures>(iTextRange().GetUniqueLocalCharFeatures());
}

void TextRange::setLocalCharFeatures(TextCharFeatures* f)
{
    if (f)
        __wrapper.SetLocalCharFeatures(f->iCharFeatures());
}

void TextRange::replaceOrAddLocalCharFeatures(TextCharFeatures* f)
{
    if (f)
        __wrapper.ReplaceOrAddLocalCharFeatures(f->iCharFeatures());
}

void TextRange::clearLocalCharFeatures() { __wrapper.ClearLocalCharFeatures(); }
bool TextRange::hasLocalParaFeatures() const { return iTextRange().HasLocalParaFeatures(); }
TextParaFeatures* TextRange::localParaFeatures() const
{
    return through<TextParaFeatures>(iTextRange().GetUniqueLocalParaFeatures());
}

void TextRange::setLocalParaFeatures(TextParaFeatures* f)
{
    if (f)
        __wrapper.SetLocalParaFeatures(f->iParaFeatures());
}

void TextRange::replaceOrAddLocalParaFeatures(TextParaFeatures* f)
{
    if (f)
        __wrapper.ReplaceOrAddLocalParaFeatures(f->iParaFeatures());
}

void TextRange::clearLocalParaFeatures() { __wrapper.ClearLocalParaFeatures(); }

void TextRange::insertBefore(std::string const& text)
{
    std::basic_string<ASUnicode> units = hostText(text);
    __wrapper.InsertBefore(units.c_str(), -1);
}

void TextRange::insertAfter(std::string const& text)
{
    std::basic_string<ASUnicode> units = hostText(text);
    __wrapper.InsertAfter(units.c_str(), -1);
}

void TextRange::insertBefore(TextRange* range)
{
    if (range)
        __wrapper.InsertBefore(range->iTextRange());
}

void TextRange::insertAfter(TextRange* range)
{
    if (range)
        __wrapper.InsertAfter(range->iTextRange());
}

std::string TextRange::contents(std::string const& lineEnding) const
{
    return __textContents(__wrapper, size(), lineEnding);
}

void TextRange::select(bool addToSelection) { __wrapper.Select(addToSelection); }
void TextRange::deselect() { __wrapper.DeSelect(); }
void TextRange::changeCase(ATE::CaseChangeType type) { __wrapper.ChangeCase(type); }
void TextRange::fitHeadlines() { __wrapper.FitHeadlines(); }
void TextRange::remove() { __wrapper.Remove(); }

}  // namespace plugin
}  // namespace nuv
