#pragma once
// n objects of one handle family, each registered through a public handle, for the copy and join
// benchmarks of every family, and the baselines they are read against.
//
// One population is alive at a time: it is kept across the calls Google Benchmark makes for one
// case and for every case of the same family and size, and dropped when another is asked for.
// registerBySize() orders the cases size by size, so that each population is made once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace bench {

struct Kept {
    virtual ~Kept() {}
};

inline std::unique_ptr<Kept>& keptSlot()
{
    // Lives until the process ends, with the host it was made in.
    static std::unique_ptr<Kept>* slot = new std::unique_ptr<Kept>;
    return *slot;
}

template <typename Handle>
struct Registered : Kept {
    int size = 0;
    std::vector<std::unique_ptr<Handle>> handles;
    // What a join by host handle asks for, one per object when the family has joins.
    std::vector<void*> keys;
    // Undone after the handles go (host objects the handles stood for), last first.
    std::vector<std::function<void()>> atEnd;

    ~Registered() override
    {
        handles.clear();
        for (auto it = atEnd.rbegin(); it != atEnd.rend(); ++it)
            (*it)();
    }
};

// The population of n for Handle; build(population, n) fills a new one.
template <typename Handle, typename Build>
Registered<Handle>& registered(int n, Build build)
{
    std::unique_ptr<Kept>& slot = keptSlot();
    Registered<Handle>* p = dynamic_cast<Registered<Handle>*>(slot.get());
    if (!p || p->size != n) {
        slot.reset();
        p = new Registered<Handle>;
        p->size = n;
        slot.reset(p);
        build(*p, n);
    }
    return *p;
}

// Copy + destroy of one handle while the others are registered: what a copy costs as the
// registry grows.
template <typename Handle>
void copyOne(benchmark::State& state, Registered<Handle>& p)
{
    Handle const& source = *p.handles[0];
    for (auto _ : state) {
        Handle copy(source);
        benchmark::DoNotOptimize(&copy);
    }
    state.SetItemsProcessed(state.iterations());
}

// Copy + destroy cycling over every handle: the registry's size shows in the cache as well.
template <typename Handle>
void copyEach(benchmark::State& state, Registered<Handle>& p)
{
    size_t i = 0, n = p.handles.size();
    for (auto _ : state) {
        Handle copy(*p.handles[i]);
        benchmark::DoNotOptimize(&copy);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// A join by host handle cycling over every key.
template <typename Handle, typename Join>
void joinEach(benchmark::State& state, Registered<Handle>& p, Join join)
{
    size_t i = 0, n = p.keys.size();
    for (auto _ : state) {
        join(p.keys[i]);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Baselines, each kept for its size like a population but in a slot of its own, so that they
// do not drop the family's population between its cases.
struct Plain {
    explicit Plain(int v) : value(v) {}
    virtual ~Plain() {}
    int value;
};

// The one T of the program for n, made again by build(t, n) when another n is asked for. It lives
// until the process ends.
template <typename T, typename Build>
T& madeFor(int n, Build build)
{
    static std::pair<int, std::unique_ptr<T>>* kept = new std::pair<int, std::unique_ptr<T>>(-1, nullptr);
    if (!kept->second || kept->first != n) {
        kept->second.reset();
        kept->second.reset(new T);
        kept->first = n;
        build(*kept->second, n);
    }
    return *kept->second;
}

inline std::vector<std::shared_ptr<Plain>>& sharedPointers(int n)
{
    return madeFor<std::vector<std::shared_ptr<Plain>>>(n, [](std::vector<std::shared_ptr<Plain>>& held, int n) {
        for (int i = 0; i < n; ++i)
            held.push_back(std::make_shared<Plain>(i));
    });
}

// Copy + destroy of one std::shared_ptr out of n.
inline void sharedPtrCopyOne(benchmark::State& state)
{
    std::shared_ptr<Plain> const& source = sharedPointers((int)state.range(0))[0];
    for (auto _ : state) {
        std::shared_ptr<Plain> copy(source);
        benchmark::DoNotOptimize(copy->value);
    }
    state.SetItemsProcessed(state.iterations());
}

// Copy + destroy cycling over n std::shared_ptr.
inline void sharedPtrCopyEach(benchmark::State& state)
{
    std::vector<std::shared_ptr<Plain>>& held = sharedPointers((int)state.range(0));
    size_t i = 0, n = held.size();
    for (auto _ : state) {
        std::shared_ptr<Plain> copy(held[i]);
        benchmark::DoNotOptimize(copy->value);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// The same with the control blocks spread over a heap ten times their size and visited in a
// scattered order (a prime step through the n), as the objects of a handle family lie among the
// host's: each copy misses the cache as theirs do, with one dependent load where they have three.
struct SpreadPointers {
    std::vector<std::shared_ptr<Plain>> held;
    std::vector<std::unique_ptr<char[]>> between;
};

inline void sharedPtrCopyScattered(benchmark::State& state)
{
    SpreadPointers& spread = madeFor<SpreadPointers>((int)state.range(0), [](SpreadPointers& s, int n) {
        for (int i = 0; i < n; ++i) {
            s.held.push_back(std::make_shared<Plain>(i));
            s.between.emplace_back(new char[320]);
        }
    });
    size_t i = 0, n = spread.held.size(), step = 7919 % n;
    for (auto _ : state) {
        std::shared_ptr<Plain> copy(spread.held[i]);
        benchmark::DoNotOptimize(copy->value);
        i += step;
        if (i >= n)
            i -= n;
    }
    state.SetItemsProcessed(state.iterations());
}

// std::map::find in a map of n heap keys to counted entries, cycling over every key.
struct PlainRegistry {
    std::vector<std::unique_ptr<int>> objects;
    std::map<void*, std::unique_ptr<std::pair<void*, int>>> map;
    std::vector<void*> keys;
};

inline void mapFindEach(benchmark::State& state)
{
    PlainRegistry& r = madeFor<PlainRegistry>((int)state.range(0), [](PlainRegistry& p, int n) {
        for (int i = 0; i < n; ++i) {
            p.objects.emplace_back(new int(i));
            p.keys.push_back(p.objects.back().get());
            p.map[p.keys.back()].reset(new std::pair<void*, int>(p.keys.back(), 1));
        }
    });
    size_t i = 0, n = r.keys.size();
    for (auto _ : state) {
        auto it = r.map.find(r.keys[i]);
        benchmark::DoNotOptimize(it);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

typedef void (*Case)(benchmark::State&);

// Registers every case at each size, size by size: cases/1, cases/1000, ...
inline bool registerBySize(std::vector<int> const& sizes, std::vector<std::pair<char const*, Case>> const& cases)
{
    for (int n : sizes)
        for (auto const& c : cases)
            benchmark::RegisterBenchmark(c.first, c.second)->Arg(n);
    return true;
}

// cases and the baselines each handle family is read against: shared_ptr copies and a map search.
inline std::vector<std::pair<char const*, Case>> withBaselines(std::vector<std::pair<char const*, Case>> cases)
{
    cases.insert(cases.end(), {{"BM_SharedPtrCopy", sharedPtrCopyOne},
                               {"BM_SharedPtrCopyEach", sharedPtrCopyEach},
                               {"BM_SharedPtrCopyScattered", sharedPtrCopyScattered},
                               {"BM_MapFind", mapFindEach}});
    return cases;
}

}  // namespace bench
