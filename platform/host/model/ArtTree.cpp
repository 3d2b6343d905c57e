#include "platform/host/model/ArtTree.h"

#include "platform/host/HostState.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <boost/math/quadrature/gauss_kronrod.hpp>

namespace host {

namespace {

bool gReuse = false;
HostState<std::vector<std::uintptr_t>> gFreed;

AIRealPoint apply(const AIRealMatrix* m, AIRealPoint p)
{
    if (!m)
        return p;
    return AIRealPoint{m->a * p.h + m->c * p.v + m->tx, m->b * p.h + m->d * p.v + m->ty};
}

AIRealPoint bezierAt(AIRealPoint p0, AIRealPoint p1, AIRealPoint p2, AIRealPoint p3, double t)
{
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return AIRealPoint{(float)(a * p0.h + b * p1.h + c * p2.h + d * p3.h),
                       (float)(a * p0.v + b * p1.v + c * p2.v + d * p3.v)};
}

// The parameters in (0, 1) where one coordinate of a cubic turns: its derivative's roots.
void turningPoints(double p0, double p1, double p2, double p3, std::vector<double>& ts)
{
    double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    auto keep = [&ts](double t) {
        if (t > 0 && t < 1)
            ts.push_back(t);
    };
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12)
            keep(-c / b);
        return;
    }
    double disc = b * b - 4 * a * c;
    if (disc < 0)
        return;
    double root = std::sqrt(disc);
    keep((-b + root) / (2 * a));
    keep((-b - root) / (2 * a));
}

// One segment's cubic in double precision, from seg point a to seg point b.
struct Cubic {
    double x[4], y[4];
    Cubic(AIPathSegment const& a, AIPathSegment const& b)
        : x{a.p.h, a.out.h, b.in.h, b.p.h}, y{a.p.v, a.out.v, b.in.v, b.p.v}
    {
    }
    bool straight() const { return x[1] == x[0] && y[1] == y[0] && x[2] == x[3] && y[2] == y[3]; }
    bool finite() const
    {
        for (int i = 0; i < 4; ++i)
            if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
                return false;
        return true;
    }
    double chord() const { return std::hypot(x[3] - x[0], y[3] - y[0]); }
    double polygon() const
    {
        return std::hypot(x[1] - x[0], y[1] - y[0]) + std::hypot(x[2] - x[1], y[2] - y[1]) +
               std::hypot(x[3] - x[2], y[3] - y[2]);
    }
};

double cross(double ax, double ay, double bx, double by) { return ax * by - bx * ay; }

// Twice the signed area that the segment sweeps about the origin: the integral of x dy - y dx
// along a cubic is a fixed combination of its control points' cross products.
double sweptTwice(Cubic const& c)
{
    auto k = [&c](int i, int j) { return cross(c.x[i], c.y[i], c.x[j], c.y[j]); };
    return (6 * k(0, 1) + 3 * k(0, 2) + k(0, 3) + 3 * k(1, 2) + 3 * k(1, 3) + 6 * k(2, 3)) / 10;
}

// The arc length of a cubic: the integral of its speed, adaptive Gauss-Kronrod until the error
// estimate is below the relative tolerance.
double arcLength(Cubic const& c, double relative)
{
    // Derivative coefficients: B'(t) = d0 + d1 t + d2 t^2.
    double d0x = 3 * (c.x[1] - c.x[0]), d0y = 3 * (c.y[1] - c.y[0]);
    double d1x = 6 * (c.x[0] - 2 * c.x[1] + c.x[2]), d1y = 6 * (c.y[0] - 2 * c.y[1] + c.y[2]);
    double d2x = 3 * (-c.x[0] + 3 * c.x[1] - 3 * c.x[2] + c.x[3]);
    double d2y = 3 * (-c.y[0] + 3 * c.y[1] - 3 * c.y[2] + c.y[3]);
    auto speed = [&](double t) {
        double dx = d0x + t * (d1x + t * d2x), dy = d0y + t * (d1y + t * d2y);
        return std::sqrt(dx * dx + dy * dy);
    };
    return boost::math::quadrature::gauss_kronrod<double, 15>::integrate(speed, 0.0, 1.0, 20, relative);
}

}  // namespace

