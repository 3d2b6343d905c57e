#include "framework/Sources/geometry/nuvpluginCurveCrossings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/cstdint.hpp>
#include <boost/math/tools/minima.hpp>

namespace nuv {
namespace plugin {

namespace {

typedef CurveCrossings::Point Point;

// The least side of a segment's own box, so that a straight segment's box meets what it touches.
const double kSegmentBoxSide = 9.999999999999999e-5;
// Two straight segments cross also a little beyond their ends: the sum of the crossing's distances
// to a segment's ends may exceed its length by this much, so it lies up to half of it beyond an end.
const double kLineSlack = 1.001;
// Steps of a walk along a curve where it lies on another.
const int kWalkSteps = 32;
// Halvings of a parameter range beyond any the box sizes need.
const double kDeepest = 1.0 / (1ull << 50);

Point lerp(Point a, Point b, double t) { return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point eval(Point const* p, double t)
{
    double u = 1 - t;
    double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return Point{w0 * p[0].x + w1 * p[1].x + w2 * p[2].x + w3 * p[3].x,
                 w0 * p[0].y + w1 * p[1].y + w2 * p[2].y + w3 * p[3].y};
}

Point derivative(Point const* p, double t)
{
    double u = 1 - t;
    double w0 = 3 * u * u, w1 = 6 * u * t, w2 = 3 * t * t;
    return Point{w0 * (p[1].x - p[0].x) + w1 * (p[2].x - p[1].x) + w2 * (p[3].x - p[2].x),
                 w0 * (p[1].y - p[0].y) + w1 * (p[2].y - p[1].y) + w2 * (p[3].y - p[2].y)};
}

Point secondDerivative(Point const* p, double t)
{
    double u = 1 - t;
    return Point{6 * u * (p[2].x - 2 * p[1].x + p[0].x) + 6 * t * (p[3].x - 2 * p[2].x + p[1].x),
                 6 * u * (p[2].y - 2 * p[1].y + p[0].y) + 6 * t * (p[3].y - 2 * p[2].y + p[1].y)};
}

// De Casteljau at the middle, in double precision: the host's halving is single precision and
// stops shrinking pieces far from the origin.
void halve(Point const* p, Point* first, Point* second)
{
    Point p01 = lerp(p[0], p[1], 0.5), p12 = lerp(p[1], p[2], 0.5), p23 = lerp(p[2], p[3], 0.5);
    Point a = lerp(p01, p12, 0.5), b = lerp(p12, p23, 0.5), m = lerp(a, b, 0.5);
    first[0] = p[0];
    first[1] = p01;
    first[2] = a;
    first[3] = m;
    second[0] = m;
    second[1] = b;
    second[2] = p23;
    second[3] = p[3];
}

// Whether q is an end of c, as nearly as eps tells; t is that end's parameter.
bool atEnd(CurveCrossings::Curve const& c, Point q, double eps, double& t)
{
    for (int k = 0; k < 2; ++k) {
        if (distance(q, c.p[k * 3]) <= eps) {
            t = k;
            return true;
        }
    }
    return false;
}

}  // namespace

struct CurveCrossings::Box {
    double l, t, r, b;

