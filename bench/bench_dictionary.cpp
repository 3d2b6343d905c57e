// The host dictionary, array and art style wrappers against doing the same work bare: (1) a typed
// set and get through ai::Dictionary against the same suite calls made directly, in dictionaries
// of 10, 1,000 and 100,000 entries; (2) copy + destroy of a Dictionary with 1, 1,000 and 100,000
// registered, of one handle (DictionaryCopy) and cycling over all (DictionaryCopyEach), against a
// std::shared_ptr out of as many, and Dictionary(handle) for a registered handle cycling over all
// (DictionaryJoin), against std::map::find in a map of as many (arrays and entries share the
// code); (3) quickSort of 100, 1,000 and 10,000 integers in place through the host, against
// std::sort of the values copied out, and of 1,000, 10,000 and 40,000 equal integers; (4) clear()
// of arrays of 1,000, 10,000 and 40,000 integers, against appending them; (5) copying an ArtStyle
// of 1, 10 and 100 paint fields (each copy parses anew).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "bench/support/Registered.h"
#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/core/paint/ArtStyle.h"
#include "framework/core/prefs/ai/Array.h"
#include "framework/core/prefs/ai/Dictionary.h"
#include "framework/core/prefs/ai/Entry.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSAutoreleasePool.h"

using nuv::core::ai::Dictionary;

namespace {

// The run's document, and an autorelease pool for one benchmark call.
struct Fixture {
    // Drops the handle benchmarks' population, so that these run without it.
    Fixture() : host(benchDocument().host), pool(NSAutoreleasePool::push()) { bench::keptSlot().reset(); }
    ~Fixture() { pool->drain(); }
    Fixture(Fixture const&) = delete;
    Fixture& operator=(Fixture const&) = delete;