void ArtTree::reuseFreedHandles(bool on)
{
    gReuse = on;
    if (!on)
        gFreed->clear();
}

std::uintptr_t ArtTree::newHandleValue()
{
    // Process-wide, so that no handle of any document is handed out twice unless reuse is on.
    static std::uintptr_t next = 1;
    return (next++) * 16;
}

ArtTree::~ArtTree() {}

AIArtHandle ArtTree::create(AIArtType type)
{
    std::uintptr_t k = 0;
    if (gReuse && !gFreed->empty()) {
        k = gFreed->back();
        gFreed->pop_back();
    } else {
        k = newHandleValue();
    }
    ArtNode& n = _nodes[k];
    n = ArtNode();
    n.type = type;
    return reinterpret_cast<AIArtHandle>(k);
}

ArtNode* ArtTree::node(AIArtHandle art)
{
    auto it = _nodes.find(key(art));
    return it == _nodes.end() ? nullptr : &it->second;
}

std::vector<AIArtHandle> ArtTree::handles() const
{
    std::vector<std::uintptr_t> keys;
    for (auto const& n : _nodes)
        keys.push_back(n.first);
    std::sort(keys.begin(), keys.end());
    std::vector<AIArtHandle> out;
    for (std::uintptr_t k : keys)
        out.push_back(reinterpret_cast<AIArtHandle>(k));
    return out;
}

bool ArtTree::isContainer(AIArtHandle art)
{
    ArtNode* n = node(art);
    return n && (n->type == kArtTypeGroup || n->type == kArtTypeCompoundPath);
}

void ArtTree::attach(AIArtHandle art, AIArtHandle parent, size_t index)
{
    ArtNode* n = node(art);
    ArtNode* p = node(parent);
    if (!n || !p)
        return;
    detach(art);
    auto& c = p->children;
    index = std::min(index, c.size());
    // From the nearer end, so that on top and at the bottom take a step.
    auto at = index <= c.size() / 2 ? std::next(c.begin(), (long)index) : std::prev(c.end(), (long)(c.size() - index));
    insert(art, parent, at);
}

void ArtTree::insert(AIArtHandle art, AIArtHandle parent, std::list<AIArtHandle>::iterator at)
{
    ArtNode* n = node(art);
    std::list<AIArtHandle>& c = node(parent)->children;
    n->self = c.insert(at, art);
    n->siblings = &c;
    n->parent = parent;
}

void ArtTree::detach(AIArtHandle art)
{
    ArtNode* n = node(art);
    if (!n)
        return;
    // Out of the list it sits in, whatever its parent field says: an entry left behind would
    // list the next art given its value twice.
    if (n->siblings)
        n->siblings->erase(n->self);
    n->siblings = nullptr;
    n->self = {};
    n->parent = nullptr;
}

bool ArtTree::place(AIArtHandle art, AIPaintOrder order, AIArtHandle prep)
{
    ArtNode* r = node(prep);
    if (!r || art == prep)
        return false;
    bool beside = order == kPaintOrderAbove || order == kPaintOrderBelow;
    bool inside = order == kPaintOrderInsideOnTop || order == kPaintOrderInsideOnBottom;
    AIArtHandle into = beside ? r->parent : inside && isContainer(prep) ? prep : nullptr;
    // Art inside what it holds would hold itself: no walk beneath it would end.
    if (!into || holds(art, into))
        return false;
    detach(art);
    auto& c = node(into)->children;
    auto at = order == kPaintOrderAbove ? r->self
              : order == kPaintOrderBelow ? std::next(r->self)
              : order == kPaintOrderInsideOnTop ? c.begin()
                                                : c.end();
    insert(art, into, at);
    return true;
}

bool ArtTree::holds(AIArtHandle art, AIArtHandle other)
{
    // Up from other first: art in a layer and in no symbol's definition is held by the chain of
    // its parents alone, and that costs the depth, not all that art holds (an instance holds its
    // whole definition).
    // A chain longer than the tree has nodes goes round: the walk down below decides.
    AIArtHandle a = other;
    for (size_t steps = 0; steps <= _nodes.size(); ++steps) {
        if (a == art)
            return true;
        ArtNode* n = node(a);
        if (!n || n->definition)
            break;
        if (!n->parent) {
            if (n->layer)
                return false;
            break;
        }
        a = n->parent;
    }
    return holdsAny(art, [other](AIArtHandle a, ArtNode const&) { return a == other; });
}

