#include "framework/core/text/TextCharFeatures.h"

#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextCharFeatures::TextCharFeatures() : _impl(nuv::plugin::TextCharFeatures::__makeDefault()) {}

TextCharFeatures::TextCharFeatures(nuv::plugin::TextCharFeatures const& impl) : _impl(nuv::plugin::TextCharFeatures::acquire(impl.ref())) {}

TextCharFeatures::TextCharFeatures(TextCharFeatures const& other) : _impl(nuv::plugin::TextCharFeatures::acquire(other._impl)) {}

TextCharFeatures::~TextCharFeatures() { __TextHandle::drop(_impl); }

TextCharFeatures& TextCharFeatures::operator=(TextCharFeatures const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextCharFeatures::operator==(TextCharFeatures const& other) const { return _impl == other._impl; }

bool TextCharFeatures::operator!=(TextCharFeatures const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ICharFeatures> TextCharFeatures::ateCharFeatures() const { return __TextHandle::wrapper<ATE::ICharFeatures>(_impl); }

bool TextCharFeatures::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextCharFeatures* __accessImpl(TextCharFeatures const& handle) { return handle._impl; }

TextCharFeatures __accessCtor(nuv::plugin::TextCharFeatures const& impl) { return TextCharFeatures(impl); }

}  // namespace core
}  // namespace nuv
