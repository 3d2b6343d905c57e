/*
 * Binds an ArtColor preference to a persistent art-color node and forwards reads and writes to it.
 * Each accessor first recovers that node with a dynamic_cast. A preference with no node, or with a
 * node of another kind, reads as ArtColor(0.0) and refuses writes.
 */
#include "framework/core/prefs/ArtColorPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"

namespace nuv {
namespace core {

namespace {

// Gives null when the preference holds no node or holds one that is not an art color; a
// dynamic_cast of a null pointer is itself null.
nuv::plugin::PersistentArtColor* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentArtColor*>(value.__impl());
}

}  // namespace

ArtColorPref::ArtColorPref() {}

ArtColorPref::ArtColorPref(ArtColor const& color, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentArtColor(*__accessImpl(color), key);
    __bind(impl);
}

ArtColorPref::ArtColorPref(ArtColorPref const& other) : PrefData() { __share(other); }

ArtColorPref::~ArtColorPref() {}

PrefData* ArtColorPref::clone() const { return new ArtColorPref(*this); }

ArtColorPref& ArtColorPref::operator=(ArtColorPref const& other)
{
    __assign(other);
    return *this;
}

ArtColor ArtColorPref::artColor() const
{
    nuv::plugin::PersistentArtColor* impl = implOf(*this);
    // Falls back to ArtColor(0.0) when there is no art-color node, so an unbound preference still
    // returns a usable value.
    return impl ? __accessCtor(impl->artColor()) : ArtColor(0.0);
}

bool ArtColorPref::setArtColor(ArtColor const& color)
{
    nuv::plugin::PersistentArtColor* impl = implOf(*this);
    // Returns false without touching anything when there is no node to write into.
    return impl ? impl->setArtColor(*__accessImpl(color)) : false;
}

}  // namespace core
}  // namespace nuv
