/*
 * Binds a Rect to a persistent rect value under a key and reads or writes it through a cast of the
 * bound impl. When nothing of rect type is bound, rect answers a default Rect and setRect answers
 * false.
 */
#include "framework/core/prefs/RectPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentRect.h"

namespace nuv {
namespace core {

namespace {

nuv::plugin::PersistentRect* implOf(PrefData const& value)
{
    // dynamic_cast yields null both for an unbound pref and for an impl of another kind.
    return dynamic_cast<nuv::plugin::PersistentRect*>(value.__impl());
}

}  // namespace

RectPref::RectPref() {}

RectPref::RectPref(Rect const& value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentRect(*__accessImpl(value), key);
    __bind(impl);
}

RectPref::RectPref(RectPref const& other) : PrefData() { __share(other); }

RectPref::~RectPref() {}

PrefData* RectPref::clone() const { return new RectPref(*this); }

RectPref& RectPref::operator=(RectPref const& other)
{
    __assign(other);
    return *this;
}

Rect RectPref::rect() const
{
    nuv::plugin::PersistentRect* impl = implOf(*this);
    return impl ? __accessCtor(impl->rect()) : Rect();
}

bool RectPref::setRect(Rect const& value)
{
    nuv::plugin::PersistentRect* impl = implOf(*this);
    return impl ? impl->setRect(*__accessImpl(value)) : false;
}

}  // namespace core
}  // namespace nuv
