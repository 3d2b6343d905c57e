/*
 * Keeps a font face and a size as one persistent font value. Each accessor finds the bound
 * PersistentFont through implOf and forwards to it, answering empty, false or 0.0 when there is
 * none.
 */
#include "framework/core/prefs/FontPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentFont.h"
#include "framework/Sources/text/nuvpluginFont.h"

namespace nuv {
namespace core {

namespace {

// dynamic_cast yields null both when there is no implementation and when it is of another kind, so
// callers test only for null.
nuv::plugin::PersistentFont* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentFont*>(value.__impl());
}

}  // namespace

FontPref::FontPref() {}

FontPref::FontPref(Font const& font, double size, std::string const& key)
{
    // Built from the font's underlying handle, the size and the key; __bind then attaches it to
    // this preference.
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentFont(__accessImpl(font), size, key);
    __bind(impl);
}

FontPref::FontPref(FontPref const& other) : PrefData() { __share(other); }

FontPref::~FontPref() {}

PrefData* FontPref::clone() const { return new FontPref(*this); }

FontPref& FontPref::operator=(FontPref const& other)
{
    __assign(other);
    return *this;
}

std::unique_ptr<Font> FontPref::font() const
{
    nuv::plugin::PersistentFont* impl = implOf(*this);
    nuv::plugin::Font* face = impl ? impl->face() : nullptr;
    // The face is copied into a new Font that the caller owns.
    return face ? std::unique_ptr<Font>(new Font(*face)) : std::unique_ptr<Font>();
}

bool FontPref::setFont(Font const& font)
{
    nuv::plugin::PersistentFont* impl = implOf(*this);
    return impl ? impl->setFace(__accessImpl(font)) : false;
}

double FontPref::size() const
{
    nuv::plugin::PersistentFont* impl = implOf(*this);
    return impl ? impl->size() : 0.0;
}

bool FontPref::setSize(double size)
{
    nuv::plugin::PersistentFont* impl = implOf(*this);
    return impl ? impl->setSize(size) : false;
}

}  // namespace core
}  // namespace nuv
