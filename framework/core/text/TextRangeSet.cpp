/*
 * Wraps a host-side nuv::plugin::TextRangeSet in a public handle that forwards each call to that
 * implementation and wraps each result in a public handle again. Construction acquires the
 * implementation, the destructor drops it through __TextHandle, and assignment hands both pointers
 * to __TextHandle::assign, so handles copied from one another hold the same pointer. Every method
 * that calls into _impl checks it first. On an empty handle, queries give -1, null, an empty
 * vector or an empty string, and commands do nothing. Arguments that are themselves handles are
 * skipped when empty; otherwise they are passed on as their raw implementation pointer through
 * __accessImpl.
 */
#include "framework/core/text/TextRangeSet.h"

#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/core/text/TextHandle.h"
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/Sources/text/nuvpluginTextParaInspector.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextWord.h"
#include "framework/core/text/TextCharFeatures.h"
#include "framework/core/text/TextCharInspector.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextParaFeatures.h"
#include "framework/core/text/TextParaInspector.h"
#include "framework/core/text/TextRange.h"
#include "framework/core/text/TextRangeSet.h"
#include "framework/core/text/TextWord.h"
#include "framework/core/vocabulary/TextConversions.h"

namespace nuv {
namespace core {

// Unlike TextStory and TextStorySet, which start null, the default set takes its implementation
// from __makeDefault, so isEmpty() on a fresh set depends on what that returns.
TextRangeSet::TextRangeSet() : _impl(nuv::plugin::TextRangeSet::__makeDefault()) {}

// Takes the pointer through impl.ref() and acquire, the same path that __accessCtor goes through.
TextRangeSet::TextRangeSet(nuv::plugin::TextRangeSet const& impl) : _impl(nuv::plugin::TextRangeSet::acquire(impl.ref())) {}

// Acquires the other handle's pointer, so both handles hold the same _impl and compare equal;
// copying an empty handle passes null to acquire.
TextRangeSet::TextRangeSet(TextRangeSet const& other) : _impl(nuv::plugin::TextRangeSet::acquire(other._impl)) {}

TextRangeSet::~TextRangeSet() { __TextHandle::drop(_impl); }

TextRangeSet& TextRangeSet::operator=(TextRangeSet const& other)
{
    // Self-assignment is skipped, so assign is never handed the same pointer as both target and
    // source.
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

// Equality is pointer identity: two sets holding the same ranges but separate implementation
// objects compare unequal.
bool TextRangeSet::operator==(TextRangeSet const& other) const { return _impl == other._impl; }

bool TextRangeSet::operator!=(TextRangeSet const& other) const { return !(*this == other); }

// The handle passes _impl to the wrapper helper without checking it first, whether it is null or
// not.
std::unique_ptr<ATE::ITextRanges> TextRangeSet::ateTextRangeSet() const { return __TextHandle::wrapper<ATE::ITextRanges>(_impl); }

bool TextRangeSet::isEmpty() const { return _impl == nullptr; }

// The -1 tells an empty handle apart from a real set whose size() is 0.
int TextRangeSet::size() const { return _impl ? _impl->size() : -1; }

std::unique_ptr<TextRange> TextRangeSet::textRange(int index) const
{
    // The index goes to the implementation unchecked; its result, null or not, is passed straight
    // to single.
    return _impl ? __TextHandle::single<TextRange>(_impl->textRange(index)) : nullptr;
}

void TextRangeSet::add(TextRange const& range)
{
    // An empty range is ignored rather than passed on as a null implementation pointer.
    if (_impl && !range.isEmpty())
        _impl->add(__accessImpl(range));
}

void TextRangeSet::remove(int index)
{
    if (_impl)
        _impl->remove(index);
}

void TextRangeSet::select(bool addToSelection)
{
    if (_impl)
        _impl->select(addToSelection);
}

std::string TextRangeSet::contents(std::string const& lineEnding) const
{
    return _impl ? _impl->contents(lineEnding) : std::string();
}

void TextRangeSet::changeCase(CaseChangeType type)
{
    ATE::CaseChangeType host;
    // _impl is tested first, so the conversion only runs on a live handle; when the conversion
    // returns false, the uninitialized host value is never read and the text is left unchanged.
    if (_impl && __pubCaseChangeToIntCaseChange(type, host))
        _impl->changeCase(host);
}

// Short-circuit evaluation: an empty handle gives false without reaching the host.
bool TextRangeSet::hasLocalCharFeatures() { return _impl && _impl->hasLocalCharFeatures(); }

bool TextRangeSet::hasLocalParaFeatures() { return _impl && _impl->hasLocalParaFeatures(); }

std::unique_ptr<TextRangeSet> TextRangeSet::selections() const
{
    return _impl ? __TextHandle::single<TextRangeSet>(_impl->selections()) : nullptr;
}

std::vector<std::unique_ptr<TextPara>> TextRangeSet::paragraphs() const
{
    // Each element of the implementation's collection becomes a public TextPara through
    // collection; an empty handle gives an empty vector, not null.
    return _impl ? __TextHandle::collection<TextPara>(_impl->paragraphs()) : std::vector<std::unique_ptr<TextPara>>();
}

std::vector<std::unique_ptr<TextWord>> TextRangeSet::words() const
{
    return _impl ? __TextHandle::collection<TextWord>(_impl->words()) : std::vector<std::unique_ptr<TextWord>>();
}

std::vector<std::unique_ptr<TextRange>> TextRangeSet::runs() const
{
    return _impl ? __TextHandle::collection<TextRange>(_impl->runs()) : std::vector<std::unique_ptr<TextRange>>();
}

std::unique_ptr<TextCharInspector> TextRangeSet::charInspector() const
{
    return _impl ? __TextHandle::single<TextCharInspector>(_impl->charInspector()) : nullptr;
}

std::unique_ptr<TextParaInspector> TextRangeSet::paraInspector() const
{
    return _impl ? __TextHandle::single<TextParaInspector>(_impl->paraInspector()) : nullptr;
}

void TextRangeSet::clearNamedCharStyle()
{
    if (_impl)
        _impl->clearNamedCharStyle();
}

void TextRangeSet::clearNamedParaStyle()
{
    if (_impl)
        _impl->clearNamedParaStyle();
}

std::unique_ptr<TextCharFeatures> TextRangeSet::uniqueCharFeatures() const
{
    return _impl ? __TextHandle::single<TextCharFeatures>(_impl->uniqueCharFeatures()) : nullptr;
}

std::unique_ptr<TextParaFeatures> TextRangeSet::uniqueParaFeatures() const
{
    return _impl ? __TextHandle::single<TextParaFeatures>(_impl->uniqueParaFeatures()) : nullptr;
}

std::unique_ptr<TextCharFeatures> TextRangeSet::localCharFeatures()
{
    return _impl ? __TextHandle::single<TextCharFeatures>(_impl->localCharFeatures()) : nullptr;
}

std::unique_ptr<TextParaFeatures> TextRangeSet::localParaFeatures()
{
    return _impl ? __TextHandle::single<TextParaFeatures>(_impl->localParaFeatures()) : nullptr;
}

void TextRangeSet::setLocalCharFeatures(TextCharFeatures const& features)
{
    // Empty features are skipped, so the call is dropped and the set's existing local features
    // stay as they were.
    if (_impl && !features.isEmpty())
        _impl->setLocalCharFeatures(__accessImpl(features));
}

void TextRangeSet::replaceOrAddLocalCharFeatures(TextCharFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->replaceOrAddLocalCharFeatures(__accessImpl(features));
}

void TextRangeSet::setLocalParaFeatures(TextParaFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->setLocalParaFeatures(__accessImpl(features));
}

void TextRangeSet::replaceOrAddLocalParaFeatures(TextParaFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->replaceOrAddLocalParaFeatures(__accessImpl(features));
}

void TextRangeSet::clearLocalCharFeatures()
{
    if (_impl)
        _impl->clearLocalCharFeatures();
}

void TextRangeSet::clearLocalParaFeatures()
{
    if (_impl)
        _impl->clearLocalParaFeatures();
}

void TextRangeSet::deselect()
{
    if (_impl)
        _impl->deselect();
}

void TextRangeSet::removeAll()
{
    if (_impl)
        _impl->removeAll();
}

// Returns the stored pointer with no acquire, so the caller only borrows it; this lets other
// handles pass a set to the host side, as add() does with a range.
nuv::plugin::TextRangeSet* __accessImpl(TextRangeSet const& handle) { return handle._impl; }

// Goes through the explicit constructor, so the returned handle acquires impl.ref().
TextRangeSet __accessCtor(nuv::plugin::TextRangeSet const& impl) { return TextRangeSet(impl); }

}  // namespace core
}  // namespace nuv
