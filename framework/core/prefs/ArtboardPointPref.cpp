/*
 * Binds an ArtboardPoint preference to a persistent artboard-point node and forwards reads and
 * writes to it. Each accessor recovers the node by dynamic_cast first. When no node is bound, or
 * it is of another kind, reads give a default-built ArtboardPoint and writes return false.
 */
#include "framework/core/prefs/ArtboardPointPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentArtboardPoint.h"

namespace nuv {
namespace core {

namespace {

// Gives null for an unbound preference or a node that is not an artboard point. Both accessors
// branch on this.
nuv::plugin::PersistentArtboardPoint* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentArtboardPoint*>(value.__impl());
}

}  // namespace

ArtboardPointPref::ArtboardPointPref() {}

ArtboardPointPref::ArtboardPointPref(ArtboardPoint const& value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentArtboardPoint(*__accessImpl(value), key);
    __bind(impl);
}

ArtboardPointPref::ArtboardPointPref(ArtboardPointPref const& other) : PrefData() { __share(other); }

ArtboardPointPref::~ArtboardPointPref() {}

PrefData* ArtboardPointPref::clone() const { return new ArtboardPointPref(*this); }

ArtboardPointPref& ArtboardPointPref::operator=(ArtboardPointPref const& other)
{
    __assign(other);
    return *this;
}

ArtboardPoint ArtboardPointPref::artboardPoint() const
{
    nuv::plugin::PersistentArtboardPoint* impl = implOf(*this);
    // A default-built point stands in when there is no node, so callers cannot tell an unbound
    // preference from a stored default by this value alone.
    return impl ? __accessCtor(impl->artboardPoint()) : ArtboardPoint();
}

bool ArtboardPointPref::setArtboardPoint(ArtboardPoint const& value)
{
    nuv::plugin::PersistentArtboardPoint* impl = implOf(*this);
    // Fails with false, changing nothing, when no artboard-point node is bound.
    return impl ? impl->setArtboardPoint(*__accessImpl(value)) : false;
}

}  // namespace core
}  // namespace nuv
