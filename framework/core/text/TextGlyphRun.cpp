/*
 * Wraps one counted use of a host glyph run in a copyable public handle, with its lifetime managed
 * by __TextHandle. Every query checks for an empty handle first and then asks the implementation.
 * The line and the features come back as new public objects through single, points are converted
 * to public artboard points, and the host's orientation enum is mapped to the public one.
 */
#include "framework/core/text/TextGlyphRun.h"

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextGlyphRun.h"
#include "framework/Sources/text/nuvpluginTextLine.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/TextCharFeatures.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/text/TextLine.h"

namespace nuv {
namespace core {

TextGlyphRun::TextGlyphRun() : _impl(nullptr) {}

TextGlyphRun::TextGlyphRun(nuv::plugin::TextGlyphRun const& impl) : _impl(nuv::plugin::TextGlyphRun::acquire(impl.ref())) {}

TextGlyphRun::TextGlyphRun(TextGlyphRun const& other) : _impl(nuv::plugin::TextGlyphRun::acquire(other._impl)) {}

TextGlyphRun::~TextGlyphRun() { __TextHandle::drop(_impl); }

TextGlyphRun& TextGlyphRun::operator=(TextGlyphRun const& other)
{
    // The self check keeps assign from releasing the only use before acquiring it again.
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextGlyphRun::operator==(TextGlyphRun const& other) const { return _impl == other._impl; }

bool TextGlyphRun::operator!=(TextGlyphRun const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IGlyphRun> TextGlyphRun::ateGlyphRun() const { return __TextHandle::wrapper<ATE::IGlyphRun>(_impl); }

bool TextGlyphRun::isEmpty() const { return _impl == nullptr; }

std::unique_ptr<TextLine> TextGlyphRun::textLine() const
{
    return _impl ? __TextHandle::single<TextLine>(_impl->textLine()) : std::unique_ptr<TextLine>();
}

// -1 marks an empty handle, so it stays apart from any count the host gives.
int TextGlyphRun::glyphCount() const { return _impl ? _impl->glyphCount() : -1; }
int TextGlyphRun::charCount() const { return _impl ? _impl->charCount() : -1; }
int TextGlyphRun::originsCount() const { return _impl ? _impl->originsCount() : -1; }

bool TextGlyphRun::origin(int index, ArtboardPoint& point) const
{
    if (!_impl)
        return false;
    // The host fills a local plugin point, and the caller's point is written only after the host
    // reports success, which keeps it unchanged on failure.
    nuv::plugin::ArtboardPoint p;
    if (!_impl->origin(index, p))
        return false;
    point = __accessCtor(p);
    return true;
}

int TextGlyphRun::glyphIDCount() const { return _impl ? _impl->glyphIDCount() : -1; }

bool TextGlyphRun::glyphID(int index, int& id) const { return _impl && _impl->glyphID(index, id); }

std::unique_ptr<TextCharFeatures> TextGlyphRun::charFeatures() const
{
    return _impl ? __TextHandle::single<TextCharFeatures>(_impl->charFeatures()) : std::unique_ptr<TextCharFeatures>();
}

TextGlyphRun::GlyphOrientation TextGlyphRun::glyphOrientation() const
{
    // 0 is none of the four enumerators, so callers can tell an empty handle or an unmapped host
    // value from a real orientation.
    if (!_impl)
        return GlyphOrientation(0);
    switch (_impl->glyphOrientation()) {
    case ATE::kHorizontalGlyphs: return HorizontalGlyphOrientation;
    case ATE::kVerticalGlyphs: return VerticalGlyphOrientation;
    case ATE::kHorizontalRotatedGlyphs: return HorizontalRotatedGlyphOrientation;
    case ATE::kVerticalUprightRomanGlyphs: return VerticalUprightRomanGlyphOrientation;
    default: return GlyphOrientation(0);
    }
}

// Each metric reads 0.0 on an empty handle, which cannot be told from a true zero; check isEmpty()
// first when that matters.
#define RUN_METRIC(name) \
    double TextGlyphRun::name() const { return _impl ? _impl->name() : 0.0; }

RUN_METRIC(ascent)
RUN_METRIC(descent)
RUN_METRIC(tracking)
RUN_METRIC(spaceGlyphWidth)
RUN_METRIC(distToBaseline)
RUN_METRIC(underlinePosition)
RUN_METRIC(underlineThickness)
RUN_METRIC(minCapHeight)
RUN_METRIC(maxCapHeight)

std::unique_ptr<Font> TextGlyphRun::flattenedFont() const
{
    // The implementation's result carries a use, which is released only after the public Font has
    // been built from it.
    nuv::plugin::Font* f = _impl ? _impl->flattenedFont() : nullptr;
    if (!f)
        return std::unique_ptr<Font>();
    std::unique_ptr<Font> out(new Font(*f));
    f->release();
    return out;
}

std::string TextGlyphRun::contents(std::string const& lineEnding) const
{
    return _impl ? _impl->contents(lineEnding) : std::string();
}

nuv::plugin::TextGlyphRun* __accessImpl(TextGlyphRun const& handle) { return handle._impl; }

TextGlyphRun __accessCtor(nuv::plugin::TextGlyphRun const& impl) { return TextGlyphRun(impl); }

}  // namespace core
}  // namespace nuv
