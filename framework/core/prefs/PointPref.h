/*
 * Declares the point preference: a handle on one stored point that is read and written as a Point.
 * It is made either empty or from a point and its key.
 */
#pragma once
#include "framework/core/geometry/Point.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class PointPref : public PrefData {
public:
    PointPref();
    PointPref(Point const& value, std::string const& key);
    PointPref(PointPref const& other);
    virtual ~PointPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual PointPref& operator=(PointPref const& other);
    virtual Point point() const;
    virtual bool setPoint(Point const& value);
};

}  // namespace core
}  // namespace nuv
