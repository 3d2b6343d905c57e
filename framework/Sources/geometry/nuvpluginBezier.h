#pragma once
// One cubic segment of a path in artboard coordinates (y downward). Evaluation, length, division
// and adjustment are the host's, on single-precision y-up records; the rest is computed here.
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginPathSegPoint.h"
#include "framework/geo/Angle.h"
#include "platform/sdk/AITypes.h"

namespace nuv {
namespace plugin {

class Bezier {
public:
    Bezier();
    Bezier(ArtboardPoint const& p0, ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3);
    Bezier(PathSegPoint const& a, PathSegPoint const& b);
    Bezier(AIRealBezier const& h);
    Bezier(Bezier const& other);
    virtual ~Bezier();

    virtual ArtboardPoint startPoint() const;
    virtual ArtboardPoint startOutPoint() const;
    virtual ArtboardPoint endInPoint() const;
    virtual ArtboardPoint endPoint() const;
    virtual short adjustThruPoint(ArtboardPoint const& p, double t);
    // first and second receive new curves (0..t and t..1) that the caller owns.
    virtual void divide(double t, Bezier*& first, Bezier*& second);
    // A new curve, owned by the caller, approximating the stretch from t1 to t2.
    virtual Bezier* section(double t1, double t2);
    virtual ArtboardPoint evaluate(double t) const;
    virtual double length() const;
    virtual double sublength(double t1, double t2);
    virtual double tAtLength(double length);
    virtual void setPoints(ArtboardPoint const& start, ArtboardPoint const& startOut, ArtboardPoint const& endIn,
                           ArtboardPoint const& end);
    virtual void setPoints(AIRealBezier const& h);
    virtual nuv::geo::Angle tangentAngle(double t) const;
    virtual nuv::geo::Angle normalAngle(double t) const;
    virtual bool curved() const;
    virtual bool radius(double t, double& r);
    virtual bool center(double t, ArtboardPoint& c);
    virtual bool radiusAndCenter(double t, double& r, ArtboardPoint& c);
    virtual bool isCircularArc();
    virtual ArtboardRect bounds() const;
    virtual bool sameAs(Bezier* other) const;

    Bezier& operator=(Bezier const& other);

    ArtboardPoint start;
    ArtboardPoint startOut;
    ArtboardPoint endIn;
    ArtboardPoint end;

private:
    AIRealBezier _toHost() const;
    // Power form B(u) = P0 + a·u + b·u² + c·u³ and its derivatives.
    void _coefficients(ArtboardPoint& a, ArtboardPoint& b, ArtboardPoint& c) const;
    ArtboardPoint _at(double u) const;
    ArtboardPoint _d1(double u) const;
    ArtboardPoint _d2(double u) const;
};

}  // namespace plugin
}  // namespace nuv
