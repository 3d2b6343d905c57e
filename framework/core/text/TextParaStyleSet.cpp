#include "framework/core/text/TextParaStyleSet.h"

#include "framework/Sources/text/nuvpluginTextParaStyleSet.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextParaStyleSet::TextParaStyleSet() : _impl(nullptr) {}

TextParaStyleSet::TextParaStyleSet(nuv::plugin::TextParaStyleSet const& impl) : _impl(nuv::plugin::TextParaStyleSet::acquire(impl.ref())) {}

TextParaStyleSet::TextParaStyleSet(TextParaStyleSet const& other) : _impl(nuv::plugin::TextParaStyleSet::acquire(other._impl)) {}

TextParaStyleSet::~TextParaStyleSet() { __TextHandle::drop(_impl); }

TextParaStyleSet& TextParaStyleSet::operator=(TextParaStyleSet const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextParaStyleSet::operator==(TextParaStyleSet const& other) const { return _impl == other._impl; }

bool TextParaStyleSet::operator!=(TextParaStyleSet const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaStyles> TextParaStyleSet::ateParaStyleSet() const { return __TextHandle::wrapper<ATE::IParaStyles>(_impl); }

bool TextParaStyleSet::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextParaStyleSet* __accessImpl(TextParaStyleSet const& handle) { return handle._impl; }

TextParaStyleSet __accessCtor(nuv::plugin::TextParaStyleSet const& impl) { return TextParaStyleSet(impl); }

}  // namespace core
}  // namespace nuv