    host::Host& host;
    NSAutoreleasePool* pool;
};

void fill(Dictionary& d, long n)
{
    for (long i = 0; i < n; ++i)
        d.setIntEntry("k" + std::to_string(i), i);
}

void BM_DictionarySetGet(benchmark::State& state)
{
    Fixture f;
    Dictionary d;
    fill(d, state.range(0));
    long long v = 0;
    for (auto _ : state) {
        d.setIntEntry("k5", 42);
        d.getIntEntry("k5", v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_DictionarySetGet)->Arg(10)->Arg(1000)->Arg(100000);

// The same through the suite: key, delete, set; key, get.
void BM_SuiteSetGet(benchmark::State& state)
{
    Fixture f;
    Dictionary d;
    fill(d, state.range(0));
    AIDictionarySuite* s = nuv::plugin::acquireSuite<AIDictionarySuite>();
    _AIDictionary* h = d.aiDictionaryRef();
    ASInt32 v = 0;
    for (auto _ : state) {
        AIDictKey k = s->Key("k5");
        s->DeleteEntry(h, k);
        s->SetIntegerEntry(h, k, 42);
        s->GetIntegerEntry(h, s->Key("k5"), &v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_SuiteSetGet)->Arg(10)->Arg(1000)->Arg(100000);

bench::Registered<Dictionary>& dictionaries(benchmark::State& state)
{
    benchDocument();
    return bench::registered<Dictionary>((int)state.range(0), [](bench::Registered<Dictionary>& p, int n) {
        for (int i = 0; i < n; ++i) {
            p.handles.emplace_back(new Dictionary);
            p.keys.push_back(p.handles.back()->aiDictionaryRef());
        }
    });
}

void BM_DictionaryCopy(benchmark::State& s) { bench::copyOne(s, dictionaries(s)); }
void BM_DictionaryCopyEach(benchmark::State& s) { bench::copyEach(s, dictionaries(s)); }
void BM_DictionaryJoin(benchmark::State& s)
{
    bench::joinEach(s, dictionaries(s), [](void* key) {
        Dictionary d(static_cast<_AIDictionary*>(key));
        benchmark::DoNotOptimize(&d);
    });
}

bool const gRegistered =
    bench::registerBySize({1, 1000, 100000}, bench::withBaselines({{"BM_DictionaryCopy", BM_DictionaryCopy},
                                                                   {"BM_DictionaryCopyEach", BM_DictionaryCopyEach},
                                                                   {"BM_DictionaryJoin", BM_DictionaryJoin}}));

std::vector<long long> shuffled(long n)
{
    std::vector<long long> v;
    unsigned x = 12345;
    for (long i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        v.push_back((long long)(x >> 8) % 100000);
    }
    return v;
}

void BM_QuickSort(benchmark::State& state)
{
    Fixture f;
    std::vector<long long> values = shuffled(state.range(0));
    nuv::core::ai::Array a;
    for (long long v : values)
        a.appendEntry(nuv::core::ai::Entry::FromInt(v));
    nuv::plugin::IllustratorArray* impl = nuv::core::ai::__accessImpl(a);
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < values.size(); ++i)
            impl->setIntEntry((uint32_t)i, values[i]);
        state.ResumeTiming();
        impl->quickSort(0, impl->count() - 1);
    }
}
BENCHMARK(BM_QuickSort)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StdSortCopied(benchmark::State& state)
{
    Fixture f;
    std::vector<long long> values = shuffled(state.range(0));
    nuv::core::ai::Array a;
    for (long long v : values)
        a.appendEntry(nuv::core::ai::Entry::FromInt(v));
    nuv::plugin::IllustratorArray* impl = nuv::core::ai::__accessImpl(a);
    for (auto _ : state) {
        std::vector<long long> out;
        uint32_t n = impl->count();
        for (uint32_t i = 0; i < n; ++i)
            out.push_back(impl->getIntEntry(i));
        std::sort(out.begin(), out.end());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_StdSortCopied)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// quickSort of n equal integers (already in order, so each run sorts the same array), against the
// shuffled ones above. Arg: n (1,000, 10,000, 40,000).
void BM_QuickSortEqual(benchmark::State& state)
{
    Fixture f;
    nuv::core::ai::Array a;
    for (long i = 0; i < state.range(0); ++i)
        a.appendEntry(nuv::core::ai::Entry::FromInt(7));
    nuv::plugin::IllustratorArray* impl = nuv::core::ai::__accessImpl(a);
    for (auto _ : state)
        impl->quickSort(0, impl->count() - 1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QuickSortEqual)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

// clear() of an array of n integers, against appending them (the setup it undoes). Arg: n (1,000,
// 10,000, 40,000).
void BM_ArrayClear(benchmark::State& state)
{
    Fixture f;
    nuv::core::ai::Array a;
    for (auto _ : state) {
        state.PauseTiming();
        for (long i = 0; i < state.range(0); ++i)
            a.appendEntry(nuv::core::ai::Entry::FromInt(i));
        state.ResumeTiming();
        if (!a.clear())
            state.SkipWithError("clear failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArrayClear)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_ArrayAppend(benchmark::State& state)
{
    Fixture f;
    nuv::core::ai::Array a;
    for (auto _ : state) {
        for (long i = 0; i < state.range(0); ++i)
            a.appendEntry(nuv::core::ai::Entry::FromInt(i));
        state.PauseTiming();
        a.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArrayAppend)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_ArtStyleCopy(benchmark::State& state)
{
    Fixture f;
    host::HostDocument& doc = *f.host.documentModel();
    AIArtStyleHandle h = doc.styles.create("Bench");
    for (long i = 0; i < state.range(0); ++i)
        doc.styles.style(h)->fields.push_back(host::StylePaintField());
    nuv::core::ArtStyle style(h);
    for (auto _ : state) {
        nuv::core::ArtStyle copy(style);
        benchmark::DoNotOptimize(copy.paintFieldCount());
    }
}
BENCHMARK(BM_ArtStyleCopy)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
