/*
 * Implements the public text-range handle over a plugin range that copies share, acquired when a
 * handle is built and dropped when it dies. Every call first checks that the handle, and any
 * handle argument, holds an object. An empty one answers 0, an empty string, false, null or an
 * empty vector and calls nothing. Other calls forward to the plugin range, converting public
 * values such as collapse direction and case change into host ones. Objects the host hands back
 * become new public handles owned by the caller, one at a time through __TextHandle::single or as
 * vectors through __TextHandle::collection. Text frames are turned into TextArt objects here.
 */
#include "framework/core/text/TextRange.h"

#include "framework/Sources/text/nuvpluginTextRange.h"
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
#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"
#include "framework/Sources/text/nuvpluginTextParaStyleSet.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/core/art/Art.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextCharStyleSet.h"
#include "framework/core/text/TextParaStyleSet.h"
#include "framework/core/text/TextStory.h"

namespace nuv {
namespace core {

// Empty: unlike the default features and inspector, no host object is made.
TextRange::TextRange() : _impl(nullptr) {}

TextRange::TextRange(nuv::plugin::TextRange const& impl) : _impl(nuv::plugin::TextRange::acquire(impl.ref())) {}

TextRange::TextRange(TextRange const& other) : _impl(nuv::plugin::TextRange::acquire(other._impl)) {}

TextRange::~TextRange() { __TextHandle::drop(_impl); }

TextRange& TextRange::operator=(TextRange const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextRange::operator==(TextRange const& other) const { return _impl == other._impl; }

bool TextRange::operator!=(TextRange const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITextRange> TextRange::ateTextRange() const { return __TextHandle::wrapper<ATE::ITextRange>(_impl); }

bool TextRange::isEmpty() const { return _impl == nullptr; }

// An empty handle answers 0 for start, end and size alike, which cannot be told apart from a real
// range of length 0 at position 0.
int TextRange::start() const { return _impl ? _impl->start() : 0; }

void TextRange::setStart(int start)
{
    if (_impl)
        _impl->setStart(start);
}

int TextRange::end() const { return _impl ? _impl->end() : 0; }

void TextRange::setEnd(int end)
{
    if (_impl)
        _impl->setEnd(end);
}

int TextRange::size() const { return _impl ? _impl->size() : 0; }

void TextRange::setRange(int start, int end)
{
    if (_impl)
        _impl->setRange(start, end);
}

void TextRange::collapse(CollapseDirection direction)
{
    if (!_impl)
        return;
    // Only the two named directions reach the host; any other value does nothing.
    if (direction == EndCollapseDirection)
        _impl->collapse(ATE::CollapseEnd);
    else if (direction == StartCollapseDirection)
        _impl->collapse(ATE::CollapseStart);
}

// Returns the host's answer; an empty handle moves nothing and answers 0.
int TextRange::move(int unit) { return _impl ? _impl->move(unit) : 0; }

void TextRange::setStory(TextStory const& story)
{
    if (_impl && !story.isEmpty())
        _impl->setStory(__accessImpl(story));
}

std::vector<std::unique_ptr<TextArt>> TextRange::textFrames() const
{
    std::vector<std::unique_ptr<TextArt>> out;
    if (!_impl)
        return out;
    // The host's vector becomes this function's to free, along with each frame in it.
    std::unique_ptr<nuv::utils::Vector<nuv::plugin::TextArt*>> frames(_impl->textFrames());
    // Iterates by reference so each slot can be nulled once its frame has been taken.
    for (nuv::plugin::TextArt*& t : *frames) {
        // Owning each frame here frees it at the end of the pass, also when it is skipped.
        std::unique_ptr<nuv::plugin::TextArt> impl(t);
        // Leaves no pointer in the vector to a frame that is about to be freed.
        t = nullptr;
        // A null frame, or one that yields no art handle, is skipped, so the result may be shorter
        // than the host's vector.
        AIArtHandle handle = impl ? static_cast<AIArtHandle>(nuv::plugin::TextArt::artHandleOf(impl->iTextFrame())) : nullptr;
        if (!handle)
            continue;
        // The art handle goes into a new Art held by a new TextArt, and __setOwns is set on it
        // before it is handed out.
        std::unique_ptr<TextArt> a(new TextArt(new Art(handle)));
        a->__setOwns(true);
        out.push_back(std::move(a));
    }
    // Every slot is null by now; clearing leaves the vector with no entries before it is freed.
    frames->clear();
    return out;
}

// Answers false without calling the host when the handle is empty; otherwise gives the host's
// answer. The next three behave the same way.
bool TextRange::setNamedCharStyle(std::string const& name) { return _impl && _impl->setNamedCharStyle(name); }

bool TextRange::setNamedParaStyle(std::string const& name) { return _impl && _impl->setNamedParaStyle(name); }

bool TextRange::hasLocalCharFeatures() const { return _impl && _impl->hasLocalCharFeatures(); }

bool TextRange::hasLocalParaFeatures() const { return _impl && _impl->hasLocalParaFeatures(); }

void TextRange::insertBefore(std::string const& text)
{
    if (_impl)
        _impl->insertBefore(text);
}

void TextRange::insertAfter(std::string const& text)
{
    if (_impl)
        _impl->insertAfter(text);
}

// An empty range argument is ignored; the plugin object is read directly, since both are
// TextRanges.
void TextRange::insertBefore(TextRange const& range)
{
    if (_impl && !range.isEmpty())
        _impl->insertBefore(range._impl);
}

void TextRange::insertAfter(TextRange const& range)
{
    if (_impl && !range.isEmpty())
        _impl->insertAfter(range._impl);
}

// lineEnding is passed to the host unchanged.
std::string TextRange::contents(std::string const& lineEnding) const
{
    return _impl ? _impl->contents(lineEnding) : std::string();
}

void TextRange::select(bool addToSelection)
{
    if (_impl)
        _impl->select(addToSelection);
}

void TextRange::changeCase(CaseChangeType type)
{
    ATE::CaseChangeType host;
    // A case change with no host counterpart fails the conversion, and then the host is not
    // called.
    if (_impl && __pubCaseChangeToIntCaseChange(type, host))
        _impl->changeCase(host);
}

std::unique_ptr<TextRange> TextRange::duplicate() const
{
    return _impl ? __TextHandle::single<TextRange>(_impl->duplicate()) : nullptr;
}

std::unique_ptr<TextStory> TextRange::story() const
{
    return _impl ? __TextHandle::single<TextStory>(_impl->story()) : nullptr;
}

std::unique_ptr<TextRangeSet> TextRange::selections() const
{
    return _impl ? __TextHandle::single<TextRangeSet>(_impl->selections()) : nullptr;
}

std::vector<std::unique_ptr<TextPara>> TextRange::paragraphs() const
{
    // Each host paragraph becomes its own public handle; words and runs below follow the same
    // pattern.
    return _impl ? __TextHandle::collection<TextPara>(_impl->paragraphs()) : std::vector<std::unique_ptr<TextPara>>();
}

std::vector<std::unique_ptr<TextWord>> TextRange::words() const
{
    return _impl ? __TextHandle::collection<TextWord>(_impl->words()) : std::vector<std::unique_ptr<TextWord>>();
}

std::vector<std::unique_ptr<TextRange>> TextRange::runs() const
{
    return _impl ? __TextHandle::collection<TextRange>(_impl->runs()) : std::vector<std::unique_ptr<TextRange>>();
}

std::unique_ptr<TextCharInspector> TextRange::charInspector() const
{
    return _impl ? __TextHandle::single<TextCharInspector>(_impl->charInspector()) : nullptr;
}

std::unique_ptr<TextParaInspector> TextRange::paraInspector() const
{
    return _impl ? __TextHandle::single<TextParaInspector>(_impl->paraInspector()) : nullptr;
}

std::unique_ptr<TextCharStyleSet> TextRange::namedCharStyles() const
{
    return _impl ? __TextHandle::single<TextCharStyleSet>(_impl->namedCharStyles()) : nullptr;
}

std::unique_ptr<TextParaStyleSet> TextRange::namedParaStyles() const
{
    return _impl ? __TextHandle::single<TextParaStyleSet>(_impl->namedParaStyles()) : nullptr;
}

void TextRange::clearNamedCharStyle()
{
    if (_impl)
        _impl->clearNamedCharStyle();
}

void TextRange::clearNamedParaStyle()
{
    if (_impl)
        _impl->clearNamedParaStyle();
}

std::unique_ptr<TextCharFeatures> TextRange::uniqueCharFeatures() const
{
    return _impl ? __TextHandle::single<TextCharFeatures>(_impl->uniqueCharFeatures()) : nullptr;
}

std::unique_ptr<TextParaFeatures> TextRange::uniqueParaFeatures() const
{
    return _impl ? __TextHandle::single<TextParaFeatures>(_impl->uniqueParaFeatures()) : nullptr;
}

std::unique_ptr<TextCharFeatures> TextRange::localCharFeatures() const
{
    return _impl ? __TextHandle::single<TextCharFeatures>(_impl->localCharFeatures()) : nullptr;
}

std::unique_ptr<TextParaFeatures> TextRange::localParaFeatures() const
{
    return _impl ? __TextHandle::single<TextParaFeatures>(_impl->localParaFeatures()) : nullptr;
}

void TextRange::setLocalCharFeatures(TextCharFeatures const& features)
{
    // Empty features are ignored by all four setters that take features.
    if (_impl && !features.isEmpty())
        _impl->setLocalCharFeatures(__accessImpl(features));
}

void TextRange::replaceOrAddLocalCharFeatures(TextCharFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->replaceOrAddLocalCharFeatures(__accessImpl(features));
}

void TextRange::setLocalParaFeatures(TextParaFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->setLocalParaFeatures(__accessImpl(features));
}

void TextRange::replaceOrAddLocalParaFeatures(TextParaFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->replaceOrAddLocalParaFeatures(__accessImpl(features));
}

void TextRange::clearLocalCharFeatures()
{
    if (_impl)
        _impl->clearLocalCharFeatures();
}

void TextRange::clearLocalParaFeatures()
{
    if (_impl)
        _impl->clearLocalParaFeatures();
}

void TextRange::deselect()
{
    if (_impl)
        _impl->deselect();
}

void TextRange::fitHeadlines()
{
    if (_impl)
        _impl->fitHeadlines();
}

// Forwards to the host's remove; this handle keeps its object afterwards.
void TextRange::remove()
{
    if (_impl)
        _impl->remove();
}

nuv::plugin::TextRange* __accessImpl(TextRange const& handle) { return handle._impl; }

// Returns by value a handle that acquires its own hold on impl.
TextRange __accessCtor(nuv::plugin::TextRange const& impl) { return TextRange(impl); }

}  // namespace core
}  // namespace nuv
