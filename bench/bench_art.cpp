// The public art handle in the simulated host.
// - Copy + destroy of a registered Art and of a UID, with 1, 1,000 and 100,000 of their kind
//   registered, of one handle (…Copy) and cycling over all (…CopyEach), against a std::shared_ptr
//   out of as many; Art(handle) for a registered handle, cycling over all (ArtJoin), against
//   std::map::find in a map of as many (MapFind).
// - Counting and walking the children of a group with childCount() and Art::Iterator (a new Art
//   for each child), against one walk by direct host calls (first child, then siblings); Arg:
//   children (10, 1,000, 10,000). Items are children, so time per step = time / items.
// - Disposing a path with an identifier while 1, 1,000 and 100,000 identifiers are registered,
//   against a path without one (…/N/0).
// - Three sequences that link art to art, each of n steps, with a symbol whose definition holds n
//   paths, against the same with a definition of one path (…/n/1): n instances placed, n instances
//   moved into a group, a group holding one instance duplicated n times. Time per sequence.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "bench/support/Registered.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/UID.h"
#include "framework/core/paint/Symbol.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIArtSuite.h"

using nuv::core::Art;
using nuv::core::ArtboardPoint;
using nuv::core::Symbol;
using nuv::core::UID;

namespace {

BenchDocument& env() { return benchDocument(); }

// A group with n paths in it, disposed with it.
struct Children {
    AIArtHandle group = nullptr;
    std::vector<AIArtHandle> paths;

    explicit Children(int n)
    {
        host::HostDocument& d = env().doc();
        group = d.newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
        d.tree.place(group, kPaintOrderInsideOnTop, d.layers.nth(0)->group);
        for (int i = 0; i < n; ++i) {
            paths.push_back(d.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0}));
            d.tree.attach(paths.back(), group, (size_t)i);
        }
    }
    ~Children() { env().doc().tree.dispose(group); }
    Children(Children const&) = delete;
    Children& operator=(Children const&) = delete;
};

// n paths for a population, gone with it.
template <typename Handle>
std::vector<AIArtHandle> paths(bench::Registered<Handle>& p, int n)
{
    std::shared_ptr<Children> group(new Children(n));
    p.atEnd.push_back([group]() mutable { group.reset(); });
    return group->paths;
}

bench::Registered<Art>& arts(benchmark::State& state)
{
    return bench::registered<Art>((int)state.range(0), [](bench::Registered<Art>& p, int n) {
        for (AIArtHandle a : paths(p, n)) {
            p.handles.emplace_back(new Art(a));
            p.keys.push_back(a);
        }
    });
}

// An identifier per path.
bench::Registered<UID>& uids(benchmark::State& state)
{
    return bench::registered<UID>((int)state.range(0), [](bench::Registered<UID>& p, int n) {
        for (AIArtHandle a : paths(p, n))
            p.handles.emplace_back(Art(a).uid());
    });
}

void BM_ArtCopy(benchmark::State& s) { bench::copyOne(s, arts(s)); }
void BM_ArtCopyEach(benchmark::State& s) { bench::copyEach(s, arts(s)); }
void BM_ArtJoin(benchmark::State& s)
{
    bench::joinEach(s, arts(s), [](void* key) {
        Art art(static_cast<AIArtHandle>(key));
        benchmark::DoNotOptimize(&art);
    });
}
void BM_UIDCopy(benchmark::State& s) { bench::copyOne(s, uids(s)); }
void BM_UIDCopyEach(benchmark::State& s) { bench::copyEach(s, uids(s)); }

bool const gRegistered =
    bench::registerBySize({1, 1000, 100000}, bench::withBaselines({{"BM_ArtCopy", BM_ArtCopy},
                                                                   {"BM_ArtCopyEach", BM_ArtCopyEach},
                                                                   {"BM_ArtJoin", BM_ArtJoin},
                                                                   {"BM_UIDCopy", BM_UIDCopy},
                                                                   {"BM_UIDCopyEach", BM_UIDCopyEach}}));

