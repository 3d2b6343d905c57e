#include "framework/core/text/TextCharInspector.h"

#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextCharInspector::TextCharInspector() : _impl(nuv::plugin::TextCharInspector::__makeDefault()) {}

TextCharInspector::TextCharInspector(nuv::plugin::TextCharInspector const& impl) : _impl(nuv::plugin::TextCharInspector::acquire(impl.ref())) {}

TextCharInspector::TextCharInspector(TextCharInspector const& other) : _impl(nuv::plugin::TextCharInspector::acquire(other._impl)) {}

TextCharInspector::~TextCharInspector() { __TextHandle::drop(_impl); }

TextCharInspector& TextCharInspector::operator=(TextCharInspector const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextCharInspector::operator==(TextCharInspector const& other) const { return _impl == other._impl; }

bool TextCharInspector::operator!=(TextCharInspector const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ICharInspector> TextCharInspector::ateCharInspector() const { return __TextHandle::wrapper<ATE::ICharInspector>(_impl); }

bool TextCharInspector::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextCharInspector* __accessImpl(TextCharInspector const& handle) { return handle._impl; }

TextCharInspector __accessCtor(nuv::plugin::TextCharInspector const& impl) { return TextCharInspector(impl); }

}  // namespace core
}  // namespace nuv