bool ArtTree::holdsInstanceOf(AIArtHandle art, AIPatternHandle symbol)
{
    return holdsAny(art, [symbol](AIArtHandle, ArtNode const& n) { return n.type == kArtTypeSymbol && n.symbol == symbol; });
}

bool ArtTree::holdsAny(AIArtHandle art, std::function<bool(AIArtHandle, ArtNode const&)> const& found)
{
    std::vector<AIArtHandle> todo{art};
    std::set<AIArtHandle> seen;
    while (!todo.empty()) {
        AIArtHandle a = todo.back();
        todo.pop_back();
        ArtNode* n = node(a);
        if (!n || !seen.insert(a).second)
            continue;
        if (found(a, *n))
            return true;
        std::vector<AIArtHandle> more = below(*n);
        if (_keptFor)
            _keptFor(*n, more);
        todo.insert(todo.end(), more.begin(), more.end());
    }
    return false;
}

void ArtTree::dispose(AIArtHandle art)
{
    std::vector<AIArtHandle> gone = freedWith(art);
    for (AIArtHandle a : gone)
        detach(a);
    // Art itself freed last, so that it is the value handed out next.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        _nodes.erase(key(*it));
        if (gReuse)
            gFreed->push_back(key(*it));
    }
}

AIArtHandle ArtTree::duplicate(AIArtHandle art, Copies* made)
{
    Seen seen;
    return duplicate(art, seen, made);
}

AIArtHandle ArtTree::duplicate(AIArtHandle art, Seen& seen, Copies* made)
{
    ArtNode* n = node(art);
    if (!n || !seen.insert(art).second)
        return nullptr;
    ArtNode copy = *n;
    AIArtHandle h = create(copy.type);
    ArtNode& d = *node(h);
    d = copy;
    d.parent = nullptr;
    d.self = {};
    d.siblings = nullptr;
    d.children.clear();
    d.layer = nullptr;
    d.uid = nullptr;
    d.mask = nullptr;
    d.held = false;
    d.definition = false;
    if (made)
        made->emplace_back(art, h);
    d.editArt = duplicate(copy.editArt, seen, made);
    d.resultArt = duplicate(copy.resultArt, seen, made);
    for (AIArtHandle kept : {d.editArt, d.resultArt})
        if (kept)
            node(kept)->held = true;
    for (AIArtHandle c : copy.children)
        if (AIArtHandle k = duplicate(c, seen, made))
            insert(k, h, node(h)->children.end());
    return h;
}

int ArtTree::indexOf(AIArtHandle art)
{
    ArtNode* n = node(art);
    ArtNode* p = n ? node(n->parent) : nullptr;
    return p ? (int)std::distance(p->children.begin(), n->self) : -1;
}

std::vector<AIArtHandle> ArtTree::descendants(AIArtHandle art)
{
    std::vector<AIArtHandle> out;
    Seen seen;
    descendants(art, out, seen);
    return out;
}

void ArtTree::descendants(AIArtHandle art, std::vector<AIArtHandle>& out, Seen& seen)
{
    ArtNode* n = node(art);
    if (!n)
        return;
    for (AIArtHandle c : n->children) {
        if (!seen.insert(c).second)
            continue;
        out.push_back(c);
        descendants(c, out, seen);
    }
}

std::vector<AIArtHandle> ArtTree::freedWith(AIArtHandle art)
{
    std::vector<AIArtHandle> out;
    std::vector<AIArtHandle> todo{art};
    Seen seen;
    while (!todo.empty()) {
        AIArtHandle a = todo.back();
        todo.pop_back();
        ArtNode* n = node(a);
        if (!n || !seen.insert(a).second)
            continue;
        out.push_back(a);
        std::vector<AIArtHandle> more = below(*n);
        todo.insert(todo.end(), more.begin(), more.end());
    }
    return out;
}