// Disposing a path that has an identifier, with n identifiers in the document (the population's),
// against disposing one without: the host finds the identifier through the art, whatever n. Time
// per path made and disposed.
void BM_DisposeWithUID(benchmark::State& state)
{
    uids(state);
    host::HostDocument& d = env().doc();
    bool identified = state.range(1) != 0;
    for (auto _ : state) {
        AIArtHandle a = d.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
        if (identified)
            d.uids.release(d.uids.uidOfArt(a, true));
        d.disposeArt(a);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DisposeWithUID)->ArgsProduct({{1, 1000, 100000}, {1, 0}});

// Unregistered, for the walks; one at a time.
Children& children(int n)
{
    static std::unique_ptr<Children> kept;
    static int keptSize = -1;
    if (!kept || keptSize != n) {
        kept.reset();
        bench::keptSlot().reset();
        kept.reset(new Children(n));
        keptSize = n;
    }
    return *kept;
}

void BM_ArtChildCount(benchmark::State& state)
{
    Children& p = children((int)state.range(0));
    Art group(p.group);
    for (auto _ : state)
        benchmark::DoNotOptimize(group.childCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArtChildCount)->Arg(10)->Arg(1000)->Arg(10000);

void BM_ArtIteratorWalk(benchmark::State& state)
{
    Children& p = children((int)state.range(0));
    Art group(p.group);
    for (auto _ : state) {
        std::unique_ptr<Art> first(group.firstChild());
        for (Art::Iterator it(*first); !it.atEnd(); ++it) {
            std::unique_ptr<Art> child(it.art());
            benchmark::DoNotOptimize(child->aiArtHandle());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArtIteratorWalk)->Arg(10)->Arg(1000)->Arg(10000);

void BM_HostSiblingWalk(benchmark::State& state)
{
    Children& p = children((int)state.range(0));
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    for (auto _ : state) {
        AIArtHandle a = nullptr;
        s->GetArtFirstChild(p.group, &a);
        while (a) {
            benchmark::DoNotOptimize(a);
            s->GetArtSibling(a, &a);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HostSiblingWalk)->Arg(10)->Arg(1000)->Arg(10000);

// A symbol whose definition holds n paths, and an empty group in the first layer; both gone with it
// (the symbol takes its instances).
struct Defined {
    Symbol symbol;
    std::unique_ptr<Art> group;
    std::vector<AIArtHandle> made;

    explicit Defined(int n)
    {
        host::HostDocument& d = env().doc();
        Art source(nuv::core::GroupArtType, nuv::core::AboveAllPaintOrder, nullptr);
        symbol = Symbol::create(source);
        source.dispose();
        std::unique_ptr<Art> definition(symbol.sourceArt());
        for (int i = 0; i < n; ++i)
            d.tree.attach(d.newArt(kArtTypePath, AIRealRect{0, 1, 1, 0}), definition->aiArtHandle(), (size_t)i);
        group.reset(new Art(nuv::core::GroupArtType, nuv::core::AboveAllPaintOrder, nullptr));
    }
    ~Defined()
    {
        symbol.dispose();
        for (AIArtHandle a : made)
            env().doc().disposeArt(a);
        group->dispose();
    }
    Art* instance(nuv::core::PaintOrder order, Art const* prep) const
    {
        return symbol.newInstance(ArtboardPoint(0, 0), order, prep);
    }
    Defined(Defined const&) = delete;
    Defined& operator=(Defined const&) = delete;
};

// Runs the sequence of state.range(0) steps on a symbol whose definition holds state.range(1)
// paths; ready, untimed, sets it up.
template <typename Ready, typename Step>
void linkSequence(benchmark::State& state, Ready ready, Step step)
{
    int n = (int)state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Defined> s(new Defined((int)state.range(1)));
        ready(*s, n);
        state.ResumeTiming();
        for (int i = 0; i < n; ++i)
            step(*s, i);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_PlaceInstances(benchmark::State& state)
{
    linkSequence(
        state, [](Defined&, int) {},
        [](Defined& s, int) {
            std::unique_ptr<Art> a(s.instance(nuv::core::AboveAllPaintOrder, nullptr));
            benchmark::DoNotOptimize(a.get());
        });
}

void BM_MoveInstancesIntoGroup(benchmark::State& state)
{
    std::vector<std::unique_ptr<Art>> instances;
    linkSequence(
        state,
        [&](Defined& s, int n) {
            instances.clear();
            for (int i = 0; i < n; ++i)
                instances.emplace_back(s.instance(nuv::core::AboveAllPaintOrder, nullptr));
        },
        [&](Defined& s, int i) { instances[(size_t)i]->reorder(nuv::core::InsideOnTopPaintOrder, s.group.get()); });
    instances.clear();
}

void BM_DuplicateGroupOfInstance(benchmark::State& state)
{
    linkSequence(
        state, [](Defined& s, int) { delete s.instance(nuv::core::InsideOnTopPaintOrder, s.group.get()); },
        [](Defined& s, int) {
            std::unique_ptr<Art> copy(s.group->duplicate(nuv::core::AbovePaintOrder, s.group.get()));
            s.made.push_back(copy->aiArtHandle());
        });
}

// n steps, then a definition of n paths and of one.
void linkSizes(benchmark::internal::Benchmark* b)
{
    for (int n : {1000, 2000, 4000, 8000})
        b->Args({n, n})->Args({n, 1});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PlaceInstances)->Apply(linkSizes);
BENCHMARK(BM_MoveInstancesIntoGroup)->Apply(linkSizes);
BENCHMARK(BM_DuplicateGroupOfInstance)->Apply(linkSizes);

}  // namespace

BENCHMARK_MAIN();
