// Geometry values: point and rectangle arithmetic through the public (mirrored) values against the
// plain nuv::geo values, and the public Bezier curve's length and parameter-at-length on curves of
// length 10, 1,000 and 100,000 against calling the host's Bezier suite directly.
#include <benchmark/benchmark.h>

#include <cmath>

#include "framework/core/geometry/Bezier.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/geometry/Rect.h"
#include "framework/geo/Point.h"
#include "framework/geo/Rect.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/Host.h"

namespace {

const double kPi = 3.141592653589793;
// The framework measures curves to this flatness.
const float kFlatness = 0.01f;

// a + b, then - c, + d and an offset: the operators a caller strings together.
template <typename P>
void pointArithmetic(benchmark::State& state)
{
    P a(1.5, 2.5), b(3.25, -4.75), c(0.5, 0.25), d(-1, 8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        P r = a + b;
        r -= c;
        r += d;
        P o = r.offset(1, 2);
        benchmark::DoNotOptimize(o.x);
    }
}

// The sum of two rectangles, moved, less one of them, then a containment test and its centre.
template <typename R, typename P>
void rectArithmetic(benchmark::State& state)
{
    R r(10, 20, 300, 200), s(1, 2, 3, 4);
    P p(50, 60);
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        R u = r + s;
        u.offset(1, 1);
        u -= s;
        bool inside = u.containsPoint(p);
        P m = u.midCenter();
        benchmark::DoNotOptimize(inside);
        benchmark::DoNotOptimize(m.x);
    }
}

void BM_PointPublic(benchmark::State& state) { pointArithmetic<nuv::core::Point>(state); }
void BM_PointPlain(benchmark::State& state) { pointArithmetic<nuv::geo::Point>(state); }
void BM_RectPublic(benchmark::State& state) { rectArithmetic<nuv::core::Rect, nuv::core::Point>(state); }
void BM_RectPlain(benchmark::State& state) { rectArithmetic<nuv::geo::Rect, nuv::geo::Point>(state); }

BENCHMARK(BM_PointPublic);
BENCHMARK(BM_PointPlain);
BENCHMARK(BM_RectPublic);
BENCHMARK(BM_RectPlain);

// A host whose Bezier suite the framework holds for the run.
class BezierHost {
public:
    BezierHost()
    {
        sSPBasic = _host.basicSuite();
        suite = nuv::plugin::acquireSuite<AIRealBezierSuite>();
    }
    ~BezierHost()
    {
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
    }
    AIRealBezierSuite* suite = nullptr;

private:
    host::Host _host;
};

// A quarter circle whose arc is the given length (the usual four-point approximation).
nuv::core::Bezier quarterCircle(double length)
{
    double r = 2 * length / kPi;
    double k = r * 0.5522847498;
    using nuv::core::ArtboardPoint;
    return nuv::core::Bezier(ArtboardPoint(r, 0), ArtboardPoint(r, -k), ArtboardPoint(k, -r), ArtboardPoint(0, -r));
}

// The same curve as the host's record: y up, single precision.
AIRealBezier quarterCircleRecord(double length)
{
    float r = (float)(2 * length / kPi);
    float k = (float)(r * 0.5522847498);
    AIRealBezier b;
    b.p0 = {r, 0};
    b.p1 = {r, k};
    b.p2 = {k, r};
    b.p3 = {0, r};
    return b;
}

void BM_BezierLengthPublic(benchmark::State& state)
{
    BezierHost host;
    nuv::core::Bezier curve = quarterCircle((double)state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(curve.length());
}

void BM_BezierLengthSuite(benchmark::State& state)
{
    BezierHost host;
    if (!host.suite) {
        state.SkipWithError("no Bezier suite");
        return;
    }
    AIRealBezier curve = quarterCircleRecord((double)state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(host.suite->Length(&curve, kFlatness));
}

// The parameter a third of the way along; the public curve measures the whole length first.
void BM_BezierTAtLengthPublic(benchmark::State& state)
{
    BezierHost host;
    nuv::core::Bezier curve = quarterCircle((double)state.range(0));
    double third = (double)state.range(0) / 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(curve.tAtLength(third));
}

void BM_BezierTAtLengthSuite(benchmark::State& state)
{
    BezierHost host;
    if (!host.suite) {
        state.SkipWithError("no Bezier suite");
        return;
    }
    AIRealBezier curve = quarterCircleRecord((double)state.range(0));
    AIReal total = host.suite->Length(&curve, kFlatness);
    AIReal third = (AIReal)(state.range(0) / 3.0);
    for (auto _ : state) {
        AIReal t = 0;
        host.suite->TAtLength(&curve, third, total, kFlatness, &t);
        benchmark::DoNotOptimize(t);
    }
}

BENCHMARK(BM_BezierLengthPublic)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_BezierLengthSuite)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_BezierTAtLengthPublic)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_BezierTAtLengthSuite)->Arg(10)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