std::vector<AIArtHandle> ArtTree::below(ArtNode const& n)
{
    std::vector<AIArtHandle> out(n.children.begin(), n.children.end());
    if (n.editArt)
        out.push_back(n.editArt);
    if (n.resultArt)
        out.push_back(n.resultArt);
    return out;
}

void ArtTree::grow(AIRealRect& r, bool& any, AIRealPoint p, const AIRealMatrix* m)
{
    p = apply(m, p);
    // A point that is not finite has no place to take.
    if (!std::isfinite(p.h) || !std::isfinite(p.v))
        return;
    if (!any) {
        r = AIRealRect{p.h, p.v, p.h, p.v};
        any = true;
        return;
    }
    r.left = std::min(r.left, p.h);
    r.right = std::max(r.right, p.h);
    r.top = std::max(r.top, p.v);
    r.bottom = std::min(r.bottom, p.v);
}

// Bounds options: 0x1 control bounds (handles count), 0x2 without stroke, 0x10 without hidden
// art, 0x20 without unpainted art, 0x40 without guides. 0x4 (without effects) changes nothing,
// the stand-in has no effects; 0x8 (stroke as the user's preference says) includes the stroke,
// the stand-in's preference being preview bounds.
void ArtTree::boundsInto(AIArtHandle art, const AIRealMatrix* m, ASInt32 options, AIRealRect& r, bool& any,
                         Seen& seen, bool top)
{
    ArtNode* n = node(art);
    if (!n)
        return;
    bool holdsArt = n->type == kArtTypeGroup || n->type == kArtTypeCompoundPath ||
                    (n->type == kArtTypePluginGroup && n->resultArt);
    if (holdsArt && !seen.insert(art).second)
        return;
    if ((options & 0x10) && (n->attributes & kArtAttrHidden))
        return;
    if (n->type == kArtTypeGroup || n->type == kArtTypeCompoundPath) {
        bool clipping = false;
        if (n->clipped)
            for (AIArtHandle c : n->children)
                if (ArtNode* cn = node(c))
                    clipping = clipping || (cn->attributes & kArtAttrClipMask);
        for (AIArtHandle c : n->children) {
            ArtNode* cn = node(c);
            if (cn && (!clipping || (cn->attributes & kArtAttrClipMask)))
                boundsInto(c, m, options, r, any, seen);
        }
        return;
    }
    if (n->type == kArtTypePluginGroup && n->resultArt) {
        boundsInto(n->resultArt, m, options, r, any, seen);
        return;
    }
    if ((options & 0x40) && n->guide && !top)
        return;
    if ((options & 0x20) && !n->filled && !n->stroked)
        return;
    AIRealRect own = {0, 0, 0, 0};
    bool has = false;
    if (!n->segments.empty()) {
        // The outline's own extent: anchors and the turning points of every curve (the closing
        // one too); control bounds add the handles.
        size_t count = n->segments.size();
        for (size_t i = 0; i < count; ++i) {
            AIPathSegment const& s = n->segments[i];
            grow(own, has, s.p, m);
            if (options & 0x1) {
                grow(own, has, s.in, m);
                grow(own, has, s.out, m);
            }
            if (i + 1 == count && !n->closed)
                break;
            AIPathSegment const& e = n->segments[(i + 1) % count];
            AIRealPoint q[4] = {apply(m, s.p), apply(m, s.out), apply(m, e.in), apply(m, e.p)};
            std::vector<double> ts;
            turningPoints(q[0].h, q[1].h, q[2].h, q[3].h, ts);
            turningPoints(q[0].v, q[1].v, q[2].v, q[3].v, ts);
            for (double t : ts)
                grow(own, has, bezierAt(q[0], q[1], q[2], q[3], t), nullptr);
        }
    } else if (n->type == kArtTypeTextFrame && n->bounds.left == n->bounds.right &&
               n->bounds.top == n->bounds.bottom) {
        grow(own, has, n->anchor, m);
    } else {
        AIRealRect b = n->bounds;
        grow(own, has, AIRealPoint{b.left, b.top}, m);
        grow(own, has, AIRealPoint{b.right, b.top}, m);
        grow(own, has, AIRealPoint{b.left, b.bottom}, m);
        grow(own, has, AIRealPoint{b.right, b.bottom}, m);
    }
    if (!has)
        return;
    if (n->stroked && !(options & 0x2)) {
        float h = n->strokeWeight / 2;
        own.left -= h;
        own.right += h;
        own.top += h;
        own.bottom -= h;
    }
    grow(r, any, AIRealPoint{own.left, own.top}, nullptr);
    grow(r, any, AIRealPoint{own.right, own.bottom}, nullptr);
}

