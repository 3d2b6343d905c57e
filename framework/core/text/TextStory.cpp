/*
 * Wraps a host-side nuv::plugin::TextStory in a public handle that starts empty by default and
 * follows the same acquire, drop and assign life cycle as the other text handles. Most methods
 * check _impl, forward the call, and rewrap the result with __TextHandle::single or collection.
 * Text frames are the exception: the implementation hands back TextArt objects that this file
 * deletes itself, after building from each frame's art handle a fresh public TextArt that owns a
 * new Art. The kerning calls convert between the public AutoKernType and ATE::AutoKernType in both
 * directions.
 */
#include "framework/core/text/TextStory.h"

#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/core/text/TextHandle.h"
#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStorySet.h"
#include "framework/Sources/text/nuvpluginTextWord.h"
#include "framework/core/art/Art.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextRange.h"
#include "framework/core/text/TextRangeSet.h"
#include "framework/core/text/TextStorySet.h"
#include "framework/core/text/TextWord.h"
#include "framework/core/vocabulary/TextConversions.h"

namespace nuv {
namespace core {

TextStory::TextStory() : _impl(nullptr) {}

TextStory::TextStory(nuv::plugin::TextStory const& impl) : _impl(nuv::plugin::TextStory::acquire(impl.ref())) {}

TextStory::TextStory(TextStory const& other) : _impl(nuv::plugin::TextStory::acquire(other._impl)) {}

TextStory::~TextStory() { __TextHandle::drop(_impl); }

TextStory& TextStory::operator=(TextStory const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextStory::operator==(TextStory const& other) const { return _impl == other._impl; }

bool TextStory::operator!=(TextStory const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IStory> TextStory::ateStory() const { return __TextHandle::wrapper<ATE::IStory>(_impl); }

bool TextStory::isEmpty() const { return _impl == nullptr; }

namespace {

// A public text art owning a new public Art, made afresh from the frame of an implementation
// text art (which the caller deletes); null when the host gives no art for the frame.
std::unique_ptr<TextArt> publicTextArt(nuv::plugin::TextArt const& impl)
{
    // Only the frame's art handle is read and cast; the implementation TextArt is not kept, so the
    // result outlives it.
    AIArtHandle handle = static_cast<AIArtHandle>(nuv::plugin::TextArt::artHandleOf(impl.iTextFrame()));
    if (!handle)
        return nullptr;
    std::unique_ptr<TextArt> out(new TextArt(new Art(handle)));
    // Marks the new TextArt as owning the Art made just above, so that Art belongs to the TextArt
    // handed back.
    out->__setOwns(true);
    return out;
}

}  // namespace

std::unique_ptr<TextStory> TextStory::duplicate()
{
    return _impl ? __TextHandle::single<TextStory>(_impl->duplicate()) : nullptr;
}

// -1 marks an empty handle; a real story's index comes from the host.
int TextStory::index() const { return _impl ? _impl->index() : -1; }

int TextStory::charCount() const { return _impl ? _impl->charCount() : -1; }

std::unique_ptr<TextRange> TextStory::textRange() const
{
    return _impl ? __TextHandle::single<TextRange>(_impl->textRange()) : nullptr;
}

std::unique_ptr<TextRange> TextStory::textRange(int start, int end) const
{
    return _impl ? __TextHandle::single<TextRange>(_impl->textRange(start, end)) : nullptr;
}

std::unique_ptr<TextRangeSet> TextStory::selections() const
{
    return _impl ? __TextHandle::single<TextRangeSet>(_impl->selections()) : nullptr;
}

std::unique_ptr<TextStorySet> TextStory::stories() const
{
    return _impl ? __TextHandle::single<TextStorySet>(_impl->stories()) : nullptr;
}

std::vector<std::unique_ptr<TextArt>> TextStory::textFrames() const
{
    std::vector<std::unique_ptr<TextArt>> out;
    if (!_impl)
        return out;
    // The implementation returns a vector of raw TextArt pointers that this method must free:
    // frames frees the vector and owned frees its elements.
    std::unique_ptr<nuv::utils::Vector<nuv::plugin::TextArt*>> frames(_impl->textFrames());
    // owned is declared after frames, so its destructor runs first, deleting each element and
    // clearing the vector while frames still holds it; it also runs if building a public TextArt
    // throws.
    struct Owned {
        nuv::utils::Vector<nuv::plugin::TextArt*>* v;
        ~Owned()
        {
            for (nuv::plugin::TextArt* t : *v)
                delete t;
            v->clear();
        }
    } owned{frames.get()};
    // Null entries and frames with no art handle are skipped, so the result can be shorter than
    // the frame list; for example, three frames where the second lacks art give two entries.
    for (nuv::plugin::TextArt* t : *frames)
        if (t)
            if (std::unique_ptr<TextArt> a = publicTextArt(*t))
                out.push_back(std::move(a));
    return out;
}

std::vector<std::unique_ptr<TextPara>> TextStory::paragraphs() const
{
    return _impl ? __TextHandle::collection<TextPara>(_impl->paragraphs()) : std::vector<std::unique_ptr<TextPara>>();
}

std::vector<std::unique_ptr<TextWord>> TextStory::words() const
{
    return _impl ? __TextHandle::collection<TextWord>(_impl->words()) : std::vector<std::unique_ptr<TextWord>>();
}

std::vector<std::unique_ptr<TextRange>> TextStory::runs() const
{
    return _impl ? __TextHandle::collection<TextRange>(_impl->runs()) : std::vector<std::unique_ptr<TextRange>>();
}

std::unique_ptr<TextArt> TextStory::textFrame(int index) const
{
    if (!_impl)
        return nullptr;
    // The unique_ptr deletes the implementation TextArt on return; by then publicTextArt has
    // already copied out the art handle it needs.
    std::unique_ptr<nuv::plugin::TextArt> impl(_impl->textFrame(index));
    return impl ? publicTextArt(*impl) : nullptr;
}

bool TextStory::kerningForRange(TextRange const& range, AutoKernType& kernType, int& value) const
{
    if (!_impl || range.isEmpty())
        return false;
    // host starts at kNoAutoKern, and kernType is written only when the host call succeeds; value,
    // though, is handed straight to the host by reference.
    ATE::AutoKernType host = ATE::kNoAutoKern;
    if (!_impl->kerningForRange(__accessImpl(range), host, value))
        return false;
    kernType = __intKernTypeToPubKernType(host);
    return true;
}

void TextStory::setAutoKerningForRange(TextRange const& range, AutoKernType kernType)
{
    if (_impl && !range.isEmpty())
        _impl->setAutoKerningForRange(__accessImpl(range), __pubKernTypeToIntKernType(kernType));
}

bool TextStory::kerningForChar(int charIndex, AutoKernType& kernType, int& value) const
{
    if (!_impl)
        return false;
    ATE::AutoKernType host = ATE::kNoAutoKern;
    // Unlike kerningForRange, the host writes into locals first, so neither kernType nor value
    // changes when the host call fails.
    int v = 0;
    if (!_impl->getKerningForChar(charIndex, host, v))
        return false;
    kernType = __intKernTypeToPubKernType(host);
    value = v;
    return true;
}

void TextStory::setKerningForChar(int charIndex, int value)
{
    if (_impl)
        _impl->setKerningForChar(charIndex, value);
}

// Forwarded as is; this handle keeps no count, so matching each suspendReflow with a resumeReflow
// is left to the caller.
void TextStory::suspendReflow()
{
    if (_impl)
        _impl->suspendReflow();
}

void TextStory::resumeReflow()
{
    if (_impl)
        _impl->resumeReflow();
}

// Returns the stored pointer with no acquire; TextStorySet::setFocusedStory uses it to pass a
// story down to the host.
nuv::plugin::TextStory* __accessImpl(TextStory const& handle) { return handle._impl; }

TextStory __accessCtor(nuv::plugin::TextStory const& impl) { return TextStory(impl); }

}  // namespace core
}  // namespace nuv
