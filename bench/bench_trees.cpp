// The tree view against plain containers: (1) the public HierarchicalView::update() on a wide
// tree (one entry with N children) and a deep one (a chain of N levels), every entry expanded so
// that the reload's re-expansion walk runs, against a depth-first walk over the same tree held in
// std::vectors; (2) setCurrentIDPath to the last leaf of each; (3) shared kids (a lattice) and one
// entry given many times.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/support/BenchHost.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/cocoa/x3b1d7e42CocoaHierarchyOutlineView.h"
#include "framework/core/lists/HierarchicalView.h"
#include "tests/support/EmptyApplication.h"

// The bytes held through operator new, and the most held since the last reset: the peak memory of
// one update.
namespace {
std::atomic<size_t> heldBytes{0};
std::atomic<size_t> peakBytes{0};
}  // namespace

void* operator new(size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    size_t held = heldBytes += malloc_usable_size(p);
    size_t peak = peakBytes.load();
    while (held > peak && !peakBytes.compare_exchange_weak(peak, held)) {
    }
    return p;
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    heldBytes -= malloc_usable_size(p);
    std::free(p);
}

void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

using nuv::core::EntryValue;
using nuv::core::TreeEntry;

TreeEntry entry(long i) { return TreeEntry("e" + std::to_string(i), EntryValue("Entry " + std::to_string(i)), nullptr, true, true); }

// The top-level entry and the ID path of the last leaf.
TreeEntry wide(long n, std::vector<std::string>& lastPath)
{
    TreeEntry root = entry(-1);
    for (long i = 0; i < n; ++i)
        root.pushChild(entry(i));
    lastPath = {root.entryID(), "e" + std::to_string(n - 1)};
    return root;
}

TreeEntry deep(long n, std::vector<std::string>& lastPath)
{
    TreeEntry root = entry(0);
    TreeEntry at = root;
    lastPath = {root.entryID()};
    for (long i = 1; i < n; ++i) {
        TreeEntry next = entry(i);
        at.pushChild(next);
        at = next;
        lastPath.push_back(next.entryID());
    }
    return root;
}

struct Node {
    std::string id;
    bool expanded = true;
    std::vector<Node> children;
};

Node plainWide(long n)
{
    Node root{"e-1", true, {}};
    for (long i = 0; i < n; ++i)
        root.children.push_back(Node{"e" + std::to_string(i), true, {}});
    return root;
}

Node plainDeep(long n)
{
    Node root{"e0", true, {}};
    Node* at = &root;
    for (long i = 1; i < n; ++i) {
        at->children.push_back(Node{"e" + std::to_string(i), true, {}});
        at = &at->children.back();
    }
    return root;
}

// Iterative, as a chain of 1,000 levels would be a deep recursion.
long walk(Node const& root)
{
    long visited = 0;
    std::vector<Node const*> stack{&root};
    while (!stack.empty()) {
        Node const* n = stack.back();
        stack.pop_back();
        ++visited;
        if (n->expanded)
            for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
                stack.push_back(&*it);
    }
    return visited;
}

