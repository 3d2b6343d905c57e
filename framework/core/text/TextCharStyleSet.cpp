#include "framework/core/text/TextCharStyleSet.h"

#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextCharStyleSet::TextCharStyleSet() : _impl(nullptr) {}

TextCharStyleSet::TextCharStyleSet(nuv::plugin::TextCharStyleSet const& impl) : _impl(nuv::plugin::TextCharStyleSet::acquire(impl.ref())) {}

TextCharStyleSet::TextCharStyleSet(TextCharStyleSet const& other) : _impl(nuv::plugin::TextCharStyleSet::acquire(other._impl)) {}

TextCharStyleSet::~TextCharStyleSet() { __TextHandle::drop(_impl); }

TextCharStyleSet& TextCharStyleSet::operator=(TextCharStyleSet const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextCharStyleSet::operator==(TextCharStyleSet const& other) const { return _impl == other._impl; }

bool TextCharStyleSet::operator!=(TextCharStyleSet const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ICharStyles> TextCharStyleSet::ateCharStyleSet() const { return __TextHandle::wrapper<ATE::ICharStyles>(_impl); }

bool TextCharStyleSet::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextCharStyleSet* __accessImpl(TextCharStyleSet const& handle) { return handle._impl; }

TextCharStyleSet __accessCtor(nuv::plugin::TextCharStyleSet const& impl) { return TextCharStyleSet(impl); }

}  // namespace core
}  // namespace nuv
