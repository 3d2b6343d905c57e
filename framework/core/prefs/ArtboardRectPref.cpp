/*
 * Binds an ArtboardRect preference to a persistent artboard-rect node and forwards reads and
 * writes to it. Both accessors recover the node by dynamic_cast. An unbound preference, or one of
 * another kind, reads as a default-built ArtboardRect and rejects writes with false.
 */
#include "framework/core/prefs/ArtboardRectPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentArtboardRect.h"

namespace nuv {
namespace core {

namespace {

// Gives null both for an unbound preference and for a node that is not an artboard rect.
nuv::plugin::PersistentArtboardRect* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentArtboardRect*>(value.__impl());
}

}  // namespace

ArtboardRectPref::ArtboardRectPref() {}

ArtboardRectPref::ArtboardRectPref(ArtboardRect const& value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentArtboardRect(*__accessImpl(value), key);
    __bind(impl);
}

ArtboardRectPref::ArtboardRectPref(ArtboardRectPref const& other) : PrefData() { __share(other); }

ArtboardRectPref::~ArtboardRectPref() {}

PrefData* ArtboardRectPref::clone() const { return new ArtboardRectPref(*this); }

ArtboardRectPref& ArtboardRectPref::operator=(ArtboardRectPref const& other)
{
    __assign(other);
    return *this;
}

ArtboardRect ArtboardRectPref::artboardRect() const
{
    nuv::plugin::PersistentArtboardRect* impl = implOf(*this);
    // With no node this returns a default-built rect, indistinguishable from a stored default
    // rect.
    return impl ? __accessCtor(impl->artboardRect()) : ArtboardRect();
}

bool ArtboardRectPref::setArtboardRect(ArtboardRect const& value)
{
    nuv::plugin::PersistentArtboardRect* impl = implOf(*this);
    // Reports false and writes nothing when no artboard-rect node is bound.
    return impl ? impl->setArtboardRect(*__accessImpl(value)) : false;
}

}  // namespace core
}  // namespace nuv
