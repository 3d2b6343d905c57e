/*
 * Holds one cubic segment as four public artboard points and sends evaluation, length,
 * length-to-parameter lookup, division and through-point adjustment to the host's
 * AIRealBezierSuite, converting each time through _toHost. Each host-backed method returns a
 * neutral value when the suite or its function is absent. sublength and section are built from
 * divide and length, and they delete the pieces they create. Tangents, curvature, radius and
 * centre are computed locally from the power-form coefficients; radius, center and isCircularArc
 * all go through radiusAndCenter.
 */
#include "framework/Sources/geometry/nuvpluginBezier.h"

#include <cmath>

#include "framework/Sources/geometry/nuvpluginLineIntersections.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

namespace {

const double kPi = 3.141592653589793;
const double kPiOver2 = 1.5707963267948966;
const double kRetracted = 9.999999999999999e-05;
const float kFlatness = 0.01f;
// The radius search advances about one unit of curve length a step; this bounds it on huge curves.
const int kMaxSearchSteps = 100000;

double clampT(double t)
{
    return nuv::utils::checkRange(t, 0.0, 1.0);
}

double norm(ArtboardPoint const& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

AIRealBezierSuite* bezierSuite()
{
    return acquireSuite<AIRealBezierSuite>();
}

}  // namespace

// Every constructor except the copy constructor asks for the suite but does not keep the pointer;
// each host-backed method asks for it again.
Bezier::Bezier() { bezierSuite(); }

Bezier::Bezier(ArtboardPoint const& p0, ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3)
    : start(p0), startOut(p1), endIn(p2), end(p3)
{
    bezierSuite();
}

Bezier::Bezier(PathSegPoint const& a, PathSegPoint const& b) : start(a.p), startOut(a.out), endIn(b.in), end(b.p)
{
    bezierSuite();
}

Bezier::Bezier(AIRealBezier const& h)
{
    bezierSuite();
    setPoints(h);
}

Bezier::Bezier(Bezier const& other)
    : start(other.startPoint()), startOut(other.startOutPoint()), endIn(other.endInPoint()), end(other.endPoint())
{
}

Bezier::~Bezier() {}

Bezier& Bezier::operator=(Bezier const& other)
{
    start = other.start;
    startOut = other.startOut;
    endIn = other.endIn;
    end = other.end;
    return *this;
}

ArtboardPoint Bezier::startPoint() const { return start; }
ArtboardPoint Bezier::startOutPoint() const { return startOut; }
ArtboardPoint Bezier::endInPoint() const { return endIn; }
ArtboardPoint Bezier::endPoint() const { return end; }

void Bezier::setPoints(ArtboardPoint const& p0, ArtboardPoint const& p1, ArtboardPoint const& p2,
                       ArtboardPoint const& p3)
{
    start = p0;
    startOut = p1;
    endIn = p2;
    end = p3;
}

void Bezier::setPoints(AIRealBezier const& h)
{
    start = h.p0;
    startOut = h.p1;
    endIn = h.p2;
    end = h.p3;
}

// Every suite call takes this record. AdjustThroughPoint also writes its result back into it.
AIRealBezier Bezier::_toHost() const
{
    return AIRealBezier{start.toAIRealPoint(), startOut.toAIRealPoint(), endIn.toAIRealPoint(), end.toAIRealPoint()};
}

ArtboardPoint Bezier::evaluate(double t) const
{
    AIRealBezierSuite* suite = bezierSuite();
    // With no suite or no Evaluate function, the result is a default-constructed point.
    if (!suite || !suite->Evaluate)
        return ArtboardPoint();
    AIRealBezier h = _toHost();
    AIRealPoint out{0, 0};
    suite->Evaluate(&h, (AIReal)clampT(t), &out);
    return ArtboardPoint(out);
}

double Bezier::length() const
{
    AIRealBezierSuite* suite = bezierSuite();
    if (!suite || !suite->Length)
        return 0.0;
    AIRealBezier h = _toHost();
    return suite->Length(&h, kFlatness);
}

double Bezier::tAtLength(double len)
{
    if (len < 0)
        return 0.0;
    double total = length();
    // Without a suite, length() is 0, so any positive len returns 1 here and only len == 0 reaches
    // the fallback below.
    if (len > total)
        return 1.0;
    AIRealBezierSuite* suite = bezierSuite();
    if (!suite || !suite->TAtLength)
        return 0.0;
    AIRealBezier h = _toHost();
    AIReal t = 0;
    suite->TAtLength(&h, (AIReal)len, (AIReal)total, kFlatness, &t);
    return t;
}

// Both curves are new and owned by the caller. sublength and section delete all four pieces they
// obtain.
void Bezier::divide(double t, Bezier*& first, Bezier*& second)
{
    AIRealBezierSuite* suite = bezierSuite();
    if (!suite || !suite->Divide) {
        // Without the host the caller still gets two curves it can use and delete.
        first = new Bezier();
        second = new Bezier();
        return;
    }
    AIRealBezier h = _toHost();
    AIRealBezier a = h, b = h;
    suite->Divide(&h, (AIReal)clampT(t), &a, &b);
    first = new Bezier(a);
    second = new Bezier(b);
}

// The length between t1 and t2 is the total minus the piece before t1 and the piece after t2. For
// example, a total of 10 with pieces of 3 and 2 gives 5. Swapped arguments give the same result.
double Bezier::sublength(double t1, double t2)
{
    if (t1 > t2)
        nuv::utils::swap(t1, t2);
    double total = length();
    t1 = clampT(t1);
    t2 = clampT(t2);
    Bezier *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
    divide(t1, a1, a2);
    double before = a1->length();
    divide(t2, b1, b2);
    double after = b2->length();
    delete a1;
    delete a2;
    delete b1;
    delete b2;
    return total - before - after;
}

Bezier* Bezier::section(double t1, double t2)
{
    if (t1 > t2)
        nuv::utils::swap(t1, t2);
    t1 = clampT(t1);
    t2 = clampT(t2);
    Bezier *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
    // a2 runs from t1 to 1 and b1 from 0 to t2, so a2's start and b1's end are the section's end
    // points. Here | gives a distance and ^ the direction from its left point to its right one.
    divide(t1, a1, a2);
    divide(t2, b1, b2);
    double len = sublength(t1, t2);

    // Handle directions of the exact sub-curve, lengths scaled by the ratio of arc lengths. A part
    // without length gives no ratio: its handle stays on its point.
    ArtboardPoint s = a2->start;
    ArtboardPoint sHandle = s;
    double lenA2 = a2->length();
    // For example, lenA2 = 8 and len = 4 halve the start handle's length while keeping its
    // direction.
    double sScale = len / lenA2;
    if (std::isfinite(sScale))
        sHandle = s.move((a2->startOut | a2->start) * sScale, a2->start ^ a2->startOut);

    ArtboardPoint e = b1->end;
    ArtboardPoint eHandle = e;
    double lenB1 = b1->length();
    double eScale = len / lenB1;
    if (std::isfinite(eScale))
        eHandle = e.move((b1->endIn | b1->end) * eScale, b1->end ^ b1->endIn);

    delete a1;
    delete a2;
    delete b1;
    delete b2;
    return new Bezier(s, sHandle, eHandle, e);
}

short Bezier::adjustThruPoint(ArtboardPoint const& p, double t)
{
    AIRealBezierSuite* suite = bezierSuite();
    if (!suite || !suite->AdjustThroughPoint)
        return 0;
    AIRealBezier h = _toHost();
    // The host adjusts the record in place; its points replace this curve's, and the host's reply
    // is returned unchanged.
    short reply = suite->AdjustThroughPoint(&h, p.toAIRealPoint(), (AIReal)clampT(t));
    setPoints(h);
    return reply;
}

nuv::geo::Angle Bezier::tangentAngle(double t) const
{
    ArtboardPoint p0 = start, p1 = startOut, p2 = endIn, p3 = end;
    double u = clampT(t);
    // At an end whose handle is retracted onto its anchor, the handle gives no direction, so the
    // farther control point is used instead; at t = 0 that is the direction from p0 to p2.
    if (u == 0.0) {
        if (p1.closeTo(p0, kRetracted))
            return p0 ^ p2;
        return p0 ^ p1;
    }
    if (u == 1.0) {
        if (p2.closeTo(p3, kRetracted))
            return p1 ^ p3;
        return p2 ^ p3;
    }
    double v = 1.0 - u;
    ArtboardPoint q = p0 * (v * v * v) + p1 * (3 * u * v * v) + p2 * (3 * u * u * v) + p3 * (u * u * u);
    // d is the Bernstein derivative divided by 3. The scale does not change the direction from q
    // to q + d.
    ArtboardPoint d = p0 * (-v * v) + p1 * (v * (1 - 3 * u)) + p2 * (u * (2 - 3 * u)) + p3 * (u * u);
    return q ^ (q + d);
}

nuv::geo::Angle Bezier::normalAngle(double t) const
{
    return tangentAngle(t) + nuv::geo::Angle(kPiOver2, nuv::geo::Angle::Radians);
}

// The curve counts as straight when start→startOut points the same way as startOut→endIn, and
// end→endIn the same way as endIn→startOut. The comparison uses offsets as long as the handle, so
// a longer handle is held to a finer angle. Handles retracted within 0.01 are skipped.
bool Bezier::curved() const
{
    if (!startOut.closeTo(start, 0.01)) {
        double d = startOut | start;
        ArtboardPoint u = ArtboardPoint::LengthAngle(d, start ^ startOut);
        ArtboardPoint v = ArtboardPoint::LengthAngle(d, startOut ^ endIn);
        if (!u.closeTo(v, 0.01))
            return true;
    }
    if (endIn.closeTo(end, 0.01))
        return false;
    double d = endIn | end;
    ArtboardPoint u = ArtboardPoint::LengthAngle(d, end ^ endIn);
    ArtboardPoint v = ArtboardPoint::LengthAngle(d, endIn ^ startOut);
    return !u.closeTo(v, 0.01);
}

void Bezier::_coefficients(ArtboardPoint& a, ArtboardPoint& b, ArtboardPoint& c) const
{
    a = (startOut - start) * 3.0;
    b = (start - startOut * 2.0 + endIn) * 3.0;
    c = start * -1.0 + startOut * 3.0 - endIn * 3.0 + end;
}

ArtboardPoint Bezier::_at(double u) const
{
    ArtboardPoint a, b, c;
    _coefficients(a, b, c);
    // This equals the Bernstein form at every u; at u = 1 the terms add up to end.
    return start + a * u + b * (u * u) + c * (u * u * u);
}

ArtboardPoint Bezier::_d1(double u) const
{
    ArtboardPoint a, b, c;
    _coefficients(a, b, c);
    return a + b * (2 * u) + c * (3 * u * u);
}

ArtboardPoint Bezier::_d2(double u) const
{
    ArtboardPoint a, b, c;
    _coefficients(a, b, c);
    return b * 2.0 + c * (6 * u);
}

bool Bezier::radiusAndCenter(double t, double& r, ArtboardPoint& c)
{
    r = 0.0;
    c = ArtboardPoint(0, 0);
    if (!curved())
        return false;
    ArtboardPoint hostPoint = evaluate(t);

    // Circle test: the normals at both ends meet in the centre of a circular arc.
    nuv::geo::Angle quarter(kPiOver2, nuv::geo::Angle::Radians);
    // kPi serves here only as a distance to a second point on each end's normal line.
    ArtboardPoint n0 = start.move(kPi, (start ^ startOut) + quarter);
    ArtboardPoint n1 = end.move(kPi, (end ^ endIn) + quarter);
    ArtboardPoint centre;
    bool circular = false;
    double r0 = 0.0;
    if (findIntersectionPoint(start, n0, end, n1, centre)) {
        r0 = start | centre;
        // For example, r0 = 48 gives a tolerance of 2 for the end and for the three interior
        // samples, which are taken at the framework's own parameter.
        double tol = r0 / 24;
        circular = std::fabs((end | centre) - r0) <= tol && std::fabs((_at(0.25) | centre) - r0) <= tol &&
                   std::fabs((_at(0.5) | centre) - r0) <= tol && std::fabs((_at(0.75) | centre) - r0) <= tol;
    }

    // The framework's parameter for the host's point.
    double u = clampT(t);
    double p = u;
    if (u != 0.0 && u != 1.0) {
        ArtboardPoint a, b, cc;
        _coefficients(a, b, cc);
        p = 0.0;
        if (a.dotProduct(a) < 1) {
            // Bounded so that a vanishing b does not start the search beyond the curve.
            double nb = norm(b);
            // Near u = 0 with a short start derivative, the curve moves about |b|·p², so p =
            // 1/sqrt(|b|) starts the search about one unit along the curve.
            p = nb > 1.0 ? std::sqrt(1.0 / nb) : 1.0;
        }
        for (int step = 0; step < kMaxSearchSteps; ++step) {
            if ((hostPoint | _at(p)) < 2)
                break;
            // Each step is about one unit of arc length. The search stops once the framework's
            // point is within 2 of the host's point.
            p += 1.0 / norm(_d1(p));
            // This also catches an infinite step caused by a zero derivative.
            if (!(p <= 1.0)) {
                p = 1.0;
                break;
            }
        }
    }

    ArtboardPoint d1 = _d1(p), d2 = _d2(p);
    double n1sq = d1.dotProduct(d1);
    double dot = d1.dotProduct(d2);
    // k is the squared cross product of B' and B'', so the radius is |B'|³/|B'×B''|. A k below the
    // threshold or NaN means a straight spot with no finite radius.
    double k = n1sq * d2.dotProduct(d2) - dot * dot;
    if (!(k >= 1e-12))
        return false;
    // A circular curve reports the end-normal radius r0 at every t, while the centre below is
    // still placed from the framework point.
    r = circular ? r0 : std::sqrt(n1sq * n1sq * n1sq / k);
    double speed = std::sqrt(n1sq);
    // bend is the part of B'' perpendicular to B', divided by the speed; it points from the curve
    // towards the centre of curvature.
    ArtboardPoint bend = d2 / speed - d1 * (dot / (speed * n1sq));
    ArtboardPoint onCurve = _at(p);
    c = onCurve.move(r, onCurve ^ (onCurve + bend));
    return true;
}

bool Bezier::radius(double t, double& r)
{
    ArtboardPoint scratch;
    return radiusAndCenter(t, r, scratch);
}

bool Bezier::center(double t, ArtboardPoint& c)
{
    double scratch = 0.0;
    return radiusAndCenter(t, scratch, c);
}

bool Bezier::isCircularArc()
{
    if (startOut.closeTo(start, kRetracted) || endIn.closeTo(end, kRetracted))
        return false;
    double s = nuv::utils::random(0.02, 0.12);
    // For example, s = 0.1 gives a step of 0.09 and samples at 0.1, 0.19, …, 0.91. The last
    // sample, s + 9·step, stays below 1 for any s below 1.
    double step = (1.0 - s) / 10;
    double radii[10];
    int taken = 0;
    for (int k = 0; k < 10 && s + k * step < 1.0; ++k) {
        if (!radius(s + k * step, radii[k]))
            return false;
        ++taken;
    }
    // Every sampled radius must match the first within kRetracted; any sample without a radius
    // already returned false.
    for (int k = 1; k < taken; ++k)
        if (!nuv::utils::equalWithinTol(radii[0], radii[k], kRetracted))
            return false;
    return true;
}

// The box of the four control points holds the curve, but it can be larger than the curve's tight
// bounds.
ArtboardRect Bezier::bounds() const
{
    ArtboardRect r = ArtboardRect::LeftTopRightBottom(start.x, start.y, start.x, start.y);
    r.enclosePoint(startOut);
    r.enclosePoint(end);
    r.enclosePoint(endIn);
    return r;
}

bool Bezier::sameAs(Bezier* other) const
{
    if (other == nullptr)
        return false;
    // Points are compared in order, so the same curve stored reversed does not count as the same.
    return start.closeTo(other->start, kRetracted) && startOut.closeTo(other->startOut, kRetracted) &&
           endIn.closeTo(other->endIn, kRetracted) && end.closeTo(other->end, kRetracted);
}

}  // namespace plugin
}  // namespace nuv
