/*
 * Implements the public cubic curve as a thin owner of one implementation curve. Unlike the point
 * and rectangle types it keeps no public fields, so there is nothing to push or pull. Calls go
 * straight to _impl, and __accessCtor wraps point, angle and rectangle results. Copy construction
 * deep-copies the implementation, while divide and section hand their newly made implementation
 * curves to the results without copying.
 */
#include "framework/core/geometry/Bezier.h"

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginBezier.h"

namespace nuv {
namespace core {

// No push is needed, since the curve's whole state already lives in _impl.
nuv::plugin::Bezier* __accessImpl(Bezier const& bezier) { return bezier._impl; }
Bezier __accessCtor(nuv::plugin::Bezier const& bezier) { return Bezier(bezier); }

// Combines flags through int, so the result may be a value such as 3 that matches no single
// enumerator.
Bezier::AdjustmentResult operator|(Bezier::AdjustmentResult a, Bezier::AdjustmentResult b)
{
    return Bezier::AdjustmentResult((int)a | (int)b);
}

Bezier::AdjustmentResult& operator|=(Bezier::AdjustmentResult& a, Bezier::AdjustmentResult b)
{
    a = a | b;
    return a;
}

Bezier::Bezier() : _impl(new nuv::plugin::Bezier()) {}
Bezier::Bezier(Bezier const& other) : _impl(new nuv::plugin::Bezier(*other._impl)) {}
Bezier::Bezier(nuv::plugin::Bezier const& bezier) : _impl(new nuv::plugin::Bezier(bezier)) {}
// Takes impl as given. The new curve owns it and later deletes it.
Bezier::Bezier(nuv::plugin::Bezier* impl, Adopt) : _impl(impl) {}

Bezier::Bezier(ArtboardPoint const& p0, ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3)
    : _impl(new nuv::plugin::Bezier(*__accessImpl(p0), *__accessImpl(p1), *__accessImpl(p2), *__accessImpl(p3)))
{
}

// __accessImpl pushes each vertex's public fields first, so edits to p, in, out or corner are
// used.
Bezier::Bezier(ArtboardSegPoint const& a, ArtboardSegPoint const& b)
    : _impl(new nuv::plugin::Bezier(*__accessImpl(a), *__accessImpl(b)))
{
}

Bezier::~Bezier()
{
    delete _impl;
    _impl = nullptr;
}

// Resets the four control points of the existing implementation instead of replacing it, so this
// curve keeps its own _impl.
Bezier& Bezier::operator=(Bezier const& other)
{
    if (this != &other)
        _impl->setPoints(other._impl->startPoint(), other._impl->startOutPoint(), other._impl->endInPoint(),
                         other._impl->endPoint());
    return *this;
}

ArtboardPoint Bezier::startPoint() const { return __accessCtor(_impl->startPoint()); }
ArtboardPoint Bezier::startOutPoint() const { return __accessCtor(_impl->startOutPoint()); }
ArtboardPoint Bezier::endInPoint() const { return __accessCtor(_impl->endInPoint()); }
ArtboardPoint Bezier::endPoint() const { return __accessCtor(_impl->endPoint()); }

// Keeps only bits 1, 2, 4 and 8 of the host reply. For example, reply 19 has bits 1, 2 and 16 set
// and yields Adjustment1 | Adjustment2, which is 3. The 16 is dropped.
Bezier::AdjustmentResult Bezier::adjustThruPoint(ArtboardPoint const& p, double t)
{
    short reply = _impl->adjustThruPoint(*__accessImpl(p), t);
    AdjustmentResult result = NoAdjustment;
    for (int bit : {1, 2, 4, 8})
        if (reply & bit)
            result |= AdjustmentResult(bit);
    return result;
}

void Bezier::divide(double t, Bezier& first, Bezier& second) const
{
    // Divide before touching the outputs, so that either may be this curve or both the same object
    // (the second part then wins).
    nuv::plugin::Bezier *a = nullptr, *b = nullptr;
    // divide fills a and b. After the assignments below, first and second own them and delete them
    // in their destructors.
    _impl->divide(t, a, b);
    delete first._impl;
    first._impl = a;
    delete second._impl;
    second._impl = b;
}

// The implementation's section result is adopted, not copied.
Bezier Bezier::section(double t1, double t2) const { return Bezier(_impl->section(t1, t2), Adopt()); }

ArtboardPoint Bezier::evaluate(double t) const { return __accessCtor(_impl->evaluate(t)); }
double Bezier::length() const { return _impl->length(); }
double Bezier::sublength(double t1, double t2) const { return _impl->sublength(t1, t2); }
double Bezier::tAtLength(double length) const { return _impl->tAtLength(length); }

void Bezier::setPoints(ArtboardPoint const& start, ArtboardPoint const& startOut, ArtboardPoint const& endIn,
                       ArtboardPoint const& end)
{
    _impl->setPoints(*__accessImpl(start), *__accessImpl(startOut), *__accessImpl(endIn), *__accessImpl(end));
}

Angle Bezier::tangentAngle(double t) const { return __accessCtor(_impl->tangentAngle(t)); }
Angle Bezier::normalAngle(double t) const { return __accessCtor(_impl->normalAngle(t)); }
bool Bezier::curved() const { return _impl->curved(); }
bool Bezier::radius(double t, double& r) const { return _impl->radius(t, r); }

// c is assigned whether or not a center was found, from scratch, which starts at (0, 0).
bool Bezier::center(double t, ArtboardPoint& c) const
{
    nuv::plugin::ArtboardPoint scratch(0, 0);
    bool found = _impl->center(t, scratch);
    c = __accessCtor(scratch);
    return found;
}

// Like center, this writes c even when it returns false.
bool Bezier::radiusAndCenter(double t, double& r, ArtboardPoint& c) const
{
    nuv::plugin::ArtboardPoint scratch(0, 0);
    bool found = _impl->radiusAndCenter(t, r, scratch);
    c = __accessCtor(scratch);
    return found;
}

bool Bezier::isCircularArc() const { return _impl->isCircularArc(); }
ArtboardRect Bezier::bounds() const { return __accessCtor(_impl->bounds()); }

// Passes the other implementation's pointer, so the implementation decides what counts as the same
// curve.
bool Bezier::operator==(Bezier const& other) const { return _impl->sameAs(other._impl); }
bool Bezier::operator!=(Bezier const& other) const { return !operator==(other); }

}  // namespace core
}  // namespace nuv
