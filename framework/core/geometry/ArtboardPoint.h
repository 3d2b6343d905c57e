/*
 * Declares ArtboardPoint, whose x and y are public fields that callers may write directly. The
 * private _push and _pull keep the owned implementation point in step with them. The access
 * functions are declared before the class: __accessImpl is a friend, and __accessCtor goes through
 * the public explicit constructor.
 */
#pragma once
// The public artboard point (y downward): x and y mirrored over an owned implementation point.
// Equality is exact, unlike Point's.
#include <vector>

#include "framework/core/geometry/Angle.h"
#include "framework/core/geometry/TransformMatrix.h"

namespace nuv {
namespace plugin {
class ArtboardPoint;
}
namespace core {

// Declared ahead of the class so the friend declaration names this namespace-scope function.
class ArtboardPoint;
nuv::plugin::ArtboardPoint* __accessImpl(ArtboardPoint const& point);
ArtboardPoint __accessCtor(nuv::plugin::ArtboardPoint const& point);

class ArtboardPoint {
public:
    ArtboardPoint();
    ArtboardPoint(double x, double y);
    ArtboardPoint(ArtboardPoint const& other);
    // Explicit, so an implementation point never converts to a public one implicitly; the value is
    // copied.
    explicit ArtboardPoint(nuv::plugin::ArtboardPoint const& point);
    virtual ~ArtboardPoint();

    // Compares with the implementation's closeTo using tol.
    virtual bool closeTo(ArtboardPoint const& other, double tol) const;
    virtual double dotProduct(ArtboardPoint const& other) const;
    virtual ArtboardPoint offset(double dx, double dy) const;
    virtual ArtboardPoint rotate(ArtboardPoint const& center, Angle const& angle) const;
    virtual ArtboardPoint move(double length, Angle const& angle) const;
    virtual ArtboardPoint transform(TransformMatrix const& m) const;
    // The polygon is given as its list of corner points.
    virtual bool insidePolygon(std::vector<ArtboardPoint> const& points) const;
    // Assigns only x and y.
    virtual ArtboardPoint& operator=(ArtboardPoint const& other);
    virtual bool operator==(ArtboardPoint const& other) const;
    virtual bool operator!=(ArtboardPoint const& other) const;
    virtual bool operator<(ArtboardPoint const& other) const;
    virtual bool operator<=(ArtboardPoint const& other) const;
    virtual bool operator>(ArtboardPoint const& other) const;
    virtual bool operator>=(ArtboardPoint const& other) const;
    virtual ArtboardPoint operator+(double s) const;
    virtual ArtboardPoint operator-(double s) const;
    virtual ArtboardPoint operator*(double s) const;
    virtual ArtboardPoint operator/(double s) const;
    virtual ArtboardPoint operator+(ArtboardPoint const& other) const;
    virtual ArtboardPoint operator-(ArtboardPoint const& other) const;
    virtual ArtboardPoint operator*(ArtboardPoint const& other) const;
    virtual ArtboardPoint operator/(ArtboardPoint const& other) const;
    virtual ArtboardPoint& operator+=(double s);
    virtual ArtboardPoint& operator-=(double s);
    virtual ArtboardPoint& operator*=(double s);
    virtual ArtboardPoint& operator/=(double s);
    virtual ArtboardPoint& operator+=(ArtboardPoint const& other);
    virtual ArtboardPoint& operator-=(ArtboardPoint const& other);
    virtual ArtboardPoint& operator*=(ArtboardPoint const& other);
    virtual ArtboardPoint& operator/=(ArtboardPoint const& other);
    // Returns an Angle.
    virtual Angle operator^(ArtboardPoint const& other) const;
    // Returns a plain number.
    virtual double operator|(ArtboardPoint const& other) const;

    // Builds a point from a length and an angle.
    static ArtboardPoint LengthAngle(double length, Angle const& angle);

    // These hold the point's value and are copied into the implementation only when pushed.
    double x;
    double y;

private:
    friend nuv::plugin::ArtboardPoint* __accessImpl(ArtboardPoint const& point);

    // _push is const, so any reader, const or not, can refresh the implementation; _pull changes x
    // and y, so only non-const members call it.
    void _push() const;
    void _pull();

    // Owned: allocated by each constructor and deleted by the destructor.
    nuv::plugin::ArtboardPoint* _impl;
};

}  // namespace core
}  // namespace nuv