AIRealRect ArtTree::bounds(AIArtHandle art, const AIRealMatrix* matrix, ASInt32 options, bool& any)
{
    AIRealRect r = {0, 0, 0, 0};
    any = false;
    Seen seen;
    boundsInto(art, matrix, options, r, any, seen, true);
    return r;
}

void ArtTree::transform(AIArtHandle art, const AIRealMatrix& m, float lineScale, ASInt32 flags)
{
    Seen seen;
    transform(art, m, lineScale, flags, seen);
}

void ArtTree::transform(AIArtHandle art, const AIRealMatrix& m, float lineScale, ASInt32 flags, Seen& seen)
{
    ArtNode* n = node(art);
    if (!n)
        return;
    bool deep = (flags & 0x40) && (!n->children.empty() || n->editArt || n->resultArt);
    if (deep && !seen.insert(art).second)
        return;
    n->transformFlags = flags;
    if (flags & 0x1) {
        for (AIPathSegment& s : n->segments) {
            s.p = apply(&m, s.p);
            s.in = apply(&m, s.in);
            s.out = apply(&m, s.out);
        }
        AIRealRect b = n->bounds;
        if (b.left != b.right || b.top != b.bottom || n->type == kArtTypeSymbol || n->type == kArtTypePlaced ||
            n->type == kArtTypeRaster) {
            AIRealRect out = {0, 0, 0, 0};
            bool any = false;
            grow(out, any, AIRealPoint{b.left, b.top}, &m);
            grow(out, any, AIRealPoint{b.right, b.top}, &m);
            grow(out, any, AIRealPoint{b.left, b.bottom}, &m);
            grow(out, any, AIRealPoint{b.right, b.bottom}, &m);
            n->bounds = out;
        }
        n->anchor = apply(&m, n->anchor);
    }
    if (flags & 0x10)
        n->strokeWeight *= lineScale;
    if (flags & 0x40)
        for (AIArtHandle c : below(*n))
            transform(c, m, lineScale, flags, seen);
}

double ArtTree::pathArea(ArtNode const& n)
{
    size_t count = n.segments.size();
    double twice = 0;
    for (size_t i = 0; i < count; ++i) {
        AIPathSegment const& a = n.segments[i];
        AIPathSegment const& b = n.segments[(i + 1) % count];
        // A segment that is not finite adds nothing.
        if (i + 1 < count || n.closed) {
            Cubic c(a, b);
            if (c.finite())
                twice += sweptTwice(c);
        } else {
            // An open path is filled as if closed by a straight line; its end handles draw nothing.
            double closing = cross(a.p.h, a.p.v, b.p.h, b.p.v);
            if (std::isfinite(closing))
                twice += closing;
        }
    }
    return twice / 2;
}

double ArtTree::pathLength(ArtNode const& n, double flatness)
{
    size_t count = n.segments.size();
    size_t segs = count == 0 ? 0 : n.closed ? count : count - 1;
    // The flatness bounds the whole outline: each curve gets its share, in proportion to its control
    // polygon, which no arc exceeds.
    // A segment that is not finite adds nothing.
    double polygons = 0;
    for (size_t i = 0; i < segs; ++i) {
        Cubic c(n.segments[i], n.segments[(i + 1) % count]);
        if (c.finite() && !c.straight())
            polygons += c.polygon();
    }
    double f = std::fabs(flatness);
    double relative = polygons > 0 ? std::max((f > 1e-6 ? f : 1e-6) / polygons, 1e-12) : 0;
    double length = 0;
    for (size_t i = 0; i < segs; ++i) {
        Cubic c(n.segments[i], n.segments[(i + 1) % count]);
        if (c.finite())
            length += c.straight() ? c.chord() : arcLength(c, relative);
    }
    return length;
}

}  // namespace host
