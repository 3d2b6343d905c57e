#include "framework/Sources/text/nuvpluginTextStory.h"

#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStorySet.h"
#include "framework/Sources/text/nuvpluginTextWalk.h"
#include "framework/Sources/text/nuvpluginTextWord.h"

namespace nuv {
namespace plugin {

TextStory::TextStory(ATE::StoryRef const& ref) : __TextInterned<TextStory, ATE::StoryRef, ATE::IStory, ATE::StorySuite>(ref)
{
}

void TextStory::__acquireExtraSuite() { acquireSuite<AITextFrameSuite>(); }

TextStory* TextStory::duplicate()
{
    ATE::IStory s = __wrapper.Duplicate();
    return s.IsNull() ? nullptr : TextStory::acquire(s.GetRef());
}

int TextStory::index() const { return __wrapper.GetIndex(); }

int TextStory::charCount() const { return __wrapper.GetSize(); }

TextRange* TextStory::textRange() const
{
    ATE::ITextRange r = __wrapper.GetTextRange();
    return r.IsNull() ? nullptr : TextRange::acquire(r.GetRef());
}

TextRange* TextStory::textRange(int start, int end) const
{
    ATE::ITextRange r = __wrapper.GetTextRange(start, end);
    return r.IsNull() ? nullptr : TextRange::acquire(r.GetRef());
}

TextRangeSet* TextStory::selections() const
{
    ATE::ITextRanges r = __wrapper.GetTextSelection();
    return r.IsNull() ? nullptr : TextRangeSet::acquire(r.GetRef());
}

TextStorySet* TextStory::stories() const
{
    ATE::IStories s = __wrapper.GetStories();
    return s.IsNull() ? nullptr : TextStorySet::acquire(s.GetRef());
}

nuv::utils::Vector<TextArt*>* TextStory::textFrames() const
{
    ATE::ITextFramesIterator it = __wrapper.GetTextFramesIterator();
    return __textWalk<TextArt>(it, [](ATE::ITextFrame const& f) { return TextArt::ofFrame(f); });
}

nuv::utils::Vector<TextPara*>* TextStory::paragraphs() const
{
    ATE::IParagraphsIterator it = __wrapper.GetParagraphsIterator();
    return __textWalk<TextPara>(it, [](ATE::IParagraph const& p) { return TextPara::acquire(p.GetRef()); });
}

nuv::utils::Vector<TextWord*>* TextStory::words() const
{
    ATE::IWordsIterator it = __wrapper.GetWordsIterator();
    return TextWord::listing(it);
}

nuv::utils::Vector<TextRange*>* TextStory::runs() const
{
    ATE::ITextRunsIterator it = __wrapper.GetTextRunsIterator();
    return __textWalk<TextRange>(it, [](ATE::ITextRange const& r) { return TextRange::acquire(r.GetRef()); });
}

TextArt* TextStory::textFrame(int index) const
{
    if (index < 0)
        return nullptr;
    ATE::ITextFrame f = __wrapper.GetFrame(index);
    return f.IsNull() ? nullptr : TextArt::ofFrame(f);
}

bool TextStory::kerningForRange(TextRange* range, ATE::AutoKernType& kernType, int& value) const
{
    if (!range)
        return false;
    ASInt32 v = 0;
    __wrapper.GetKern(range->iTextRange(), &kernType, &v);
    value = v;
    return true;
}

void TextStory::setAutoKerningForRange(TextRange* range, ATE::AutoKernType kernType)
{
    if (range)
        __wrapper.SetKernForSelection(range->iTextRange(), kernType);
}

bool TextStory::getKerningForChar(int charIndex, ATE::AutoKernType& kernType, int& value) const
{
    if (charIndex < 0 || charIndex >= charCount())
        return false;
    ASInt32 manual = 0;
    ATE::AutoKernType type = __wrapper.GetModelKernAtChar(charIndex, &manual);
    kernType = type;
    value = manual;
    return true;
}

void TextStory::setKerningForChar(int charIndex, int value)
{
    if (charIndex >= 0 && charIndex < charCount())
        __wrapper.SetKernAtChar(charIndex, value);
}

void TextStory::suspendReflow() { __wrapper.SuspendReflow(); }

void TextStory::resumeReflow() { __wrapper.ResumeReflow(); }

}  // namespace plugin
}  // namespace nuv
