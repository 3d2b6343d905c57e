/*
 * Wraps one counted use of a host paragraph in a copyable public handle managed by __TextHandle.
 * Story, range, range set and selections each come back as a new public object through single.
 * Each is null when the handle is empty or the implementation gives nothing. Words come back
 * through collection, one public word for each non-null element, in the implementation's order.
 */
#include "framework/core/text/TextPara.h"

#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/Sources/text/nuvpluginTextWord.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/text/TextRange.h"
#include "framework/core/text/TextRangeSet.h"
#include "framework/core/text/TextStory.h"
#include "framework/core/text/TextWord.h"

namespace nuv {
namespace core {

TextPara::TextPara() : _impl(nullptr) {}

TextPara::TextPara(nuv::plugin::TextPara const& impl) : _impl(nuv::plugin::TextPara::acquire(impl.ref())) {}

TextPara::TextPara(TextPara const& other) : _impl(nuv::plugin::TextPara::acquire(other._impl)) {}

TextPara::~TextPara() { __TextHandle::drop(_impl); }

TextPara& TextPara::operator=(TextPara const& other)
{
    // The self check keeps assign from releasing the only use before acquiring it again.
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextPara::operator==(TextPara const& other) const { return _impl == other._impl; }

bool TextPara::operator!=(TextPara const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParagraph> TextPara::ateParagraph() const { return __TextHandle::wrapper<ATE::IParagraph>(_impl); }

bool TextPara::isEmpty() const { return _impl == nullptr; }

int TextPara::length() const { return _impl ? _impl->length() : -1; }

std::unique_ptr<TextStory> TextPara::story() const
{
    return _impl ? __TextHandle::single<TextStory>(_impl->story()) : std::unique_ptr<TextStory>();
}

std::unique_ptr<TextRange> TextPara::textRange() const
{
    return _impl ? __TextHandle::single<TextRange>(_impl->textRange()) : std::unique_ptr<TextRange>();
}

std::unique_ptr<TextRangeSet> TextPara::textRangeSet() const
{
    return _impl ? __TextHandle::single<TextRangeSet>(_impl->textRangeSet()) : std::unique_ptr<TextRangeSet>();
}

std::unique_ptr<TextRangeSet> TextPara::selections() const
{
    return _impl ? __TextHandle::single<TextRangeSet>(_impl->selections()) : std::unique_ptr<TextRangeSet>();
}

std::vector<std::unique_ptr<TextWord>> TextPara::words() const
{
    // The vector is empty both for an empty handle and for a paragraph with no words.
    return _impl ? __TextHandle::collection<TextWord>(_impl->words()) : std::vector<std::unique_ptr<TextWord>>();
}

// Unlike the other readers this is not const, so it cannot be called through a const handle.
std::string TextPara::contents(std::string const& lineEnding)
{
    return _impl ? _impl->contents(lineEnding) : std::string();
}

nuv::plugin::TextPara* __accessImpl(TextPara const& handle) { return handle._impl; }

TextPara __accessCtor(nuv::plugin::TextPara const& impl) { return TextPara(impl); }

}  // namespace core
}  // namespace nuv
