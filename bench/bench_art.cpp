// The public art handle in the simulated host.
// - Copying a registered Art and building Art(handle) for a registered handle, against copying a
//   std::shared_ptr; Arg: arts registered (1, 1,000, 100,000).
// - Counting and walking the children of a group with childCount() and Art::Iterator (a new Art
//   for each child), against one walk by direct host calls (first child, then siblings); Arg:
//   children (10, 1,000, 10,000). Items are children, so time per step = time / items.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "framework/core/art/Art.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIArtSuite.h"

using nuv::core::Art;

namespace {

BenchDocument& env() { return benchDocument(); }

// A group with n paths in it, and an Art registered for each path when asked. One at a time,
// so that exactly n arts are registered while a benchmark runs.
struct Population {
    AIArtHandle group = nullptr;
    std::vector<AIArtHandle> handles;
    std::vector<std::unique_ptr<Art>> arts;

    Population(int n, bool registered)
    {
        host::HostDocument& d = env().doc();
        group = d.newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
        d.tree.place(group, kPaintOrderInsideOnTop, d.layers.nth(0)->group);
        for (int i = 0; i < n; ++i) {
            AIArtHandle a = d.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
            d.tree.attach(a, group, (size_t)i);
            handles.push_back(a);
            if (registered)
                arts.emplace_back(new Art(a));
        }
    }
    ~Population()
    {
        arts.clear();
        env().doc().tree.dispose(group);
    }
};

std::unique_ptr<Population> gPopulation;
int gPopulationSize = -1;
bool gPopulationRegistered = false;

Population& population(int n, bool registered)
{
    if (!gPopulation || gPopulationSize != n || gPopulationRegistered != registered) {
        gPopulation.reset();
        gPopulation.reset(new Population(n, registered));
        gPopulationSize = n;
        gPopulationRegistered = registered;
    }
    return *gPopulation;
}

void BM_ArtCopy(benchmark::State& state)
{
    Population& p = population((int)state.range(0), true);
    size_t i = 0, n = p.arts.size();
    for (auto _ : state) {
        Art copy(*p.arts[i]);
        benchmark::DoNotOptimize(copy.aiArtHandle());
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArtCopy)->Arg(1)->Arg(1000)->Arg(100000);

void BM_ArtFromRegisteredHandle(benchmark::State& state)
{
    Population& p = population((int)state.range(0), true);
    size_t i = 0, n = p.handles.size();
    for (auto _ : state) {
        Art art(p.handles[i]);
        benchmark::DoNotOptimize(art.aiArtHandle());
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArtFromRegisteredHandle)->Arg(1)->Arg(1000)->Arg(100000);

struct Plain {
    explicit Plain(AIArtHandle h) : handle(h) {}
    virtual ~Plain() {}
    AIArtHandle handle;
};

void BM_SharedPtrCopy(benchmark::State& state)
{
    Population& p = population((int)state.range(0), false);
    std::vector<std::shared_ptr<Plain>> held;
    for (AIArtHandle h : p.handles)
        held.push_back(std::make_shared<Plain>(h));
    size_t i = 0, n = held.size();
    for (auto _ : state) {
        std::shared_ptr<Plain> copy(held[i]);
        benchmark::DoNotOptimize(copy->handle);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SharedPtrCopy)->Arg(1)->Arg(1000)->Arg(100000);

void BM_ArtChildCount(benchmark::State& state)
{
    Population& p = population((int)state.range(0), false);
    Art group(p.group);
    for (auto _ : state)
        benchmark::DoNotOptimize(group.childCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArtChildCount)->Arg(10)->Arg(1000)->Arg(10000);

void BM_ArtIteratorWalk(benchmark::State& state)
{
    Population& p = population((int)state.range(0), false);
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
    Population& p = population((int)state.range(0), false);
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
