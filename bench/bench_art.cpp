// The public art handle in the simulated host.
// - Copy + destroy of a registered Art and of a UID, with 1, 1,000 and 100,000 of their kind
//   registered, of one handle (…Copy) and cycling over all (…CopyEach), against a std::shared_ptr
//   out of as many; Art(handle) for a registered handle, cycling over all (ArtJoin), against
//   std::map::find in a map of as many (MapFind).
// - Counting and walking the children of a group with childCount() and Art::Iterator (a new Art
//   for each child), against one walk by direct host calls (first child, then siblings); Arg:
//   children (10, 1,000, 10,000). Items are children, so time per step = time / items.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "bench/support/Registered.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/UID.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIArtSuite.h"

using nuv::core::Art;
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

}  // namespace

BENCHMARK_MAIN();
