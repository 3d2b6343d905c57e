#include "framework/core/text/TextParaStyle.h"

#include "framework/Sources/text/nuvpluginTextParaStyle.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextParaStyle::TextParaStyle() : _impl(nullptr) {}

TextParaStyle::TextParaStyle(nuv::plugin::TextParaStyle const& impl) : _impl(nuv::plugin::TextParaStyle::acquire(impl.ref())) {}

TextParaStyle::TextParaStyle(TextParaStyle const& other) : _impl(nuv::plugin::TextParaStyle::acquire(other._impl)) {}

TextParaStyle::~TextParaStyle() { __TextHandle::drop(_impl); }

TextParaStyle& TextParaStyle::operator=(TextParaStyle const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextParaStyle::operator==(TextParaStyle const& other) const { return _impl == other._impl; }

bool TextParaStyle::operator!=(TextParaStyle const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaStyle> TextParaStyle::ateParaStyle() const { return __TextHandle::wrapper<ATE::IParaStyle>(_impl); }

bool TextParaStyle::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextParaStyle* __accessImpl(TextParaStyle const& handle) { return handle._impl; }

TextParaStyle __accessCtor(nuv::plugin::TextParaStyle const& impl) { return TextParaStyle(impl); }

}  // namespace core
}  // namespace nuv
