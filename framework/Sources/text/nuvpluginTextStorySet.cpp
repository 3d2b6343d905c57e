/*
 * Wraps the host's story collection, asking the host wrapper again on every call and handing back
 * interned text objects. Single results are null when the host gives a null wrapper. Paragraphs
 * and runs go through __textWalk, which always returns a new vector. Words go through
 * TextWord::listing, so each word stands on an iterator of its own.
 */
#include "framework/Sources/text/nuvpluginTextStorySet.h"

#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/Sources/text/nuvpluginTextWalk.h"
#include "framework/Sources/text/nuvpluginTextWord.h"

namespace nuv {
namespace plugin {

TextStorySet::TextStorySet(ATE::StoriesRef const& ref)
    : __TextInterned<TextStorySet, ATE::StoriesRef, ATE::IStories, ATE::StoriesSuite>(ref)
{
}

int TextStorySet::size() const { return __wrapper.GetSize(); }

bool TextStorySet::hasFocus() const { return __wrapper.HasFocus(); }

TextStory* TextStorySet::focusedStory() const
{
    ATE::IStory s = __wrapper.GetFocus();
    // The null check comes before acquire, so an empty host story never becomes an interned
    // object.
    return s.IsNull() ? nullptr : TextStory::acquire(s.GetRef());
}

void TextStorySet::setFocusedStory(TextStory* story)
{
    // A null story makes no host call, and focus stays as the host has it.
    if (story)
        __wrapper.SetFocus(story->iStory());
}

void TextStorySet::loseFocus() { __wrapper.LoseFocus(); }

TextRangeSet* TextStorySet::textRanges() const
{
    ATE::ITextRanges r = __wrapper.GetTextRanges();
    return r.IsNull() ? nullptr : TextRangeSet::acquire(r.GetRef());
}

TextRangeSet* TextStorySet::selections() const
{
    ATE::ITextRanges r = __wrapper.GetTextSelection();
    return r.IsNull() ? nullptr : TextRangeSet::acquire(r.GetRef());
}

nuv::utils::Vector<TextPara*>* TextStorySet::paragraphs() const
{
    ATE::IParagraphsIterator it = __wrapper.GetParagraphsIterator();
    return __textWalk<TextPara>(it, [](ATE::IParagraph const& p) { return TextPara::acquire(p.GetRef()); });
}

nuv::utils::Vector<TextWord*>* TextStorySet::words() const
{
    ATE::IWordsIterator it = __wrapper.GetWordsIterator();
    // Words are not walked directly: each element becomes a separate words iterator over that one
    // word.
    return TextWord::listing(it);
}

nuv::utils::Vector<TextRange*>* TextStorySet::runs() const
{
    ATE::ITextRunsIterator it = __wrapper.GetTextRunsIterator();
    return __textWalk<TextRange>(it, [](ATE::ITextRange const& r) { return TextRange::acquire(r.GetRef()); });
}

TextStory* TextStorySet::story(int index) const
{
    // size() asks the host each time, so Item only sees an index in 0..size()-1; with 3 stories,
    // index 3 or -1 answers null.
    if (index < 0 || index >= size())
        return nullptr;
    ATE::IStory s = __wrapper.Item(index);
    return s.IsNull() ? nullptr : TextStory::acquire(s.GetRef());
}

void TextStorySet::suspendReflow() { __wrapper.SuspendReflow(); }

void TextStorySet::resumeReflow() { __wrapper.ResumeReflow(); }

}  // namespace plugin
}  // namespace nuv
