#include "framework/core/text/TextLine.h"

#include "framework/Sources/text/nuvpluginTextLine.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextLine::TextLine() : _impl(nullptr) {}

TextLine::TextLine(nuv::plugin::TextLine const& impl) : _impl(nuv::plugin::TextLine::acquire(impl.ref())) {}

TextLine::TextLine(TextLine const& other) : _impl(nuv::plugin::TextLine::acquire(other._impl)) {}

TextLine::~TextLine() { __TextHandle::drop(_impl); }

TextLine& TextLine::operator=(TextLine const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextLine::operator==(TextLine const& other) const { return _impl == other._impl; }

bool TextLine::operator!=(TextLine const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITextLine> TextLine::ateTextLine() const { return __TextHandle::wrapper<ATE::ITextLine>(_impl); }

bool TextLine::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextLine* __accessImpl(TextLine const& handle) { return handle._impl; }

TextLine __accessCtor(nuv::plugin::TextLine const& impl) { return TextLine(impl); }

}  // namespace core
}  // namespace nuv
