/*
 * Binds a Size to a persistent size value under a key, converting between the core size's impl and
 * a plugin Size on the way in. A pref that is unbound or bound to another kind reads as a default
 * Size and answers writes with false.
 */
#include "framework/core/prefs/SizePref.h"

#include "framework/Sources/prefs/nuvpluginPersistentSize.h"

namespace nuv {
namespace core {

namespace {

nuv::plugin::PersistentSize* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentSize*>(value.__impl());
}

}  // namespace

SizePref::SizePref() {}

SizePref::SizePref(Size const& value, std::string const& key)
{
    // The plugin Size is built from the core impl here and again in setSize.
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentSize(nuv::plugin::Size(*__accessImpl(value)), key);
    __bind(impl);
}

SizePref::SizePref(SizePref const& other) : PrefData() { __share(other); }

SizePref::~SizePref() {}

PrefData* SizePref::clone() const { return new SizePref(*this); }

SizePref& SizePref::operator=(SizePref const& other)
{
    __assign(other);
    return *this;
}

Size SizePref::size() const
{
    nuv::plugin::PersistentSize* impl = implOf(*this);
    return impl ? __accessCtor(impl->size()) : Size();
}

bool SizePref::setSize(Size const& value)
{
    nuv::plugin::PersistentSize* impl = implOf(*this);
    return impl ? impl->setSize(nuv::plugin::Size(*__accessImpl(value))) : false;
}

}  // namespace core
}  // namespace nuv
