#include "framework/core/text/TextPara.h"

#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextPara::TextPara() : _impl(nullptr) {}

TextPara::TextPara(nuv::plugin::TextPara const& impl) : _impl(nuv::plugin::TextPara::acquire(impl.ref())) {}

TextPara::TextPara(TextPara const& other) : _impl(nuv::plugin::TextPara::acquire(other._impl)) {}

TextPara::~TextPara() { __TextHandle::drop(_impl); }

TextPara& TextPara::operator=(TextPara const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextPara::operator==(TextPara const& other) const { return _impl == other._impl; }

bool TextPara::operator!=(TextPara const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParagraph> TextPara::ateParagraph() const { return __TextHandle::wrapper<ATE::IParagraph>(_impl); }

bool TextPara::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextPara* __accessImpl(TextPara const& handle) { return handle._impl; }

TextPara __accessCtor(nuv::plugin::TextPara const& impl) { return TextPara(impl); }

}  // namespace core
}  // namespace nuv
