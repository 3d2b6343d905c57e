/*
 * Declares the artboard point as a plain pair of public doubles with value semantics. Nearly every
 * member is virtual so a derived point can replace it, while copy assignment and insidePolygon are
 * not. The static LengthAngle builds direction vectors, and move adds one of them to a point.
 */
#pragma once
// A point in artboard coordinates: x to the right, y downward. The host's real point counts y
// upward; the conversions here negate it.
#include "framework/geo/Angle.h"
#include "framework/geo/TransformMatrix.h"
#include "platform/sdk/AITypes.h"

namespace nuv {
namespace plugin {

class ArtboardPoint {
public:
    ArtboardPoint();
    ArtboardPoint(double x, double y);
    ArtboardPoint(ArtboardPoint const& other);
    ArtboardPoint(ASRealPoint const& p);
    virtual ~ArtboardPoint();

    // Replaces both coordinates from a host point, negating its y.
    virtual ArtboardPoint& operator=(ASRealPoint const& p);
    // Returns the host form in float, with y negated back.
    virtual ASRealPoint toAIRealPoint() const;
    // True when both axes match within tol.
    virtual bool closeTo(ArtboardPoint const& other, double tol) const;
    virtual double dotProduct(ArtboardPoint const& other) const;
    virtual ArtboardPoint offset(double dx, double dy) const;
    // Turns the point about center by angle, counter-clockwise on the artboard for a positive
    // angle.
    virtual ArtboardPoint rotate(ArtboardPoint const& center, nuv::geo::Angle const& angle) const;
    virtual ArtboardPoint move(double length, nuv::geo::Angle const& angle) const;
    virtual ArtboardPoint transform(nuv::geo::TransformMatrix const& m) const;
    virtual bool operator==(ArtboardPoint const& other) const;
    virtual bool operator!=(ArtboardPoint const& other) const;
    // Each comparison is true only when it holds on both axes.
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
    // The direction from this point to other, positive counter-clockwise on the artboard.
    virtual nuv::geo::Angle operator^(ArtboardPoint const& other) const;
    // The distance from this point to other.
    virtual double operator|(ArtboardPoint const& other) const;

    ArtboardPoint& operator=(ArtboardPoint const& other);
    // Even-odd test against the closed polygon of count points; false for zero points or a null
    // pointer.
    bool insidePolygon(ArtboardPoint const* points, unsigned int count) const;

    // The vector of a length along a direction counted counter-clockwise on the artboard.
    static ArtboardPoint LengthAngle(double length, nuv::geo::Angle const& angle);

    double x;
    double y;
};

}  // namespace plugin
}  // namespace nuv
