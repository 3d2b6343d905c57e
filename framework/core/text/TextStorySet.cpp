/*
 * Wraps a host-side nuv::plugin::TextStorySet in a public handle that starts empty by default and
 * shares its implementation between copies through acquire, drop and assign. Each query checks
 * _impl, forwards the call, and rewraps the result as a public TextStory, TextRangeSet, TextPara,
 * TextWord or TextRange handle. The focus calls take a TextStory handle and pass its raw
 * implementation pointer down to the host.
 */
#include "framework/core/text/TextStorySet.h"

#include "framework/Sources/text/nuvpluginTextStorySet.h"
#include "framework/core/text/TextHandle.h"
#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/Sources/text/nuvpluginTextWord.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextRange.h"
#include "framework/core/text/TextRangeSet.h"
#include "framework/core/text/TextStory.h"
#include "framework/core/text/TextWord.h"

namespace nuv {
namespace core {

TextStorySet::TextStorySet() : _impl(nullptr) {}

TextStorySet::TextStorySet(nuv::plugin::TextStorySet const& impl) : _impl(nuv::plugin::TextStorySet::acquire(impl.ref())) {}

TextStorySet::TextStorySet(TextStorySet const& other) : _impl(nuv::plugin::TextStorySet::acquire(other._impl)) {}

TextStorySet::~TextStorySet() { __TextHandle::drop(_impl); }

TextStorySet& TextStorySet::operator=(TextStorySet const& other)
{
    // Self-assignment is skipped, so assign never gets one pointer as both target and source.
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextStorySet::operator==(TextStorySet const& other) const { return _impl == other._impl; }

bool TextStorySet::operator!=(TextStorySet const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IStories> TextStorySet::ateStorySet() const { return __TextHandle::wrapper<ATE::IStories>(_impl); }

bool TextStorySet::isEmpty() const { return _impl == nullptr; }

// -1 for an empty handle keeps it apart from a real set that holds no stories.
int TextStorySet::size() const { return _impl ? _impl->size() : -1; }

// False for an empty handle, which is the same answer as a set with no focused story.
bool TextStorySet::hasFocus() const { return _impl && _impl->hasFocus(); }

std::unique_ptr<TextStory> TextStorySet::focusedStory() const
{
    return _impl ? __TextHandle::single<TextStory>(_impl->focusedStory()) : nullptr;
}

void TextStorySet::setFocusedStory(TextStory const& story)
{
    // An empty story is ignored, so the focus stays where it was and a null pointer never reaches
    // the host.
    if (_impl && !story.isEmpty())
        _impl->setFocusedStory(__accessImpl(story));
}

void TextStorySet::loseFocus()
{
    if (_impl)
        _impl->loseFocus();
}

std::unique_ptr<TextRangeSet> TextStorySet::textRanges() const
{
    return _impl ? __TextHandle::single<TextRangeSet>(_impl->textRanges()) : nullptr;
}

std::unique_ptr<TextRangeSet> TextStorySet::selections() const
{
    return _impl ? __TextHandle::single<TextRangeSet>(_impl->selections()) : nullptr;
}

std::vector<std::unique_ptr<TextPara>> TextStorySet::paragraphs() const
{
    return _impl ? __TextHandle::collection<TextPara>(_impl->paragraphs()) : std::vector<std::unique_ptr<TextPara>>();
}

std::vector<std::unique_ptr<TextWord>> TextStorySet::words() const
{
    return _impl ? __TextHandle::collection<TextWord>(_impl->words()) : std::vector<std::unique_ptr<TextWord>>();
}

std::vector<std::unique_ptr<TextRange>> TextStorySet::runs() const
{
    return _impl ? __TextHandle::collection<TextRange>(_impl->runs()) : std::vector<std::unique_ptr<TextRange>>();
}

// The index goes to the implementation unchecked; whatever it returns, null included, is handed to
// single.
std::unique_ptr<TextStory> TextStorySet::story(int index) const
{
    return _impl ? __TextHandle::single<TextStory>(_impl->story(index)) : nullptr;
}

// Forwarded only; no nesting count is kept here, so pairing it with resumeReflow is up to the
// caller.
void TextStorySet::suspendReflow()
{
    if (_impl)
        _impl->suspendReflow();
}

void TextStorySet::resumeReflow()
{
    if (_impl)
        _impl->resumeReflow();
}

// Borrowed pointer with no acquire; the handle keeps its own reference.
nuv::plugin::TextStorySet* __accessImpl(TextStorySet const& handle) { return handle._impl; }

TextStorySet __accessCtor(nuv::plugin::TextStorySet const& impl) { return TextStorySet(impl); }

}  // namespace core
}  // namespace nuv
