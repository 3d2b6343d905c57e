#include "framework/Sources/geometry/nuvpluginCurveCrossings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nuv {
namespace plugin {

namespace {

typedef CurveCrossings::Point Point;

// The least side of a segment's own box, so that a straight segment's box meets what it touches.
const double kSegmentBoxSide = 9.999999999999999e-5;
// Halvings of a parameter range beyond any the box sizes need.
const double kDeepest = 1.0 / (1ull << 50);

Point lerp(Point a, Point b, double t) { return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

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
        double s = std::max(0.0, std::min(cross(wx, wy, dbx, dby) / det, 1.0));
        double u = std::max(0.0, std::min(cross(wx, wy, dax, day) / det, 1.0));
        // They cross where both pass, an end included as nearly as the coordinates tell.
        Point pa = eval(a.p, s), pb = eval(b.p, u);
        if (std::hypot(pa.x - pb.x, pa.y - pb.y) <= search._eps)
            search._add(s, u);
        return;
    }
    if (search._overlap())
        return;
    search._search(Piece{{a.p[0], a.p[1], a.p[2], a.p[3]}, 0, 1}, Piece{{b.p[0], b.p[1], b.p[2], b.p[3]}, 0, 1});
}

void CurveCrossings::_search(Piece const& a, Piece const& b)
{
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
    for (Crossing const& c : _found) {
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
        Point q = eval(c.p, t);
        if (std::hypot(q.x - c.p[0].x, q.y - c.p[0].y) <= _eps)
            t = 0;
        else if (std::hypot(q.x - c.p[3].x, q.y - c.p[3].y) <= _eps)
            t = 1;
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
    if (!(std::hypot(middle.x - at.x, middle.y - at.y) > search._eps))
        return;
    search._add(s, u);
}

void CurveCrossings::_add(double s, double u)
{
    _snap(s, u);
    Point p = eval(_a.p, s);
    for (Crossing const& c : _found)
        if (std::fabs(c.at.x - p.x) <= _eps && std::fabs(c.at.y - p.y) <= _eps)
            return;
    _found.push_back(Crossing{s, u, p});
}

double CurveCrossings::_nearest(Curve const& c, Point const& q, double& t) const
{
    // The nearest of a few samples, then Newton's method on (c(t) - q) . c'(t) = 0.
    double bestD = HUGE_VAL;
    for (int i = 0; i <= 16; ++i) {
        Point p = eval(c.p, i / 16.0);
        double d = std::hypot(p.x - q.x, p.y - q.y);
        if (d < bestD) {
            bestD = d;
            t = i / 16.0;
        }
    }
    for (int i = 0; i < 20; ++i) {
        Point p = eval(c.p, t), d1 = derivative(c.p, t), d2 = secondDerivative(c.p, t);
        double g = d1.x * (p.x - q.x) + d1.y * (p.y - q.y);
        double h = d1.x * d1.x + d1.y * d1.y + d2.x * (p.x - q.x) + d2.y * (p.y - q.y);
        if (!(std::fabs(h) > 0))
            break;
        double next = std::max(0.0, std::min(t - g / h, 1.0));
        if (next == t)
            break;
        t = next;
    }
    Point p = eval(c.p, t);
    return std::hypot(p.x - q.x, p.y - q.y);
}

bool CurveCrossings::_overlap()
{
    // The ends of either curve that lie on the other bound the stretch the two share, if any.
    struct End {
        double s, u;
    } on[4];
    size_t count = 0;
    Box ba(_a.p, _eps), bb(_b.p, _eps);
    for (int k = 0; k < 2; ++k) {
        Point e = _a.p[k * 3];
        double u = 0;
        if (bb.holds(e) && _nearest(_b, e, u) <= _eps)
            on[count++] = End{(double)k, u};
        Point f = _b.p[k * 3];
        double s = 0;
        if (ba.holds(f) && _nearest(_a, f, s) <= _eps)
            on[count++] = End{s, (double)k};
    }
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            End lo = on[i], hi = on[j];
            Point pl = eval(_a.p, lo.s), ph = eval(_a.p, hi.s);
            // A stretch may close on itself (a curve drawn out and back): its ends are one point,
            // and it is a stretch when it leaves that point.
            bool closed = std::hypot(pl.x - ph.x, pl.y - ph.y) <= _eps, leaves = !closed;
            Point q[3];
            for (int k = 0; k < 3; ++k) {
                q[k] = eval(_a.p, lo.s + (hi.s - lo.s) * (k + 1) / 4);
                leaves = leaves || std::hypot(q[k].x - pl.x, q[k].y - pl.y) > _eps;
            }
            bool shared = leaves;
            for (int k = 0; k < 3 && shared; ++k) {
                double u = 0;
                shared = _nearest(_b, q[k], u) <= _eps;
            }
            if (!shared)
                continue;
            // A closed stretch has no ends to answer.
            if (closed)
                return true;
            _add(lo.s, lo.u);
            _add(hi.s, hi.u);
            return true;
        }
    }
    return false;
}

}  // namespace plugin
}  // namespace nuv
