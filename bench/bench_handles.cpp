// Every registry-backed handle family in one run, with 1, 1,000 and 100,000 objects of its kind
// registered (widgets 1, 1,000 and 10,000: their ids are 16 bits):
// - copy + destroy of a public handle (Art, Label, ai::Dictionary, UID, Font, TextRange,
//   ListEntry), against copy + destroy of a std::shared_ptr out of as many;
// - a join by host handle (Art(handle), Dictionary(handle), the text factory for a living range),
//   against std::map::find in a map of the same size.
// Each loop walks the whole population, so that the registry's size shows in the cache as well.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/WindowStage.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/UID.h"
#include "framework/core/controls/Label.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/lists/ListEntry.h"
#include "framework/core/prefs/ai/Dictionary.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/TextRange.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/HostDocument.h"
#include "platform/host/text/TextEngine.h"

namespace nuv {
namespace core {
bool pluginSetup(Plugin*) { return true; }
void pluginDestroy(Plugin*) {}
}  // namespace core
}  // namespace nuv

namespace {

// A launched plug-in with one open document, for the whole run.
struct Stage : WindowStage {
    Stage()
    {
        host.setCurrentDocument(host.newDocument("Bench"));
        nuv::plugin::__acquireATESuites();
    }
    host::HostDocument& doc() { return *host.documentModel(); }
};

Stage& stage()
{
    static Stage* s = new Stage;
    return *s;
}

// n objects of one family, each registered through a public handle, and what a join needs.
template <typename Handle>
struct Population {
    std::vector<std::unique_ptr<Handle>> handles;
    std::vector<void*> keys;
};

// Populations live until the next size is asked for, one family at a time.
template <typename Handle>
std::unique_ptr<Population<Handle>>& current()
{
    static std::unique_ptr<Population<Handle>> p;
    return p;
}

void forgetAll();

template <typename Handle, typename Make>
Population<Handle>& population(int n, Make make)
{
    std::unique_ptr<Population<Handle>>& p = current<Handle>();
    if (!p || (int)p->handles.size() != n) {
        forgetAll();
        p.reset(new Population<Handle>);
        for (int i = 0; i < n; ++i)
            make(*p, i);
    }
    return *p;
}

// Art over paths of one group.
AIArtHandle gGroup = nullptr;
void makeArt(Population<nuv::core::Art>& p, int)
{
    host::HostDocument& d = stage().doc();
    if (!gGroup) {
        gGroup = d.newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
        d.tree.place(gGroup, kPaintOrderInsideOnTop, d.layers.nth(0)->group);
    }
    AIArtHandle a = d.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
    d.tree.attach(a, gGroup, 0);
    p.keys.push_back(a);
    p.handles.emplace_back(new nuv::core::Art(a));
}

// An identifier per art: the arts stay for as long as their identifiers.
std::vector<std::unique_ptr<nuv::core::Art>> gUIDArts;
void makeUID(Population<nuv::core::UID>& p, int i)
{
    Population<nuv::core::Art> arts;
    makeArt(arts, i);
    p.handles.emplace_back(arts.handles[0]->uid());
    gUIDArts.push_back(std::move(arts.handles[0]));
}

void makeLabel(Population<nuv::core::Label>& p, int i)
{
    p.handles.emplace_back(new nuv::core::Label(nuv::core::Point(0, 0), "L" + std::to_string(i), 40.0));
}

void makeDictionary(Population<nuv::core::ai::Dictionary>& p, int)
{
    p.handles.emplace_back(new nuv::core::ai::Dictionary);
    p.keys.push_back(p.handles.back()->aiDictionaryRef());
}

// Font keys are numbers dressed as pointers: registering one asks the host nothing.
void makeFont(Population<nuv::core::Font>& p, int i)
{
    p.handles.emplace_back(new nuv::core::Font(reinterpret_cast<AIFontKey>((std::uintptr_t)(i + 1) * 16)));
}

// Ranges of one story; the public handles hold them.
int gStory = -1;
void makeRange(Population<nuv::core::TextRange>& p, int i)
{
    host::text::TextEngine& engine = host::text::TextEngine::instance();
    if (gStory < 0)
        gStory = stage().doc().text.newStory(host::text::Units(10, 'x'));
    ATE::TextRangeRef ref = static_cast<ATE::TextRangeRef>(engine.newRange(host::text::Span{gStory, 0, i % 10}));
    nuv::plugin::TextRange* impl = nuv::plugin::TextRange::acquire(ref);
    p.handles.emplace_back(new nuv::core::TextRange(*impl));
    impl->release();
    engine.release(ref, host::text::Kind::TextRange);
    p.keys.push_back(ref);
}

void makeEntry(Population<nuv::core::ListEntry>& p, int i)
{
    p.handles.emplace_back(new nuv::core::ListEntry("e" + std::to_string(i), "v", nullptr, true));
}

void forgetAll()
{
    current<nuv::core::Art>().reset();
    current<nuv::core::UID>().reset();
    gUIDArts.clear();
    current<nuv::core::Label>().reset();
    current<nuv::core::ai::Dictionary>().reset();
    current<nuv::core::Font>().reset();
    current<nuv::core::TextRange>().reset();
    current<nuv::core::ListEntry>().reset();
}

template <typename Handle, typename Make>
void copyDestroy(benchmark::State& state, Make make)
{
    stage();
    Population<Handle>& p = population<Handle>((int)state.range(0), make);
    size_t i = 0, n = p.handles.size();
    for (auto _ : state) {
        Handle copy(*p.handles[i]);
        benchmark::DoNotOptimize(&copy);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ArtCopy(benchmark::State& s) { copyDestroy<nuv::core::Art>(s, makeArt); }
void BM_UIDCopy(benchmark::State& s) { copyDestroy<nuv::core::UID>(s, makeUID); }
void BM_WidgetCopy(benchmark::State& s) { copyDestroy<nuv::core::Label>(s, makeLabel); }
void BM_DictionaryCopy(benchmark::State& s) { copyDestroy<nuv::core::ai::Dictionary>(s, makeDictionary); }
void BM_FontCopy(benchmark::State& s) { copyDestroy<nuv::core::Font>(s, makeFont); }
void BM_TextRangeCopy(benchmark::State& s) { copyDestroy<nuv::core::TextRange>(s, makeRange); }
void BM_ListEntryCopy(benchmark::State& s) { copyDestroy<nuv::core::ListEntry>(s, makeEntry); }

BENCHMARK(BM_ArtCopy)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(BM_UIDCopy)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(BM_WidgetCopy)->Arg(1)->Arg(1000)->Arg(10000);
BENCHMARK(BM_DictionaryCopy)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(BM_FontCopy)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(BM_TextRangeCopy)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ListEntryCopy)->Arg(1)->Arg(1000)->Arg(100000);

struct Plain {
    explicit Plain(int v) : value(v) {}
    virtual ~Plain() {}
    int value;
};

void BM_SharedPtrCopy(benchmark::State& state)
{
    std::vector<std::shared_ptr<Plain>> held;
    for (int i = 0; i < state.range(0); ++i)
        held.push_back(std::make_shared<Plain>(i));
    size_t i = 0, n = held.size();
    for (auto _ : state) {
        std::shared_ptr<Plain> copy(held[i]);
        benchmark::DoNotOptimize(copy->value);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SharedPtrCopy)->Arg(1)->Arg(1000)->Arg(100000);

template <typename Handle, typename Make, typename Join>
void joinByHandle(benchmark::State& state, Make make, Join join)
{
    stage();
    Population<Handle>& p = population<Handle>((int)state.range(0), make);
    size_t i = 0, n = p.keys.size();
    for (auto _ : state) {
        join(p.keys[i]);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ArtJoin(benchmark::State& s)
{
    joinByHandle<nuv::core::Art>(s, makeArt, [](void* key) {
        nuv::core::Art art(static_cast<AIArtHandle>(key));
        benchmark::DoNotOptimize(&art);
    });
}
void BM_DictionaryJoin(benchmark::State& s)
{
    joinByHandle<nuv::core::ai::Dictionary>(s, makeDictionary, [](void* key) {
        nuv::core::ai::Dictionary d(static_cast<_AIDictionary*>(key));
        benchmark::DoNotOptimize(&d);
    });
}
void BM_TextRangeJoin(benchmark::State& s)
{
    joinByHandle<nuv::core::TextRange>(s, makeRange, [](void* key) {
        nuv::plugin::TextRange* r = nuv::plugin::TextRange::acquire(static_cast<ATE::TextRangeRef>(key));
        benchmark::DoNotOptimize(r);
        r->release();
    });
}
BENCHMARK(BM_ArtJoin)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(BM_DictionaryJoin)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(BM_TextRangeJoin)->Arg(1)->Arg(1000)->Arg(100000);

void BM_MapFind(benchmark::State& state)
{
    std::vector<std::unique_ptr<int>> objects;
    std::map<void*, std::pair<void*, int>*> registry;
    std::vector<void*> keys;
    for (int i = 0; i < state.range(0); ++i) {
        objects.emplace_back(new int(i));
        keys.push_back(objects.back().get());
        registry[keys.back()] = new std::pair<void*, int>(keys.back(), 1);
    }
    size_t i = 0, n = keys.size();
    for (auto _ : state) {
        auto it = registry.find(keys[i]);
        benchmark::DoNotOptimize(it);
        if (++i == n)
            i = 0;
    }
    for (auto& e : registry)
        delete e.second;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapFind)->Arg(1)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
