/*
 * Binds a Color preference to a persistent color node and forwards reads and writes to it. Both
 * accessors find the node by dynamic_cast. An unbound or mismatched preference reads as a
 * default-built Color and rejects writes.
 */
#include "framework/core/prefs/ColorPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentColor.h"

namespace nuv {
namespace core {

namespace {

// Gives null for an unbound preference or a node of another kind.
nuv::plugin::PersistentColor* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentColor*>(value.__impl());
}

}  // namespace

ColorPref::ColorPref() {}

ColorPref::ColorPref(Color const& color, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentColor(*__accessImpl(color), key);
    __bind(impl);
}

ColorPref::ColorPref(ColorPref const& other) : PrefData() { __share(other); }

ColorPref::~ColorPref() {}

PrefData* ColorPref::clone() const { return new ColorPref(*this); }

ColorPref& ColorPref::operator=(ColorPref const& other)
{
    __assign(other);
    return *this;
}

Color ColorPref::color() const
{
    nuv::plugin::PersistentColor* impl = implOf(*this);
    // Returns a default-built Color when there is no color node to read.
    return impl ? __accessCtor(impl->color()) : Color();
}

bool ColorPref::setColor(Color const& color)
{
    nuv::plugin::PersistentColor* impl = implOf(*this);
    // Returns false without writing when no color node is bound.
    return impl ? impl->setColor(*__accessImpl(color)) : false;
}

}  // namespace core
}  // namespace nuv
