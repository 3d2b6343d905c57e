#include "framework/core/text/TextParaFeatures.h"

#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextParaFeatures::TextParaFeatures() : _impl(nuv::plugin::TextParaFeatures::__makeDefault()) {}

TextParaFeatures::TextParaFeatures(nuv::plugin::TextParaFeatures const& impl) : _impl(nuv::plugin::TextParaFeatures::acquire(impl.ref())) {}

TextParaFeatures::TextParaFeatures(TextParaFeatures const& other) : _impl(nuv::plugin::TextParaFeatures::acquire(other._impl)) {}

TextParaFeatures::~TextParaFeatures() { __TextHandle::drop(_impl); }

TextParaFeatures& TextParaFeatures::operator=(TextParaFeatures const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextParaFeatures::operator==(TextParaFeatures const& other) const { return _impl == other._impl; }

bool TextParaFeatures::operator!=(TextParaFeatures const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaFeatures> TextParaFeatures::ateParaFeatures() const { return __TextHandle::wrapper<ATE::IParaFeatures>(_impl); }

bool TextParaFeatures::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextParaFeatures* __accessImpl(TextParaFeatures const& handle) { return handle._impl; }

TextParaFeatures __accessCtor(nuv::plugin::TextParaFeatures const& impl) { return TextParaFeatures(impl); }

}  // namespace core
}  // namespace nuv
