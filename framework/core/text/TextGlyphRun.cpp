#include "framework/core/text/TextGlyphRun.h"

#include "framework/Sources/text/nuvpluginTextGlyphRun.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextGlyphRun::TextGlyphRun() : _impl(nullptr) {}

TextGlyphRun::TextGlyphRun(nuv::plugin::TextGlyphRun const& impl) : _impl(nuv::plugin::TextGlyphRun::acquire(impl.ref())) {}

TextGlyphRun::TextGlyphRun(TextGlyphRun const& other) : _impl(nuv::plugin::TextGlyphRun::acquire(other._impl)) {}

TextGlyphRun::~TextGlyphRun() { __TextHandle::drop(_impl); }

TextGlyphRun& TextGlyphRun::operator=(TextGlyphRun const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextGlyphRun::operator==(TextGlyphRun const& other) const { return _impl == other._impl; }

bool TextGlyphRun::operator!=(TextGlyphRun const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IGlyphRun> TextGlyphRun::ateGlyphRun() const { return __TextHandle::wrapper<ATE::IGlyphRun>(_impl); }

bool TextGlyphRun::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextGlyphRun* __accessImpl(TextGlyphRun const& handle) { return handle._impl; }

TextGlyphRun __accessCtor(nuv::plugin::TextGlyphRun const& impl) { return TextGlyphRun(impl); }

}  // namespace core
}  // namespace nuv
