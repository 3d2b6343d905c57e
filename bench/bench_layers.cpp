// Layers and artboards in the simulated host.
// - Artboard::allArtObjects() on a document of n paths (100, 1,000, 10,000) spread over ten
//   groups, a quarter of them on the artboard, against a plain walk of the same host tree with one
//   bounds call per art (the baseline). Items are art objects.
// - CurrentDocument::layerByTitle() for a title no layer has, among n layers (10, 100, 1,000),
//   against a loop of GetNthLayer and GetLayerTitle. Items are layers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/Artboard.h"
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/art/Layer.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/suites/SuiteGlobals.h"
#include "platform/host/ArtboardSuite.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/sdk/AIArtSuite.h"
#include "platform/sdk/AILayerSuite.h"

namespace {

BenchDocument& env() { return benchDocument(); }

// n paths of 10 by 10 points in ten groups on "Layer 1"; the artboard covers the first quarter.
host::HostDocument& artDocument(int n)
{
    host::HostDocument& d = env().newDocument();
    // The rectangle reads left, top, right, bottom, as the art rectangles below do. The right edge
    // is n / 4 * 20 - 10, with integer division first. For n = 100 that gives 490, so arts 0 to 24
    // touch the board (art 24 spans 480 to 490) and art 25, starting at 500, does not: exactly a
    // quarter.
    host::addArtboard(env().host.currentDocument(), "Board", AIRealRect{0, 10, (AIReal)(n / 4 * 20 - 10), 0});
    // Every group hangs inside the first layer's art, so a walk from that layer reaches all n
    // paths.
    AIArtHandle layer = d.layers.nth(0)->group;
    std::vector<AIArtHandle> groups;
    for (int g = 0; g < 10; ++g) {
        groups.push_back(d.newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0}));
        d.tree.place(groups.back(), kPaintOrderInsideOnBottom, layer);
    }
    for (int i = 0; i < n; ++i) {
        AIArtHandle a = d.newArt(kArtTypePlaced, AIRealRect{(AIReal)(i * 20), 10, (AIReal)(i * 20 + 10), 0});
        // The group index is i * 10 / n, which always falls in 0 to 9 for i < n. With n = 100,
        // arts 0 to 9 go to group 0 and art 99 to group 9.
        d.tree.place(a, kPaintOrderInsideOnBottom, groups[(size_t)(i * 10 / n)]);
    }
    return d;
}

void BM_AllArtObjects(benchmark::State& state)
{
    // The returned document is not needed here; the framework reaches the same document through
    // Illustrator::instance().
    artDocument((int)state.range(0));
    nuv::core::CurrentDocument* doc = nuv::core::Illustrator::instance()->currentDocument();
    // Index 0 is the "Board" artboard that artDocument just added.
    std::unique_ptr<nuv::core::Artboard> board = doc->artboardAtIndex(0);
    size_t found = 0;
    for (auto _ : state) {
        // The caller owns every returned Art. Deleting them inside the loop keeps memory flat
        // across iterations and puts the deletes into the measured time.
        std::vector<nuv::core::Art*> arts = board->allArtObjects();
        found = arts.size();
        for (nuv::core::Art* a : arts)
            delete a;
    }
    // This is the count from the last iteration, reported so it can be set beside the baseline's
    // "listed".
    state.counters["listed"] = (double)found;
    // Items are all n paths of the document, not only the quarter that is listed.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every art below the art, one bounds call each; counts those that touch the rectangle.
void walk(AIArtSuite* s, AIArtHandle art, AIRealRect const& r, size_t& found)
{
    AIRealRect b = {0, 0, 0, 0};
    s->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &b);
    // Art is rejected only when it lies wholly to the right, left, below or above; top is the
    // larger y. Touching edges count, so art 24 (left 480) is kept against a right edge of 490. A
    // rejected group is skipped together with all its children.
    if (b.left > r.right || b.right < r.left || b.top < r.bottom || b.bottom > r.top)
        return;
    ASInt16 type = 0;
    s->GetArtType(art, &type);
    // Only non-group art is counted; a group only passes the walk on to its children.
    if (type != kArtTypeGroup) {
        ++found;
        return;
    }
    AIArtHandle child = nullptr;
    // Children are visited through the first child and then each sibling until the handle comes
    // back null.
    for (s->GetArtFirstChild(art, &child); child; s->GetArtSibling(child, &child))
        walk(s, child, r, found);
}

void BM_AllArtObjectsBaseline(benchmark::State& state)
{
    host::HostDocument& d = artDocument((int)state.range(0));
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    // This is the same rectangle the framework's artboard holds, so both benchmarks test the same
    // overlap.
    AIRealRect r = d.artboards.at(0)->bounds;
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (size_t i = 0; i < d.layers.count(); ++i) {
            AIArtHandle group = nullptr;
            // The walk starts at the layer's own art, so that art also goes through the bounds
            // test.
            s->GetFirstArtOfLayer(d.layers.nth(i), &group);
            walk(s, group, r, found);
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["listed"] = (double)found;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void layerDocument(int n)
{
    host::HostDocument& d = env().newDocument();
    // A new document starts with one layer; n - 1 more are inserted, each below the previous one,
    // giving n layers titled "Layer 1" to "Layer n".
    AILayerHandle last = d.layers.nth(0);
    for (int i = 1; i < n; ++i)
        last = d.layers.insert("Layer " + std::to_string(i + 1), last, kPaintOrderBelow);
}

void BM_LayerByMissingTitle(benchmark::State& state)
{
    layerDocument((int)state.range(0));
    nuv::core::CurrentDocument* doc = nuv::core::Illustrator::instance()->currentDocument();
    for (auto _ : state) {
        // No layer has this title, so the search cannot stop early and must look at all n layers.
        std::unique_ptr<nuv::core::Layer> l = doc->layerByTitle("No Such Layer");
        benchmark::DoNotOptimize(l);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LayerByMissingTitleBaseline(benchmark::State& state)
{
    layerDocument((int)state.range(0));
    AILayerSuite* s = nuv::plugin::acquireSuite<AILayerSuite>();
    AIUnicodeStringSuite* strings = nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    for (auto _ : state) {
        ASInt32 count = 0;
        s->CountLayers(&count);
        bool found = false;
        // The loop would stop at the first match; here there is none, so every layer is fetched.
        for (ASInt32 i = 0; i < count && !found; ++i) {
            AILayerHandle layer = nullptr;
            s->GetNthLayer(i, &layer);
            AIUnicodeStringRef title = nullptr;
            s->GetLayerTitle(layer, &title);
            char bytes[256];
            size_t n = 0;
            strings->GetBytes(title, kAIUTF8CharacterEncoding, bytes, sizeof bytes, &n);
            // The string is built from the reported byte count, not from a terminator in the
            // buffer.
            found = std::string(bytes, n) == "No Such Layer";
            // Each title is released inside the loop, so one string is created and freed per
            // layer.
            strings->Destroy(title);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_AllArtObjects)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_AllArtObjectsBaseline)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_LayerByMissingTitle)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_LayerByMissingTitleBaseline)->Arg(10)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
