/*
 * Declares the public cubic curve, its flag type for handle adjustments and its bridge functions
 * to the implementation curve. A curve is built from four control points or from two path
 * vertices. The private adopting constructor lets the implementation file hand over a newly
 * allocated curve without copying it.
 */
#pragma once
// The public cubic curve: owns one implementation curve and copies it deeply.
#include "framework/core/geometry/Angle.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/ArtboardRect.h"
#include "framework/core/geometry/ArtboardSegPoint.h"

namespace nuv {
namespace plugin {
class Bezier;
}
namespace core {

class Bezier;
// Returns the owned implementation directly. It stays valid only while bezier lives.
nuv::plugin::Bezier* __accessImpl(Bezier const& bezier);
Bezier __accessCtor(nuv::plugin::Bezier const& bezier);

class Bezier {
public:
    // The host's report of which handles an adjustment moved.
    enum AdjustmentResult : int {
        // NoAdjustment is the empty set. The other four are single bits that combine with
        // operator|.
        NoAdjustment = 0,
        Adjustment1 = 1,
        Adjustment2 = 2,
        Adjustment4 = 4,
        Adjustment8 = 8,
    };

    Bezier();
    Bezier(Bezier const& other);
    explicit Bezier(nuv::plugin::Bezier const& bezier);
    Bezier(ArtboardPoint const& p0, ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3);
    Bezier(ArtboardSegPoint const& a, ArtboardSegPoint const& b);
    virtual ~Bezier();

    virtual Bezier& operator=(Bezier const& other);
    virtual ArtboardPoint startPoint() const;
    virtual ArtboardPoint startOutPoint() const;
    virtual ArtboardPoint endInPoint() const;
    virtual ArtboardPoint endPoint() const;
    virtual AdjustmentResult adjustThruPoint(ArtboardPoint const& p, double t);
    // t goes to the implementation unchanged, and no range check is done at this layer.
    virtual void divide(double t, Bezier& first, Bezier& second) const;
    virtual Bezier section(double t1, double t2) const;
    virtual ArtboardPoint evaluate(double t) const;
    virtual double length() const;
    virtual double sublength(double t1, double t2) const;
    virtual double tAtLength(double length) const;
    virtual void setPoints(ArtboardPoint const& start, ArtboardPoint const& startOut, ArtboardPoint const& endIn,
                           ArtboardPoint const& end);
    virtual Angle tangentAngle(double t) const;
    virtual Angle normalAngle(double t) const;
    virtual bool curved() const;
    virtual bool radius(double t, double& r) const;
    // c is written even when the return value is false.
    virtual bool center(double t, ArtboardPoint& c) const;
    virtual bool radiusAndCenter(double t, double& r, ArtboardPoint& c) const;
    virtual bool isCircularArc() const;
    virtual ArtboardRect bounds() const;
    virtual bool operator==(Bezier const& other) const;
    virtual bool operator!=(Bezier const& other) const;

private:
    friend nuv::plugin::Bezier* __accessImpl(Bezier const& bezier);

    // Takes ownership of an implementation made elsewhere.
    struct Adopt {};
    Bezier(nuv::plugin::Bezier* impl, Adopt);

    // Owned and deleted by the destructor. divide replaces it outright instead of sharing it.
    nuv::plugin::Bezier* _impl;
};

// Declared outside the class so both operators work on plain AdjustmentResult values, as
// adjustThruPoint uses them.
Bezier::AdjustmentResult operator|(Bezier::AdjustmentResult a, Bezier::AdjustmentResult b);
Bezier::AdjustmentResult& operator|=(Bezier::AdjustmentResult& a, Bezier::AdjustmentResult b);

}  // namespace core
}  // namespace nuv
