#pragma once
// One entry at a time into and out of the entries controls (pop-up menu, combo box, list view)
// through their public operations: n pushes into an empty control, n removals in a shuffled
// order, and n - 1 insertions each after an entry already there, drawn from fixed seeds. Only the
// changes are timed; each iteration builds its control anew outside the timing. The baselines do
// the same changes to a std::vector of the IDs, finding each by a linear search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "framework/core/lists/ListEntry.h"
#include "platform/appkit/NSAutoreleasePool.h"

inline std::string changedID(long i) { return "entry-" + std::to_string(i); }

inline std::vector<nuv::core::ListEntry> changedEntries(long n)
{
    std::vector<nuv::core::ListEntry> out;
    for (long i = 0; i < n; ++i)
        out.push_back(nuv::core::ListEntry(changedID(i), "Value " + std::to_string(i), nullptr, true));
    return out;
}

// A permutation of 0 ... n - 1.
inline std::vector<long> removalOrder(long n)
{
    std::vector<long> order(size_t(n), 0);
    std::iota(order.begin(), order.end(), 0L);
    std::mt19937 rng(7);
    std::shuffle(order.begin(), order.end(), rng);
    return order;
}

// For each entry i from 1 on, the entry it goes after: one of 0 ... i - 1.
inline std::vector<long> insertionPlan(long n)
{
    std::vector<long> after(size_t(n), 0);
    std::mt19937 rng(11);
    for (long i = 1; i < n; ++i)
        after[size_t(i)] = std::uniform_int_distribution<long>(0, i - 1)(rng);
    return after;
}

// Times change(control) alone on a new control made by make(initial) in each iteration.
template <typename Control, typename Make, typename Change>
void timeChanges(benchmark::State& state, Make make, std::vector<nuv::core::ListEntry> const& initial, Change change)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Control> control(make(initial));
        state.ResumeTiming();
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        change(*control);
        pool->drain();
        state.PauseTiming();
        control.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// make(entries) answers a new control holding the entries.
template <typename Control, typename Make>
void pushEvery(benchmark::State& state, Make make)
{
    std::vector<nuv::core::ListEntry> entries = changedEntries(state.range(0));
    timeChanges<Control>(state, make, {}, [&](Control& c) {
        for (nuv::core::ListEntry const& e : entries)
            c.pushEntry(e);
    });
}

template <typename Control, typename Make>
void removeEvery(benchmark::State& state, Make make)
{
    std::vector<long> order = removalOrder(state.range(0));
    timeChanges<Control>(state, make, changedEntries(state.range(0)), [&](Control& c) {
        nuv::core::ListEntry gone;
        for (long i : order)
            c.removeEntry(changedID(i), gone);
    });
}

template <typename Control, typename Make>
void insertEvery(benchmark::State& state, Make make)
{
    std::vector<nuv::core::ListEntry> entries = changedEntries(state.range(0));
    std::vector<long> after = insertionPlan(state.range(0));
    timeChanges<Control>(state, make, {entries[0]}, [&](Control& c) {
        for (size_t i = 1; i < entries.size(); ++i)
            c.insertEntry(changedID(after[i]), entries[i]);
    });
}

inline void vectorRemovals(benchmark::State& state)
{
    long n = state.range(0);
    std::vector<long> order = removalOrder(n);
    std::vector<std::string> ids;
    for (long i = 0; i < n; ++i)
        ids.push_back(changedID(i));
    for (auto _ : state) {
        std::vector<std::string> list(ids);
        for (long i : order)
            list.erase(std::find(list.begin(), list.end(), changedID(i)));
        benchmark::DoNotOptimize(list.data());
    }
    state.SetComplexityN(n);
}

inline void vectorInsertions(benchmark::State& state)
{
    long n = state.range(0);
    std::vector<long> after = insertionPlan(n);
    for (auto _ : state) {
        std::vector<std::string> list(1, changedID(0));
        for (long i = 1; i < n; ++i)
            list.insert(std::find(list.begin(), list.end(), changedID(after[size_t(i)])) + 1, changedID(i));
        benchmark::DoNotOptimize(list.data());
    }
    state.SetComplexityN(n);
}
