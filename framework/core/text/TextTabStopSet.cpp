#include "framework/core/text/TextTabStopSet.h"

#include "framework/Sources/text/nuvpluginTextTabStopSet.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextTabStopSet::TextTabStopSet() : _impl(nullptr) {}

TextTabStopSet::TextTabStopSet(nuv::plugin::TextTabStopSet const& impl) : _impl(nuv::plugin::TextTabStopSet::acquire(impl.ref())) {}

TextTabStopSet::TextTabStopSet(TextTabStopSet const& other) : _impl(nuv::plugin::TextTabStopSet::acquire(other._impl)) {}

TextTabStopSet::~TextTabStopSet() { __TextHandle::drop(_impl); }

TextTabStopSet& TextTabStopSet::operator=(TextTabStopSet const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextTabStopSet::operator==(TextTabStopSet const& other) const { return _impl == other._impl; }

bool TextTabStopSet::operator!=(TextTabStopSet const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITabStops> TextTabStopSet::ateTabStopSet() const { return __TextHandle::wrapper<ATE::ITabStops>(_impl); }

bool TextTabStopSet::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextTabStopSet* __accessImpl(TextTabStopSet const& handle) { return handle._impl; }

TextTabStopSet __accessCtor(nuv::plugin::TextTabStopSet const& impl) { return TextTabStopSet(impl); }

}  // namespace core
}  // namespace nuv
