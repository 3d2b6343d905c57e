/*
 * Wraps one stored point as a preference handle. The value constructor copies the point's
 * implementation into a new implementation point and binds it. The accessors look that object up
 * again through a checked cast. An empty handle or a non-point implementation reads as a default
 * Point and refuses writes.
 */
#include "framework/core/prefs/PointPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"

namespace nuv {
namespace core {

namespace {

// Gives null for an empty handle or an implementation of another kind.
nuv::plugin::PersistentPoint* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentPoint*>(value.__impl());
}

}  // namespace

PointPref::PointPref() {}

PointPref::PointPref(Point const& value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentPoint(*__accessImpl(value), key);
    __bind(impl);
}

// Shares the other handle's implementation, because the base copy constructor binds nothing.
PointPref::PointPref(PointPref const& other) : PrefData() { __share(other); }

PointPref::~PointPref() {}

PrefData* PointPref::clone() const { return new PointPref(*this); }

PointPref& PointPref::operator=(PointPref const& other)
{
    __assign(other);
    return *this;
}

Point PointPref::point() const
{
    nuv::plugin::PersistentPoint* impl = implOf(*this);
    return impl ? __accessCtor(impl->point()) : Point();
}

bool PointPref::setPoint(Point const& value)
{
    nuv::plugin::PersistentPoint* impl = implOf(*this);
    return impl ? impl->setPoint(*__accessImpl(value)) : false;
}

}  // namespace core
}  // namespace nuv
