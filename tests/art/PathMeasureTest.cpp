// Path length and area against references worked out apart from the host's own measure: closed
// forms where the curve has one, and fine numerical integration (Simpson's rule over thousands of
// panels) for circles and random cubic paths.
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/core/art/PathArt.h"
#include "platform/host/model/ArtTree.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

const double kKappa = 0.5522847498307936;  // handle length of a quarter circle of radius 1

AIPathSegment corner(float h, float v) { return AIPathSegment{{h, v}, {h, v}, {h, v}, true}; }

// A circle of radius r around the origin as four cubics, counter-clockwise with y up.
std::vector<AIPathSegment> circle(float r)
{
    float k = (float)(kKappa * r);
    return {{{r, 0}, {r, -k}, {r, k}, false},
            {{0, r}, {k, r}, {-k, r}, false},
            {{-r, 0}, {-r, k}, {-r, -k}, false},
            {{0, -r}, {-k, -r}, {k, -r}, false}};
}

// Composite Simpson's rule over n panels.
double simpson(std::function<double(double)> const& f, int n)
{
    double h = 1.0 / n, sum = f(0) + f(1);
    for (int i = 1; i < n; ++i)
        sum += f(i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

struct Measure {
    double length, area;
};

// Speed and x dy - y dx along each segment, integrated numerically; an open path's area is closed
// by the straight line from its last anchor to its first.
Measure numeric(std::vector<AIPathSegment> const& s, bool closed)
{
    Measure m{0, 0};
    size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        AIPathSegment const& a = s[i];
        AIPathSegment const& b = s[(i + 1) % n];
        double x[4] = {a.p.h, a.out.h, b.in.h, b.p.h}, y[4] = {a.p.v, a.out.v, b.in.v, b.p.v};
        bool last = i + 1 == n;
        if (last && !closed) {
            m.area += (x[0] * y[3] - x[3] * y[0]) / 2;
            break;
        }
        auto at = [&](double const* c, double t) {
            double u = 1 - t;
            return u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3];
        };
        auto slope = [&](double const* c, double t) {
            double u = 1 - t;
            return 3 * (u * u * (c[1] - c[0]) + 2 * u * t * (c[2] - c[1]) + t * t * (c[3] - c[2]));
        };
        m.length += simpson([&](double t) { return std::hypot(slope(x, t), slope(y, t)); }, 20000);
        m.area += simpson([&](double t) { return at(x, t) * slope(y, t) - at(y, t) * slope(x, t); }, 2000) / 2;
    }
    return m;
}

struct Case {
    std::string name;
    std::vector<AIPathSegment> segs;
    bool closed;
    Measure exact;
};

// y = x^2 / 3 from x = -3 to 3 as a cubic (a raised quadratic), scaled by s: its length is
// 3s (sqrt 5 + asinh(2) / 2); closed by the chord at y = 3s it holds 12 s^2.
Case parabola(float s)
{
    return Case{"parabola x" + std::to_string((int)s),
                {AIPathSegment{{-3 * s, 3 * s}, {-3 * s, 3 * s}, {-s, -s}, false},
                 AIPathSegment{{3 * s, 3 * s}, {s, -s}, {3 * s, 3 * s}, false}},
                false,
                {3 * s * (std::sqrt(5.0) + std::asinh(2.0) / 2), 12.0 * s * s}};
}

// A quarter of the four-cubic circle sweeps (10 + 12k - 3k^2) / 20 r^2 about its centre, with k the
// handle length over the radius as the float handles hold it; the length is integrated.
Case circlePath(float r)
{
    std::vector<AIPathSegment> segs = circle(r);
    double k = (double)segs[0].out.v / r;
    return Case{"circle r" + std::to_string((int)r), segs, true,
                {numeric(segs, true).length, (10 + 12 * k - 3 * k * k) / 5 * r * r}};
}

std::vector<Case> table()
{
    std::vector<Case> cases = {
        {"square", {corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)}, true, {40, 100}},
        {"square, clockwise", {corner(0, 0), corner(0, 10), corner(10, 10), corner(10, 0)}, true, {40, -100}},
        {"open square", {corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)}, false, {30, 100}},
        {"one point", {corner(3, 4)}, true, {0, 0}},
        parabola(1),
        parabola(3000),
        circlePath(1),
        circlePath(100),
        circlePath(1000),
        circlePath(100000),
    };
    // Random closed cubic paths: the references are integrated.
    std::mt19937 gen(42);
    std::uniform_real_distribution<float> coord(-500, 500);
    for (int p = 0; p < 6; ++p) {
        std::vector<AIPathSegment> segs;
        for (int i = 0; i < 3 + p; ++i)
            segs.push_back(AIPathSegment{{coord(gen), coord(gen)}, {coord(gen), coord(gen)},
                                         {coord(gen), coord(gen)}, false});
        Measure m = numeric(segs, true);
        cases.push_back(Case{"random " + std::to_string(p), segs, true, m});
    }
    return cases;
}

typedef ArtFixture PathMeasure;

TEST_F(PathMeasure, LengthWithinTheFlatnessAndAreaExact)
{
    for (Case const& c : table()) {
        host::ArtNode n;
        n.segments = c.segs;
        n.closed = c.closed;
        EXPECT_NEAR(c.exact.area, host::ArtTree::pathArea(n), 1e-9 * std::max(1.0, std::fabs(c.exact.area)))
            << c.name;
        for (double flatness : {0.01, 1e-4})
            EXPECT_NEAR(c.exact.length, host::ArtTree::pathLength(n, flatness), flatness) << c.name << " " << flatness;

        // Through the path suite the answers are single precision: within one unit in the last place.
        AIArtHandle h = add(kArtTypePath, layerGroup());
        doc().art(h)->segments = c.segs;
        doc().art(h)->closed = c.closed;
        Art art(h);
        EXPECT_NEAR(c.exact.length, art.path()->length(), 0.01 + 1.2e-7 * c.exact.length) << c.name;
        EXPECT_NEAR(c.exact.area, art.path()->area(), 1.2e-7 * std::fabs(c.exact.area)) << c.name;
    }
}

}  // namespace