    // minSide: the least width and height, so that a flat box still has an area and meets what it
    // touches.
    Box(Point const* p, double minSide)
    {
        l = r = p[0].x;
        t = b = p[0].y;
        for (int i = 1; i < 4; ++i) {
            l = std::min(l, p[i].x);
            r = std::max(r, p[i].x);
            t = std::min(t, p[i].y);
            b = std::max(b, p[i].y);
        }
        if (r - l < minSide)
            r = l + minSide;
        if (b - t < minSide)
            b = t + minSide;
    }
    double width() const { return r - l; }
    double height() const { return b - t; }
    double area() const { return width() * height(); }
    double side() const { return std::max(width(), height()); }
    bool meets(Box const& o) const { return l <= o.r && o.l <= r && t <= o.b && o.t <= b; }
    bool holds(Point const& q) const { return q.x >= l && q.x <= r && q.y >= t && q.y <= b; }
    void grow(double by)
    {
        l -= by;
        t -= by;
        r += by;
        b += by;
    }
};

CurveCrossings::Curve CurveCrossings::cubic(ArtboardPoint const& p0, ArtboardPoint const& p1, ArtboardPoint const& p2,
                                            ArtboardPoint const& p3)
{
    return Curve{{{p0.x, p0.y}, {p1.x, p1.y}, {p2.x, p2.y}, {p3.x, p3.y}}, false};
}

CurveCrossings::Curve CurveCrossings::line(ArtboardPoint const& a, ArtboardPoint const& b)
{
    Point pa{a.x, a.y}, pb{b.x, b.y};
    return Curve{{pa, lerp(pa, pb, 1.0 / 3), lerp(pa, pb, 2.0 / 3), pb}, true};
}

bool CurveCrossings::finite(Curve const& c)
{
    for (Point const& q : c.p)
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            return false;
    return true;
}

CurveCrossings::Point CurveCrossings::at(Curve const& c, double t) { return eval(c.p, t); }

void CurveCrossings::box(Curve const& c, double out[4])
{
    Box b(c.p, kSegmentBoxSide);
    if (c.line)
        b.grow(kLineSlack / 2);
    out[0] = b.l;
    out[1] = b.t;
    out[2] = b.r;
    out[3] = b.b;
}

double CurveCrossings::lineToCubic(double fraction)
{
    // The cubic with both handles on its ends runs along the line as 3t^2 - 2t^3, which rises
    // monotonically on [0, 1]: its inverse by bisection, to the last bit.
    if (!(fraction > 0))
        return 0;
    if (!(fraction < 1))
        return 1;
    double lo = 0, hi = 1;
    for (int i = 0; i < 64 && lo < hi; ++i) {
        double t = (lo + hi) / 2;
        if (t <= lo || t >= hi)
            break;
        if (t * t * (3 - 2 * t) < fraction)
            lo = t;
        else
            hi = t;
    }
    return (lo + hi) / 2;
}

double CurveCrossings::precision(Curve const& a, Curve const& b)
{
    double size = 0;
    for (Curve const* c : {&a, &b})
        for (Point const& q : c->p)
            size = std::max(size, std::max(std::fabs(q.x), std::fabs(q.y)));
    // Seg points are single precision: points this near, relative to the coordinates, are one.
    return std::max(size * 1e-6, std::numeric_limits<double>::min());
}

CurveCrossings::CurveCrossings(Curve const& a, Curve const& b, std::vector<Crossing>& found)
    : _a(a), _b(b), _eps(precision(a, b)), _found(found)
{
    // Every threshold of the search goes with the curves' own sizes, so that it answers alike at
    // every scale: a piece a tenth of its curve's size across stands for itself by its chord.
    for (int k = 0; k < 2; ++k) {
        Box box((k ? b : a).p, 0);
        double side = box.side();
        _small[k] = std::isfinite(side) ? std::max(side * side * 1e-2, _eps * _eps) : 0;
    }
}

void CurveCrossings::find(Curve const& a, Curve const& b, std::vector<Crossing>& out)
{
    out.clear();
    CurveCrossings search(a, b, out);
    // A curve that is a single point is a joint of its neighbours, which answer for it.
    auto point = [](Curve const& c) {
        return c.p[1].x == c.p[0].x && c.p[1].y == c.p[0].y && c.p[2].x == c.p[0].x && c.p[2].y == c.p[0].y &&
               c.p[3].x == c.p[0].x && c.p[3].y == c.p[0].y;
    };
    if (!finite(a) || !finite(b) || point(a) || point(b))
        return;
    if (a.line && b.line) {
        double dax = a.p[3].x - a.p[0].x, day = a.p[3].y - a.p[0].y;
        double dbx = b.p[3].x - b.p[0].x, dby = b.p[3].y - b.p[0].y;
        double det = cross(dax, day, dbx, dby);
        double wx = b.p[0].x - a.p[0].x, wy = b.p[0].y - a.p[0].y;
        // Lines lying on each other, as nearly as the coordinates tell, share a stretch.
        double la = std::hypot(dax, day);
        bool along = la > 0 && std::fabs(cross(wx, wy, dax, day)) <= search._eps * la &&
                     std::fabs(cross(b.p[3].x - a.p[0].x, b.p[3].y - a.p[0].y, dax, day)) <= search._eps * la;
        bool parallel = std::fabs(det) < 1e-14;
        if (((along || parallel) && search._overlap()) || parallel)
            return;
        double s = cross(wx, wy, dbx, dby) / det, u = cross(wx, wy, dax, day) / det;
        // They cross where both pass, or a little beyond an end: by half the slack, or as nearly as
        // the coordinates tell.
        double reach = std::max(kLineSlack / 2, search._eps);
        auto beyond = [](double f) { return std::max(0.0, std::max(-f, f - 1)); };
        if (beyond(s) * la <= reach && beyond(u) * std::hypot(dbx, dby) <= reach)
            search._add(std::max(0.0, std::min(s, 1.0)), std::max(0.0, std::min(u, 1.0)));
        return;
    }
    if (search._overlap())
        return;
    search._search(Piece{{a.p[0], a.p[1], a.p[2], a.p[3]}, 0, 1}, Piece{{b.p[0], b.p[1], b.p[2], b.p[3]}, 0, 1});
}

void CurveCrossings::_search(Piece const& a, Piece const& b)
{
    if (_done)
        return;
    Box ba(a.p, _eps), bb(b.p, _eps);
    if (!ba.meets(bb))
        return;
    // Pieces that hold a crossing already found and can meet only once hold nothing else; pieces
    // that may meet again (beside a joint, at a tangency) are halved on until they are points.
    int held = _held(a, b);
    if (held < 0)
        return;
    Box u = ba;
    u.l = std::min(ba.l, bb.l);
    u.t = std::min(ba.t, bb.t);
    u.r = std::max(ba.r, bb.r);
    u.b = std::max(ba.b, bb.b);
    bool small = ba.area() < _small[0] && bb.area() < _small[1] && u.area() < std::min(_small[0], _small[1]) / 10;
    double point = 4 * _eps;
    bool points = ba.side() <= point && bb.side() <= point;
    if ((!small || (held && !points)) && _split(a, b, ba, bb))
        return;
    // The chords of small pieces stand for the pieces; nearly parallel chords meet far from both,
    // where the curves do not cross, so the crossing must lie along both chords.
    double dax = a.p[3].x - a.p[0].x, day = a.p[3].y - a.p[0].y;
    double dbx = b.p[3].x - b.p[0].x, dby = b.p[3].y - b.p[0].y;
    double det = cross(dax, day, dbx, dby);
    double fa = 0.5, fb = 0.5;
    if (std::fabs(det) >= 1e-14) {
        double wx = b.p[0].x - a.p[0].x, wy = b.p[0].y - a.p[0].y;
        fa = cross(wx, wy, dbx, dby) / det;
        fb = cross(wx, wy, dax, day) / det;
        if (fa < -0.5 || fa > 1.5 || fb < -0.5 || fb > 1.5)
            return;
    }
    double s = a.t0 + std::max(0.0, std::min(fa, 1.0)) * (a.t1 - a.t0);
    double t = b.t0 + std::max(0.0, std::min(fb, 1.0)) * (b.t1 - b.t0);
    size_t before = _found.size();
    if (!_refine(s, t))
        return;
    _add(s, t);
    // A crossing just found here, in pieces that may meet again, leaves the rest to their halves.
    if (_found.size() > before && !held && !points && _held(a, b) > 0)
        _split(a, b, ba, bb);
}

bool CurveCrossings::_split(Piece const& a, Piece const& b, Box const& ba, Box const& bb)
{
    // Only a piece that is still large is halved: a point against a long curve halves the curve
    // alone. A half that is no smaller than its piece (the coordinates cannot tell its points
    // apart any more) ends the halving.
    bool splitA = ba.area() >= _small[0] || ba.side() >= bb.side() / 2;
    bool splitB = bb.area() >= _small[1] || bb.side() >= ba.side() / 2;
    Piece ah[2] = {a, a}, bh[2] = {b, b};
    int na = splitA ? _halves(a, ba.side(), ah) : 1;
    int nb = splitB ? _halves(b, bb.side(), bh) : 1;
    if (na < 2 && nb < 2)
        return false;
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            _search(ah[i], bh[j]);
    return true;
}

int CurveCrossings::_held(Piece const& a, Piece const& b) const
{
    int held = 0;
    for (size_t i = 0; i < _found.size(); ++i) {
        // Pieces within a contact's stretch meet only there.
        Span const& span = _spans[i];
        if (span.known && a.t0 >= span.s0 && a.t1 <= span.s1 && b.t0 >= span.u0 && b.t1 <= span.u1)
            return -1;
        Crossing const& c = _found[i];
        if (c.s < a.t0 || c.s > a.t1 || c.u < b.t0 || c.u > b.t1)
            continue;
        if (_atMostOnce(a, b, c))
            return -1;
        held = 1;
    }
    return held;
}

int CurveCrossings::_halves(Piece const& p, double side, Piece* out) const
{
    if (p.t1 - p.t0 <= kDeepest)
        return 1;
    halve(p.p, out[0].p, out[1].p);
    out[0].t0 = p.t0;
    out[1].t1 = p.t1;
    out[0].t1 = out[1].t0 = (p.t0 + p.t1) / 2;
    if (Box(out[0].p, _eps).side() < side || Box(out[1].p, _eps).side() < side)
        return 2;
    out[0] = p;
    return 1;
}

bool CurveCrossings::_refine(double& s, double& u) const
{
    // Newton's method on a(s) - b(u) = 0; the curves cross where it ends with the two points one.
    double bestS = s, bestU = u, best = HUGE_VAL;
    for (int i = 0; i < 40; ++i) {
        Point pa = eval(_a.p, s), pb = eval(_b.p, u);
        double fx = pa.x - pb.x, fy = pa.y - pb.y;
        double f = std::hypot(fx, fy);
        if (f < best) {
            best = f;
            bestS = s;
            bestU = u;
        }
        if (f <= _eps * 1e-3)
            break;
        Point da = derivative(_a.p, s), db = derivative(_b.p, u);
        double det = cross(da.x, da.y, -db.x, -db.y);
        if (!(std::fabs(det) > 0))
            break;
        double ds = -cross(fx, fy, -db.x, -db.y) / det;
        double du = -cross(da.x, da.y, fx, fy) / det;
        double ns = std::max(-0.01, std::min(s + ds, 1.01)), nu = std::max(-0.01, std::min(u + du, 1.01));
        if (ns == s && nu == u)
            break;
        s = ns;
        u = nu;
    }
    s = bestS;
    u = bestU;
    if (!(best <= _eps) || s < -1e-9 || s > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9)
        return false;
    s = std::max(0.0, std::min(s, 1.0));
    u = std::max(0.0, std::min(u, 1.0));
    return true;
}

void CurveCrossings::_snap(double& s, double& u) const
{
    // Where a curve's derivative vanishes at its end (a handle on its anchor) Newton's method
    // creeps towards the end and stops short of it in t, but not in the plane.
    for (int k = 0; k < 2; ++k) {
        Curve const& c = k ? _b : _a;
        double& t = k ? u : s;
        double end = 0;
        if (atEnd(c, eval(c.p, t), _eps, end))
            t = end;
    }
}

bool CurveCrossings::_cone(Point const* p, Point& lo, Point& hi)
{
    // The directions of the derivative's control points (a handle on its anchor gives none); their
    // cone holds every tangent of the piece. Its two outermost directions, counter-clockwise, when
    // it is less than a half turn wide; false otherwise.
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        Point d{p[i + 1].x - p[i].x, p[i + 1].y - p[i].y};
        if (d.x == 0 && d.y == 0)
            continue;
        if (!any) {
            any = true;
            lo = hi = d;
            continue;
        }
        auto opposite = [](Point e, Point f) { return cross(e.x, e.y, f.x, f.y) == 0 && e.x * f.x + e.y * f.y < 0; };
        bool beforeLo = cross(d.x, d.y, lo.x, lo.y) > 0, afterHi = cross(hi.x, hi.y, d.x, d.y) > 0;
        if ((beforeLo && afterHi) || opposite(d, lo) || opposite(d, hi))
            return false;  // a half turn or more
        if (beforeLo)
            lo = d;
        else if (afterHi)
            hi = d;
    }
    return any;
}

bool CurveCrossings::_atMostOnce(Piece const& a, Piece const& b, Crossing const& c)
{
    // A second meeting beside c lies from c along a chord of each piece: within the piece's cone of
    // tangents, reversed where it comes earlier on that piece (only earlier when c ends the piece,
    // only later when c starts it). No direction common to both forbids it.
    Point lo[2], hi[2];
    if (!_cone(a.p, lo[0], hi[0]) || !_cone(b.p, lo[1], hi[1]))
        return false;
    // Whether r lies in the cone from l to h, a little beyond its edges included.
    auto within = [](Point r, Point l, Point h) {
        const double margin = 1e-9;
        double nr = std::hypot(r.x, r.y);
        return cross(l.x, l.y, r.x, r.y) >= -margin * nr * std::hypot(l.x, l.y) &&
               cross(r.x, r.y, h.x, h.y) >= -margin * nr * std::hypot(h.x, h.y);
    };
    for (int wa = 0; wa < 2; ++wa) {
        if (wa ? !(c.s > a.t0) : !(c.s < a.t1))
            continue;
        for (int wb = 0; wb < 2; ++wb) {
            if (wb ? !(c.u > b.t0) : !(c.u < b.t1))
                continue;
            // The second piece's cone, turned half round where the two ways differ.
            double k = wa == wb ? 1 : -1;
            Point l{k * lo[1].x, k * lo[1].y}, h{k * hi[1].x, k * hi[1].y};
            // Two cones narrower than a half turn share a direction when either holds the other's edge.
            if (within(l, lo[0], hi[0]) || within(lo[0], l, h))
                return false;
        }
    }
    return true;
}

void CurveCrossings::loop(Curve const& c, std::vector<Crossing>& out)
{
    out.clear();
    if (c.line || !finite(c))
        return;
    // With c(t) = A t^3 + B t^2 + C t + D, c(s) = c(u) for s != u is A (s^2 + su + u^2) + B (s + u)
    // + C = 0: two equations in the sum and the product of s and u, linear in the product.
    Point const* p = c.p;
    double ax = p[3].x - 3 * p[2].x + 3 * p[1].x - p[0].x, ay = p[3].y - 3 * p[2].y + 3 * p[1].y - p[0].y;
    double bx = 3 * (p[2].x - 2 * p[1].x + p[0].x), by = 3 * (p[2].y - 2 * p[1].y + p[0].y);
    double cx = 3 * (p[1].x - p[0].x), cy = 3 * (p[1].y - p[0].y);
    double det = cross(ax, ay, bx, by);
    if (!(std::fabs(det) > 0))
        return;
    double sum = -cross(ax, ay, cx, cy) / det;
    double product = sum * sum + (ax * (bx * sum + cx) + ay * (by * sum + cy)) / (ax * ax + ay * ay);
    double disc = sum * sum - 4 * product;
    if (!(disc > 0))
        return;
    double root = std::sqrt(disc);
    double s = (sum - root) / 2, u = (sum + root) / 2;
    if (s < -0.01 || u > 1.01)
        return;
    CurveCrossings search(c, c, out);
    if (!search._refine(s, u) || !(u > s))
        return;
    // A loop no wider than the coordinates can tell is a cusp, not a crossing.
    Point at = eval(p, s), middle = eval(p, (s + u) / 2);
    if (!(distance(middle, at) > search._eps))
        return;
    search._add(s, u);
}

void CurveCrossings::_add(double s, double u)
{
    if (_done)
        return;
    _snap(s, u);
    Point p = eval(_a.p, s);
    for (size_t i = 0; i < _found.size(); ++i) {
        Crossing const& c = _found[i];
        Span const& span = _spans[i];
        if ((std::fabs(c.at.x - p.x) <= _eps && std::fabs(c.at.y - p.y) <= _eps) ||
            (span.known && s >= span.s0 && s <= span.s1))
            return;
    }
    for (size_t i = 0; i < _found.size(); ++i) {
        if (!_spans[i].known && _along(End{_found[i].s, _found[i].u}, End{s, u})) {
            _contact(i);
            return;
        }
    }
    _found.push_back(Crossing{s, u, p});
    _spans.push_back(Span());
    // Two distinct cubics cross at most nine times, a line and a cubic three: more is a stretch
    // they share that no walk told, answered by the outermost crossings found.
    size_t most = _a.line || _b.line ? 3 : 9;
    if (_found.size() > most) {
        auto bySide = [](Crossing const& l, Crossing const& r) { return l.s < r.s; };
        Crossing first = *std::min_element(_found.begin(), _found.end(), bySide);
        Crossing last = *std::max_element(_found.begin(), _found.end(), bySide);
        _found.assign({first, last});
        _spans.assign(2, Span());
        _done = true;
    }
}

double CurveCrossings::_nearest(Curve const& c, Point const& q, double& t) const
{
    // Newton's method on (c(t) - q) . c'(t) = 0 from the foot on each chord of a polyline through
    // the curve that is nearer than its neighbours: a curve with a loop, or bent back, has more than
    // one valley.
    const int n = 16;
    Point poly[n + 1];
    for (int i = 0; i <= n; ++i)
        poly[i] = eval(c.p, (double)i / n);
    double d[n], f[n];
    for (int i = 0; i < n; ++i) {
        double ex = poly[i + 1].x - poly[i].x, ey = poly[i + 1].y - poly[i].y, ee = ex * ex + ey * ey;
        f[i] = ee > 0 ? std::max(0.0, std::min(((q.x - poly[i].x) * ex + (q.y - poly[i].y) * ey) / ee, 1.0)) : 0;
        d[i] = distance(lerp(poly[i], poly[i + 1], f[i]), q);
    }
    double bestD = HUGE_VAL;
    for (int i = 0; i < n; ++i) {
        if ((i > 0 && d[i - 1] < d[i]) || (i < n - 1 && d[i + 1] < d[i]))
            continue;
        // Each step taken only as far as it comes nearer, so that it stays in its valley.
        double at = (i + f[i]) / n;
        Point start = eval(c.p, at);
        double dist = distance(start, q);
        for (int k = 0; k < 30; ++k) {
            Point p = eval(c.p, at), d1 = derivative(c.p, at), d2 = secondDerivative(c.p, at);
            double g = d1.x * (p.x - q.x) + d1.y * (p.y - q.y);
            double h = d1.x * d1.x + d1.y * d1.y + d2.x * (p.x - q.x) + d2.y * (p.y - q.y);
            double step = h > 0 ? -g / h : (g > 0 ? -1.0 : 1.0) / (2 * n);
            double next = at, nextD = dist;
            for (int j = 0; j < 8 && !(nextD < dist); ++j, step /= 2) {
                next = std::max(0.0, std::min(at + step, 1.0));
                Point r = eval(c.p, next);
                nextD = distance(r, q);
            }
            if (!(nextD < dist) || next == at)
                break;
            at = next;
            dist = nextD;
        }
        if (dist < bestD) {
            bestD = dist;
            t = at;
        }
    }
    return bestD;
}

double CurveCrossings::_off(double s, double& u) const { return _nearest(_b, eval(_a.p, s), u); }

bool CurveCrossings::_along(End lo, End hi) const
{
    // Each curve's points between the two lie on the other: a curve passing near where the other
    // crosses itself is near it at both points, but not along it between them.
    for (int k = 1; k < 4; ++k) {
        double t = 0;
        if (!(_off(lo.s + (hi.s - lo.s) * k / 4, t) <= _eps) ||
            !(_nearest(_a, eval(_b.p, lo.u + (hi.u - lo.u) * k / 4), t) <= _eps))
            return false;
    }
    return true;
}

bool CurveCrossings::_overlap()
{
    // The ends of either curve that lie on the other bound the stretch the two share, if any. An
    // end as near the other's box as the coordinates tell may lie on it.
    End ends[4];
    size_t count = 0;
    Box ba(_a.p, _eps), bb(_b.p, _eps);
    ba.grow(_eps);
    bb.grow(_eps);
    // An end on the other's end (a joint) needs no search along it.
    auto on = [this](Curve const& c, Box const& box, Point const& q, double& t) {
        return atEnd(c, q, _eps, t) || (box.holds(q) && _nearest(c, q, t) <= _eps);
    };
    for (int k = 0; k < 2; ++k) {
        double u = 0, s = 0;
        if (on(_b, bb, _a.p[k * 3], u))
            ends[count++] = End{(double)k, u};
        if (on(_a, ba, _b.p[k * 3], s))
            ends[count++] = End{s, (double)k};
    }
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            if (_shared(ends[i], ends[j]))
                return true;
    return false;
}

bool CurveCrossings::_shared(End lo, End hi)
{
    // A stretch may close on itself (a curve drawn out and back): its ends are one point, and it is
    // a stretch when it leaves that point.
    Point pl = eval(_a.p, lo.s), ph = eval(_a.p, hi.s);
    bool closed = distance(pl, ph) <= _eps, leaves = !closed;
    for (int k = 1; k < 4 && !leaves; ++k) {
        Point q = eval(_a.p, lo.s + (hi.s - lo.s) * k / 4);
        leaves = distance(q, pl) > _eps;
    }
    if (!leaves || !_along(lo, hi))
        return false;
    // The answer is the stretch's ends alone; a closed stretch has none.
    _found.clear();
    _spans.clear();
    _done = true;
    if (!closed) {
        _found.push_back(Crossing{lo.s, lo.u, pl});
        _found.push_back(Crossing{hi.s, hi.u, ph});
        for (Crossing& c : _found) {
            _snap(c.s, c.u);
            c.at = eval(_a.p, c.s);
        }
        _spans.resize(2);
    }
    return true;
}

CurveCrossings::End CurveCrossings::_walk(double s, double way) const
{
    // Out from s over steps of the curve's parameter while a lies on b, then halving the step that
    // leaves it.
    double in = s, u = 0;
    for (int k = 0; k <= kWalkSteps; ++k) {
        double next = way > 0 ? std::floor(in * kWalkSteps + 1) / kWalkSteps : std::ceil(in * kWalkSteps - 1) / kWalkSteps;
        next = std::max(0.0, std::min(next, 1.0));
        if (next == in)
            break;
        if (!(_off(next, u) <= _eps)) {
            double out = next;
            for (int i = 0; i < 40 && in != out; ++i) {
                double m = (in + out) / 2;
                if (m == in || m == out)
                    break;
                (_off(m, u) <= _eps ? in : out) = m;
            }
            break;
        }
        in = next;
    }
    _off(in, u);
    return End{in, u};
}

void CurveCrossings::_contact(size_t i)
{
    // Two crossings between which the curves lie on each other are one contact: the stretch where
    // they do, walked out from the first. Its ends at ends of the curves make it a stretch the
    // two share, answered by its ends; otherwise the curves touch along it, at its nearest point.
    End lo = _walk(_found[i].s, -1), hi = _walk(_found[i].s, 1);
    auto end = [this](End e) {
        double t = 0;
        return e.s <= 0 || e.s >= 1 || atEnd(_b, eval(_b.p, e.u), _eps, t);
    };
    if (end(lo) && end(hi) && _shared(lo, hi))
        return;
    double bestS = _found[i].s, bestU = 0, u = 0;
    double best = _off(bestS, bestU);
    auto nearer = [&](double s) {
        double d = _off(s, u);
        if (d < best) {
            best = d;
            bestS = s;
            bestU = u;
        }
        return d;
    };
    const int n = 16;
    for (int k = 0; k <= n; ++k)
        nearer(lo.s + (hi.s - lo.s) * k / n);
    // Brent's method about the nearest sample.
    double l = std::max(lo.s, bestS - (hi.s - lo.s) / n), r = std::min(hi.s, bestS + (hi.s - lo.s) / n);
    if (l < r) {
        boost::uintmax_t steps = 60;
        boost::math::tools::brent_find_minima(nearer, l, r, std::numeric_limits<double>::digits / 2, steps);
    }
    _snap(bestS, bestU);
    _found[i] = Crossing{bestS, bestU, eval(_a.p, bestS)};
    double ul = std::min(lo.u, hi.u), uh = std::max(lo.u, hi.u);
    _spans[i] = Span{lo.s, hi.s, std::min(ul, bestU), std::max(uh, bestU), true};
}

}  // namespace plugin
}  // namespace nuv
