/*
 * Wraps one counted use of a host composed line in a copyable public handle managed by
 * __TextHandle. Glyph runs come back through collection, one new public run for each non-null
 * element, and the range comes back through single. Baselines come back as two public points. The
 * frame takes a different path: the plugin text art is read for its art handle and deleted at
 * once, and a new owning TextArt is built around that handle.
 */
#include "framework/core/text/TextLine.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/Sources/text/nuvpluginTextGlyphRun.h"
#include "framework/Sources/text/nuvpluginTextLine.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/core/art/Art.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextGlyphRun.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/text/TextRange.h"

namespace nuv {
namespace core {

TextLine::TextLine() : _impl(nullptr) {}

TextLine::TextLine(nuv::plugin::TextLine const& impl) : _impl(nuv::plugin::TextLine::acquire(impl.ref())) {}

TextLine::TextLine(TextLine const& other) : _impl(nuv::plugin::TextLine::acquire(other._impl)) {}

TextLine::~TextLine() { __TextHandle::drop(_impl); }

TextLine& TextLine::operator=(TextLine const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextLine::operator==(TextLine const& other) const { return _impl == other._impl; }

bool TextLine::operator!=(TextLine const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITextLine> TextLine::ateTextLine() const { return __TextHandle::wrapper<ATE::ITextLine>(_impl); }

bool TextLine::isEmpty() const { return _impl == nullptr; }

std::vector<std::unique_ptr<TextGlyphRun>> TextLine::glyphRuns() const
{
    return _impl ? __TextHandle::collection<TextGlyphRun>(_impl->glyphRuns()) : std::vector<std::unique_ptr<TextGlyphRun>>();
}

std::unique_ptr<TextArt> TextLine::textFrame() const
{
    if (!_impl)
        return std::unique_ptr<TextArt>();
    // The plugin text art is owned here and deleted at reset, after only its art handle has been
    // read, so none of it outlives this call.
    std::unique_ptr<nuv::plugin::TextArt> impl(_impl->textFrame());
    if (!impl)
        return std::unique_ptr<TextArt>();
    // The public side holds an Art of its own on the frame's art handle.
    AIArtHandle handle = static_cast<AIArtHandle>(nuv::plugin::TextArt::artHandleOf(impl->iTextFrame()));
    impl.reset();
    // A frame with no art handle gives null rather than an Art on a null handle.
    if (!handle)
        return std::unique_ptr<TextArt>();
    std::unique_ptr<TextArt> out(new TextArt(new Art(handle)));
    // The Art allocated just above has no other holder here, and this flag hands it to the
    // TextArt.
    out->__setOwns(true);
    return out;
}

std::unique_ptr<TextRange> TextLine::textRange() const
{
    return _impl ? __TextHandle::single<TextRange>(_impl->textRange()) : std::unique_ptr<TextRange>();
}

// -1 marks an empty handle, so it stays apart from any count the host gives.
int TextLine::baselineCount() const { return _impl ? _impl->baselineCount() : -1; }

bool TextLine::baseline(int index, ArtboardPoint& start, ArtboardPoint& end) const
{
    if (!_impl)
        return false;
    nuv::plugin::ArtboardPoint from, to;
    if (!_impl->baseline(index, from, to))
        return false;
    start = __accessCtor(from);
    end = __accessCtor(to);
    return true;
}

nuv::plugin::TextLine* __accessImpl(TextLine const& handle) { return handle._impl; }

TextLine __accessCtor(nuv::plugin::TextLine const& impl) { return TextLine(impl); }

}  // namespace core
}  // namespace nuv