template <bool Wide>
void BM_Update(benchmark::State& state)
{
    Pool outer;
    Launched app;
    std::vector<std::string> last;
    TreeEntry root = Wide ? wide(state.range(0), last) : deep(state.range(0), last);
    nuv::core::HierarchicalView view(nuv::core::Rect(0, 0, 200, 300), {root}, last);
    double peaks = 0;
    for (auto _ : state) {
        Pool pool;
        size_t before = heldBytes.load();
        peakBytes = before;
        view.update();
        peaks += double(peakBytes.load() - before);
    }
    // Per entry: the goal is a flat cost and peak memory per level as the chain deepens.
    double n = double(state.range(0));
    state.counters["peakBytesPerEntry"] = peaks / double(state.iterations()) / n;
    state.counters["timePerEntry"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}
BENCHMARK_TEMPLATE(BM_Update, true)->Name("BM_UpdateWide")->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK_TEMPLATE(BM_Update, false)->Name("BM_UpdateDeep")->Arg(100)->Arg(1000)->Arg(2000)->Complexity();

template <bool Wide>
void BM_Walk(benchmark::State& state)
{
    Node root = Wide ? plainWide(state.range(0)) : plainDeep(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(walk(root));
    state.SetComplexityN(state.range(0));
}
BENCHMARK_TEMPLATE(BM_Walk, true)->Name("BM_WalkWide")->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK_TEMPLATE(BM_Walk, false)->Name("BM_WalkDeep")->Arg(100)->Arg(1000)->Complexity();

template <bool Wide>
void BM_SelectLastLeaf(benchmark::State& state)
{
    Pool outer;
    Launched app;
    std::vector<std::string> last;
    TreeEntry root = Wide ? wide(state.range(0), last) : deep(state.range(0), last);
    nuv::core::HierarchicalView view(nuv::core::Rect(0, 0, 200, 300), {root}, std::vector<int>{});
    for (auto _ : state) {
        Pool pool;
        benchmark::DoNotOptimize(view.setCurrentIDPath(last));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_TEMPLATE(BM_SelectLastLeaf, true)->Name("BM_SelectLastLeafWide")->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK_TEMPLATE(BM_SelectLastLeaf, false)->Name("BM_SelectLastLeafDeep")->Arg(100)->Arg(1000)->Complexity();

// setCurrentIDPath to the last leaf of a chain whose levels were all shown, then all collapsed
// (from the bottom up, outside the timing): every parent is opened again on the way down.
void BM_SelectUnderCollapsedParents(benchmark::State& state)
{
    Pool outer;
    Launched app;
    std::vector<std::string> last;
    TreeEntry root = deep(state.range(0), last);
    nuv::core::HierarchicalView view(nuv::core::Rect(0, 0, 200, 300), {root}, std::vector<int>{});
    auto* impl = dynamic_cast<nuv::plugin::HierarchicalView*>(__accessImpl(view));
    NSOutlineView* olv = impl ? impl->__outlineView() : nullptr;
    if (!olv || olv->numberOfRows() != state.range(0)) {
        state.SkipWithError("the chain is not shown");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            Pool pool;
            for (NSInteger row = olv->numberOfRows(); row-- > 0;)
                olv->collapseItem(olv->itemAtRow(row));
        }
        state.ResumeTiming();
        Pool pool;
        if (!view.setCurrentIDPath(last) || olv->numberOfRows() != state.range(0))
            state.SkipWithError("the leaf is not shown");
    }
    state.counters["timePerLevel"] = benchmark::Counter(double(state.range(0)),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelectUnderCollapsedParents)->Arg(100)->Arg(1000)->Arg(2000)->Complexity();

// currentEntry() of a selected last leaf: the public entry holding the selected record is looked
// up among every shown entry.
void BM_CurrentEntryWide(benchmark::State& state)
{
    Pool outer;
    Launched app;
    std::vector<std::string> last;
    TreeEntry root = wide(state.range(0), last);
    nuv::core::HierarchicalView view(nuv::core::Rect(0, 0, 200, 300), {root}, last);
    for (auto _ : state) {
        std::unique_ptr<TreeEntry> current(view.currentEntry());
        if (!current)
            state.SkipWithError("nothing selected");
        benchmark::DoNotOptimize(current.get());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CurrentEntryWide)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

// Shared kids: a lattice of the given depth, each level two entries that both hold both entries of
// the next level, so that the paths double with each level while the records grow by two. The top
// entry is collapsed (the levels below are expanded).
TreeEntry lattice(long depth)
{
    std::vector<TreeEntry> below;
    for (long d = depth; d >= 0; --d) {
        std::vector<TreeEntry> level;
        for (int i = 0; i < 2; ++i) {
            TreeEntry e("l" + std::to_string(d) + "." + std::to_string(i), EntryValue("Level " + std::to_string(d)),
                        nullptr, true, d > 0);
            for (TreeEntry const& kid : below)
                e.pushChild(kid);
            level.push_back(e);
        }
        below.swap(level);
    }
    return below[0];
}

// A view made over the lattice's top, one collapsed row: the hand-over links and holds each record
// once, whatever the number of paths to it.
void BM_LatticeView(benchmark::State& state)
{
    Pool outer;
    Launched app;
    TreeEntry top = lattice(state.range(0));
    for (auto _ : state) {
        Pool pool;
        nuv::core::HierarchicalView view(nuv::core::Rect(0, 0, 200, 300), {top}, std::vector<int>{});
        view.update();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LatticeView)->Arg(20)->Arg(22)->Arg(28)->Arg(256)->Arg(1024)->Complexity();

// pushChild's cycle check: the lattice's top pushed under a fresh entry walks what the top holds,
// each entry once.
void BM_LatticePushChild(benchmark::State& state)
{
    TreeEntry top = lattice(state.range(0));
    for (auto _ : state) {
        TreeEntry parent("p", EntryValue("P"), nullptr, true, false);
        benchmark::DoNotOptimize(parent.pushChild(top));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LatticePushChild)->Arg(20)->Arg(24)->Arg(28)->Arg(256)->Arg(1024)->Complexity();

// One entry given n times to a tree: every row's item is found in the same few steps.
void BM_TreeRepeatedEntry(benchmark::State& state)
{
    Pool outer;
    Launched app;
    std::vector<TreeEntry> same(size_t(state.range(0)), entry(0));
    nuv::core::HierarchicalView view(nuv::core::Rect(0, 0, 200, 300), std::vector<TreeEntry>{}, std::vector<int>{});
    for (auto _ : state) {
        Pool pool;
        view.setEntries(same);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TreeRepeatedEntry)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
