#include "framework/core/text/TextTabStop.h"

#include "framework/Sources/text/nuvpluginTextTabStop.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextTabStop::TextTabStop() : _impl(nuv::plugin::TextTabStop::__makeDefault()) {}

TextTabStop::TextTabStop(nuv::plugin::TextTabStop const& impl) : _impl(nuv::plugin::TextTabStop::acquire(impl.ref())) {}

TextTabStop::TextTabStop(TextTabStop const& other) : _impl(nuv::plugin::TextTabStop::acquire(other._impl)) {}

TextTabStop::~TextTabStop() { __TextHandle::drop(_impl); }

TextTabStop& TextTabStop::operator=(TextTabStop const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextTabStop::operator==(TextTabStop const& other) const { return _impl == other._impl; }

bool TextTabStop::operator!=(TextTabStop const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITabStop> TextTabStop::ateTabStop() const { return __TextHandle::wrapper<ATE::ITabStop>(_impl); }

bool TextTabStop::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextTabStop* __accessImpl(TextTabStop const& handle) { return handle._impl; }

TextTabStop __accessCtor(nuv::plugin::TextTabStop const& impl) { return TextTabStop(impl); }

}  // namespace core
}  // namespace nuv
