#include "framework/core/text/Font.h"

#include "framework/Sources/text/nuvpluginFont.h"

namespace nuv {
namespace core {

Font::Font() : _impl(nuv::plugin::Font::acquireDefault()) {}

Font::Font(AIFontKey fontKey) : _impl(nuv::plugin::Font::acquire(fontKey)) {}

Font::Font(nuv::plugin::Font const& font) : _impl(nuv::plugin::Font::acquire(font.fontKey())) {}

Font::Font(Font const& other) : _impl(nuv::plugin::Font::acquire(other._impl)) {}

Font::~Font()
{
    if (_impl)
        _impl->release();
}

Font& Font::operator=(Font const& other)
{
    if (&other == this)
        return *this;
    if (_impl)
        _impl->release();
    _impl = nuv::plugin::Font::acquire(other._impl);
    return *this;
}

bool Font::operator==(Font const& other) const { return _impl == other._impl; }

bool Font::operator!=(Font const& other) const { return !(*this == other); }

AIFontKey Font::aiFontKey() const { return _impl ? _impl->fontKey() : nullptr; }

std::string Font::name() const { return _impl ? _impl->name() : std::string(); }

nuv::plugin::Font* __accessImpl(Font const& font) { return font._impl; }

Font __accessCtor(nuv::plugin::Font const& font) { return Font(font); }

}  // namespace core
}  // namespace nuv
