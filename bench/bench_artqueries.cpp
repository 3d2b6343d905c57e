// Art queries of the current document and identifier names in the simulated host.
// - CurrentDocument::artAtPoint() over n stacked squares (1, 10, 100), all under the point,
//   against the same number of plain hit tests (n + 1) that move nothing. Items are art found.
// - CurrentDocument::matchingArt() for the paths of a document of n paths (1,000, 10,000)
//   against the host's GetMatchingArt alone (with the handle array given back). Items are art.
// - UID::setName() followed by name() on a text of n characters (10, 1,000) against a plain
//   copy of the text. Items are characters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/art/UID.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/suites/SuiteGlobals.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/sdk/AIMatchingArtSuite.h"
#include "platform/sdk/AIMdMemorySuite.h"

namespace {

// Shared benchmark environment; each document setup below asks it for a new document before adding
// art.
BenchDocument& env() { return benchDocument(); }

// Looked up through the Illustrator instance on every call, so the timed loops below include this
// lookup in each pass.
nuv::core::CurrentDocument* current() { return nuv::core::Illustrator::instance()->currentDocument(); }

// n filled squares of 100 points on "Layer 1", each one 0.5 points right of the one before.
void stackedDocument(int n)
{
    host::HostDocument& d = env().newDocument();
    AIArtHandle layer = d.layers.nth(0)->group;
    for (int i = 0; i < n; ++i) {
        AIArtHandle a = d.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
        host::ArtNode* node = d.art(a);
        // Offsets grow by half a point, so for n = 100 the last square spans x 49.5 to 149.5 and x
        // = 75 still lies inside every square.
        float l = i * 0.5f;
        AIRealPoint pts[4] = {{l, 0}, {l + 100, 0}, {l + 100, 100}, {l, 100}};
        for (AIRealPoint p : pts)
            node->segments.push_back(AIPathSegment{p, p, p, true});
        node->closed = true;
        // Placing inside on bottom puts each new square below the ones made before it, so the last
        // square made is lowest in the stack.
        d.tree.place(a, kPaintOrderInsideOnBottom, layer);
    }
}

void BM_ArtAtPoint(benchmark::State& state)
{
    stackedDocument((int)state.range(0));
    size_t found = 0;
    for (auto _ : state) {
        // artAtPoint hands back new Art objects; deleting them inside the loop puts their cleanup
        // in the timing too.
        std::vector<nuv::core::Art*> arts = current()->artAtPoint(nuv::core::ArtboardPoint(75, -50),
                                                                  nuv::core::FillRequest);
        found = arts.size();
        for (nuv::core::Art* a : arts)
            delete a;
    }
    // Holds the last pass's count, so the output shows whether all n squares were found.
    state.counters["found"] = (double)found;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ArtAtPointBaseline(benchmark::State& state)
{
    stackedDocument((int)state.range(0));
    current();
    nuv::plugin::ArtboardPoint point(75, -50);
    for (auto _ : state) {
        // The bound is inclusive, so n = 10 makes 11 HitData tests per pass, while items are still
        // counted as n.
        for (int64_t i = 0; i <= state.range(0); ++i) {
            nuv::plugin::HitData hit(nullptr, point, nuv::plugin::HitData::FillRequest, 2.0, true);
            benchmark::DoNotOptimize(hit.hit());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void pathDocument(int n)
{
    host::HostDocument& d = env().newDocument();
    AIArtHandle layer = d.layers.nth(0)->group;
    for (int i = 0; i < n; ++i) {
        // Odd indexes make paths and even ones groups, so a document of 1,000 holds 500 paths for
        // the path-only queries below.
        AIArtHandle a = d.newArt(i % 2 ? kArtTypePath : kArtTypeGroup, AIRealRect{0, 10, 10, 0});
        d.tree.place(a, kPaintOrderInsideOnBottom, layer);
    }
}

void BM_MatchingArt(benchmark::State& state)
{
    pathDocument((int)state.range(0));
    std::vector<nuv::core::MatchArtSpec> specs{nuv::core::MatchArtSpec(
        nuv::core::PathMatchArtType, nuv::core::LockedMatchArtAttribute, nuv::core::WithoutAttributesSearch)};
    size_t found = 0;
    for (auto _ : state) {
        std::vector<nuv::core::Art*> arts = current()->matchingArt(specs);
        found = arts.size();
        for (nuv::core::Art* a : arts)
            delete a;
    }
    state.counters["found"] = (double)found;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MatchingArtBaseline(benchmark::State& state)
{
    pathDocument((int)state.range(0));
    AIMatchingArtSuite* s = nuv::plugin::acquireSuite<AIMatchingArtSuite>();
    AIMdMemorySuite* m = nuv::plugin::acquireSuite<AIMdMemorySuite>();
    // Locked as the attribute to check, with value 0, selects paths whose locked flag is clear.
    AIMatchingArtSpec spec = {kArtTypePath, kArtAttrLocked, 0};
    for (auto _ : state) {
        AIArtHandleArray handles = nullptr;
        ASInt32 count = 0;
        // The host allocates the handle array; it is given back through the memory suite only when
        // one was returned.
        s->GetMatchingArt(&spec, 1, &handles, &count);
        benchmark::DoNotOptimize(count);
        if (handles)
            m->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(handles));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::string nameText(int64_t n)
{
    const std::string piece = "Layer 1 50% _x21_ \xE2\x82\xAC ";
    std::string s;
    // Repeats the piece until it is at least n bytes long, then cuts it to exactly n.
    while ((int64_t)s.size() < n)
        s += piece;
    s.resize((size_t)n);
    // A final byte of 0x80 or above becomes 'z', so the text never ends on a non-ASCII byte; for n
    // = 10 the text is "Layer 1 50" and is kept as it is.
    if ((unsigned char)s.back() >= 0x80)
        s.back() = 'z';
    return s;
}

void BM_UIDName(benchmark::State& state)
{
    host::HostDocument& d = env().newDocument();
    AIArtHandle a = d.newArt(kArtTypePath, AIRealRect{0, 10, 10, 0});
    d.tree.place(a, kPaintOrderInsideOnBottom, d.layers.nth(0)->group);
    nuv::core::Art art(a);
    // uid() returns a new UID owned here; the Art it came from stays alive for the whole run.
    std::unique_ptr<nuv::core::UID> id(art.uid());
    std::string text = nameText(state.range(0));
    for (auto _ : state) {
        // Each pass stores the name and reads it back, so the time covers both directions of the
        // round trip.
        id->setName(text);
        std::string back = id->name();
        benchmark::DoNotOptimize(back);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_UIDNameBaseline(benchmark::State& state)
{
    std::string text = nameText(state.range(0));
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_ArtAtPoint)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_ArtAtPointBaseline)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_MatchingArt)->Arg(1000)->Arg(10000);
BENCHMARK(BM_MatchingArtBaseline)->Arg(1000)->Arg(10000);
BENCHMARK(BM_UIDName)->Arg(10)->Arg(1000);
BENCHMARK(BM_UIDNameBaseline)->Arg(10)->Arg(1000);

BENCHMARK_MAIN();
