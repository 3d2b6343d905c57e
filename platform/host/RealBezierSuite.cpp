/*
 * Implements Bezier evaluation, division, arc length, handle adjustment through a point, and
 * parameter lookup by length for the host's real Bezier suite. Each record is converted to a
 * double-precision Curve, worked on with a de Casteljau split and a recursive length estimate, and
 * written back in single precision. Every parameter t is clamped to 0..1 first, and a null record
 * pointer makes a call do nothing or return 0. tAtLength bisects using the split and length
 * functions, and it relies on the total length the caller passes.
 */
#include "platform/host/RealBezierSuite.h"

#include <cmath>

#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIRealBezierSuite.h"

namespace host {

namespace {

// Curves are computed in double and stored back in the records' single precision.
struct P {
    double x, y;
};

P operator+(P a, P b) { return P{a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return P{a.x - b.x, a.y - b.y}; }
P operator*(P a, double s) { return P{a.x * s, a.y * s}; }
double dist(P a, P b) { return std::hypot(b.x - a.x, b.y - a.y); }
P lerp(P a, P b, double t) { return a + (b - a) * t; }

struct Curve {
    P p[4];
};

Curve fromRecord(AIRealBezier const& b)
{
    return Curve{{{b.p0.h, b.p0.v}, {b.p1.h, b.p1.v}, {b.p2.h, b.p2.v}, {b.p3.h, b.p3.v}}};
}

AIRealPoint toRecord(P p) { return AIRealPoint{(AIReal)p.x, (AIReal)p.y}; }

AIRealBezier toRecord(Curve const& c)
{
    return AIRealBezier{toRecord(c.p[0]), toRecord(c.p[1]), toRecord(c.p[2]), toRecord(c.p[3])};
}

// Bernstein form of the cubic: at t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8.
P pointAt(Curve const& c, double t)
{
    double u = 1 - t;
    return c.p[0] * (u * u * u) + c.p[1] * (3 * u * u * t) + c.p[2] * (3 * u * t * t) + c.p[3] * (t * t * t);
}

// de Casteljau split at t.
void split(Curve const& c, double t, Curve& first, Curve& second)
{
    P ab = lerp(c.p[0], c.p[1], t), bc = lerp(c.p[1], c.p[2], t), cd = lerp(c.p[2], c.p[3], t);
    P abc = lerp(ab, bc, t), bcd = lerp(bc, cd, t);
    P mid = lerp(abc, bcd, t);
    first = Curve{{c.p[0], ab, abc, mid}};
    second = Curve{{mid, bcd, cd, c.p[3]}};
}

// The arc lies between the chord and the control polygon; halve until they agree within the flatness.
double arcLength(Curve const& c, double flatness, int depth)
{
    double chord = dist(c.p[0], c.p[3]);
    double polygon = dist(c.p[0], c.p[1]) + dist(c.p[1], c.p[2]) + dist(c.p[2], c.p[3]);
    // The negated test also stops on NaN, and depth 24 caps the recursion; each half is measured
    // with half the flatness of its parent.
    if (!(polygon - chord > flatness) || depth >= 24)
        return (chord + polygon) / 2;
    Curve a, b;
    split(c, 0.5, a, b);
    return arcLength(a, flatness / 2, depth + 1) + arcLength(b, flatness / 2, depth + 1);
}

double usableFlatness(AIReal flatness)
{
    // A negative flatness counts by its size, and zero, tiny or NaN ones become 1e-6, so the
    // length recursion always has a positive bound.
    double f = std::fabs((double)flatness);
    return f > 1e-6 ? f : 1e-6;
}

double clamp01(double t)
{
    // Written as a negated test so that NaN maps to 0 as well.
    if (!(t >= 0))
        return 0;
    return t > 1 ? 1 : t;
}

void evaluate(AIRealBezier* bezier, AIReal t, AIRealPoint* point)
{
    if (!bezier || !point)
        return;
    *point = toRecord(pointAt(fromRecord(*bezier), clamp01(t)));
}

void divide(AIRealBezier* bezier, AIReal t, AIRealBezier* first, AIRealBezier* second)
{
    if (!bezier)
        return;
    Curve a, b;
    split(fromRecord(*bezier), clamp01(t), a, b);
    // Either output may be null; only the halves asked for are written.
    if (first)
        *first = toRecord(a);
    if (second)
        *second = toRecord(b);
}

AIReal length(AIRealBezier* bezier, AIReal flatness)
{
    if (!bezier)
        return 0;
    return (AIReal)arcLength(fromRecord(*bezier), usableFlatness(flatness), 0);
}

ASInt16 adjustThroughPoint(AIRealBezier* bezier, AIRealPoint point, AIReal t)
{
    if (!bezier)
        return 0;
    double u = clamp01(t);
    // The handles cannot move an end point: nothing to do at either end.
    double w1 = 3 * u * (1 - u) * (1 - u), w2 = 3 * u * u * (1 - u);
    // At u = 0.5, w1 = w2 = 0.375 and share = 0.375; moving p1 by step*(1-u) and p2 by step*u
    // shifts the point at u by exactly step*share, which is delta.
    double share = w1 * (1 - u) + w2 * u;
    // share is zero at u = 0 and u = 1, so once past this test u lies strictly between them and
    // both flags below get set.
    if (!(share > 1e-9))
        return 0;
    Curve c = fromRecord(*bezier);
    P delta = P{point.h, point.v} - pointAt(c, u);
    // When the point already lies on the curve, nothing is written and no handle is reported as
    // moved.
    if (delta.x == 0 && delta.y == 0)
        return 0;
    // Each handle moves in proportion to how near t lies to its end.
    P step = delta * (1 / share);
    c.p[1] = c.p[1] + step * (1 - u);
    c.p[2] = c.p[2] + step * u;
    *bezier = toRecord(c);
    ASInt16 moved = 0;
    if (u < 1)
        moved |= kAIBezierStartHandleMoved;
    if (u > 0)
        moved |= kAIBezierEndHandleMoved;
    return moved;
}

void tAtLength(AIRealBezier* bezier, AIReal len, AIReal total, AIReal flatness, AIReal* t)
{
    if (!bezier || !t)
        return;
    double f = usableFlatness(flatness);
    // The negated tests also send a NaN length to 0, and send any positive length to 1 when the
    // total is NaN, zero or negative.
    if (!(len > 0)) {
        *t = 0;
        return;
    }
    if (!(len < total)) {
        *t = 1;
        return;
    }
    Curve c = fromRecord(*bezier);
    // The first guess is the length's share of the total, so 3 of 12 starts at t = 0.25; later
    // steps halve the bracket.
    double lo = 0, hi = 1, mid = (double)len / total;
    for (int i = 0; i < 60; ++i) {
        Curve a, b;
        split(c, mid, a, b);
        double l = arcLength(a, f, 0);
        // Stops once the first part's length is within a quarter of the flatness; otherwise the
        // midpoint left after 60 halvings is returned.
        if (std::fabs(l - len) <= f / 4)
            break;
        if (l < len)
            lo = mid;
        else
            hi = mid;
        mid = (lo + hi) / 2;
    }
    *t = (AIReal)mid;
}

}  // namespace

void installRealBezierSuite()
{
    AIRealBezierSuite& s = suiteTable<AIRealBezierSuite>();
    s.Evaluate = evaluate;
    s.Divide = divide;
    s.Length = length;
    s.AdjustThroughPoint = adjustThroughPoint;
    s.TAtLength = tAtLength;
}

}  // namespace host
