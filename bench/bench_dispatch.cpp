// A host message through PluginMain and the dispatchers, against a bare string comparison and a
// function-pointer call, also with 50, 500 and 2,000 documents open, art held in each or in the
// current one only; a close through the framework while it holds 10,000 and 100,000 objects of
// another document's art, against the same close holding none; a notification fanned out to 1, 10
// and 100 notifiers of its type; one pass of the artboard watcher over 100 and 1,000 artboards.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchHost.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/dispatch/Timer.h"
#include "platform/host/ArtboardSuite.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "tests/support/EmptyApplication.h"

namespace {

struct Counter {
    long n = 0;
    void hit() { ++n; }
};

volatile long gBaseline = 0;
void baselineHandler() { gBaseline = gBaseline + 1; }

SPErr baselineMain(const char* caller, const char* selector, void*)
{
    static void (*const handler)() = baselineHandler;
    if (std::strcmp(caller, "AI Timer") == 0 && std::strcmp(selector, "AI Go") == 0)
        handler();
    return 0;
}

void BM_Baseline(benchmark::State& state)
{
    AITimerMessage record;
    std::memset(&record, 0, sizeof record);
    for (auto _ : state)
        benchmark::DoNotOptimize(baselineMain("AI Timer", "AI Go", &record));
}
BENCHMARK(BM_Baseline);

// The timer message with n documents open, the last current, and a path made through the framework
// in each of them (artInEach) or in the current one only; the objects are kept.
void timerRoundTrip(benchmark::State& state, int n, bool artInEach)
{
    Launched app;
    host::Host& host = app.host;
    std::vector<nuv::core::Art> art;
    for (int i = 0; i < n; ++i) {
        host.setCurrentDocument(host.newDocument("doc" + std::to_string(i)));
        if (!artInEach && i + 1 < n)
            continue;
        art.emplace_back(nuv::core::PathArtType, nuv::core::AbovePaintOrder, nullptr);
        if (!art.back().valid())
            state.SkipWithError("no art made");
    }
    Counter c;
    nuv::core::Timer timer("Bench", 1.0, nuv::core::__Callback<Counter>(&c, &Counter::hit));
    nuv::core::Plugin::instance()->dispatcher()->registerTimer(timer);
    AITimerMessage record;
    std::memset(&record, 0, sizeof record);
    record.d.basic = host.basicSuite();
    record.d.self = host.pluginRef();
    record.timer = timer.aiTimerHandle();
    for (auto _ : state)
        PluginMain("AI Timer", "AI Go", &record);
    state.counters["documents"] = (double)n;
    nuv::core::Plugin::instance()->dispatcher()->unregisterTimer(timer);
    timer.destroy();
}

// Arg: documents open, art made in each, so that every message looks for documents closed
// meanwhile (0, 50, 500, 2,000).
void BM_TimerRoundTrip(benchmark::State& state) { timerRoundTrip(state, (int)state.range(0), true); }
BENCHMARK(BM_TimerRoundTrip)->Arg(0)->Arg(50)->Arg(500)->Arg(2000);

// Arg: documents open, art made in the current (last) one only, the others holding no object of the
// framework (1, 50, 500, 2,000; 1 is the current document alone).
void BM_TimerRoundTripArtInCurrent(benchmark::State& state) { timerRoundTrip(state, (int)state.range(0), false); }
BENCHMARK(BM_TimerRoundTripArtInCurrent)->Arg(1)->Arg(50)->Arg(500)->Arg(2000);

// A close through the framework of a new current document A, while the framework holds objects
// wrapped from the handles of art in another open document B (Art(handle), made while a third
// document was current, so that none is known to be B's). Arg 0: paths in B (10,000, 100,000);
// arg 1: 1 wraps each and keeps the objects, 0 wraps none (the same host and the same close, the
// host's own cost). Time per close; making A is not timed.
void BM_CloseBesideUndecidedArt(benchmark::State& state)
{
    Launched launched;
    host::Host& host = launched.host;
    AIDocumentHandle b = host.newDocument("B");
    host.setCurrentDocument(b);
    host::HostDocument& model = *host.documentModel();
    std::vector<AIArtHandle> paths;
    for (int i = 0; i < state.range(0); ++i) {
        paths.push_back(model.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0}));
        model.tree.attach(paths.back(), model.layers.nth(0)->group, (size_t)i);
    }
    host.setCurrentDocument(host.newDocument("C"));
    std::vector<nuv::core::Art> art;
    if (state.range(1) != 0)
        for (AIArtHandle a : paths)
            art.emplace_back(a);
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    bool closedEach = true;
    for (auto _ : state) {
        state.PauseTiming();
        host.setCurrentDocument(host.newDocument("A"));
        nuv::core::CurrentDocument* current = app->currentDocument();
        state.ResumeTiming();
        closedEach = current && current->close() && closedEach;
    }
    if (!closedEach || host.documents().size() != 2)
        state.SkipWithError("a document did not close");
    state.counters["objects"] = (double)art.size();
    host.setCurrentDocument(b);
    for (nuv::core::Art const& a : art)
        if (!a.valid()) {
            state.SkipWithError("an object of B's art ended");
            break;
        }
}
BENCHMARK(BM_CloseBesideUndecidedArt)->ArgsProduct({{10000, 100000}, {1, 0}})->Unit(benchmark::kMicrosecond);

// Arg 0: notifiers of the delivered type; arg 1: notifiers of another type.
void BM_NotificationFanOut(benchmark::State& state)
{
    host::Host host;
    host.loadPlugin(PluginMain, "Bench");
    host.launch();
    host.setCurrentDocument(host.newDocument("doc"));
    Counter c;
    std::vector<nuv::core::Notifier> notifiers;
    nuv::core::Dispatcher* d = nuv::core::Plugin::instance()->dispatcher();
    for (int i = 0; i < state.range(0); ++i) {
        notifiers.emplace_back(nuv::core::DocumentOpenedNotifierType, nuv::core::__Callback<Counter>(&c, &Counter::hit));
        d->registerNotifier(notifiers.back());
    }
    for (int i = 0; i < state.range(1); ++i) {
        notifiers.emplace_back(nuv::core::DocumentClosedNotifierType, nuv::core::__Callback<Counter>(&c, &Counter::hit));
        d->registerNotifier(notifiers.back());
    }
    _t_AINotifierOpaque* target = nullptr;
    for (auto const& n : host.notifiers())
        if (n->type == "AI Document Opened Notifier" && n->active)
            target = n.get();
    AINotifierMessage record;
    std::memset(&record, 0, sizeof record);
    record.d.basic = host.basicSuite();
    record.d.self = host.pluginRef();
    record.notifier = target;
    record.type = "AI Document Opened Notifier";
    for (auto _ : state)
        PluginMain("AI Notifier", "AI Notify", &record);
    state.counters["notifiers"] = (double)state.range(0);
    for (auto& n : notifiers)
        d->unregisterNotifier(n);
    notifiers.clear();
    host.quit();
}
BENCHMARK(BM_NotificationFanOut)->Args({1, 0})->Args({10, 0})->Args({100, 0})->Args({1, 100});

// One working pass of the artboard watcher (three timer ticks) over a document of n artboards,
// with all four artboard events watched and nothing changing. Arg: n (100, 1,000). Items are
// artboards.
void BM_ArtboardWatcherPass(benchmark::State& state)
{
    host::Host host;
    host.loadPlugin(PluginMain, "Bench");
    host.launch();
    AIDocumentHandle doc = host.newDocument("doc");
    host.setCurrentDocument(doc);
    int n = (int)state.range(0);
    for (int i = 0; i < n; ++i)
        host::addArtboard(doc, "AB" + std::to_string(i), AIRealRect{(AIReal)(600 * i), 0, (AIReal)(600 * i + 500), -500});
    Counter c;
    std::vector<nuv::core::Notifier> notifiers;
    nuv::core::Dispatcher* d = nuv::core::Plugin::instance()->dispatcher();
    for (nuv::core::NotifierType type :
         {nuv::core::ArtboardAddedNotifierType, nuv::core::ArtboardRemovedNotifierType,
          nuv::core::ArtboardChangedNotifierType, nuv::core::CurrentArtboardChangedNotifierType}) {
        notifiers.emplace_back(type, nuv::core::__Callback<Counter>(&c, &Counter::hit));
        d->registerNotifier(notifiers.back());
    }
    host.advance(3.0 / 60.0);  // takes the picture
    for (auto _ : state)
        host.advance(3.0 / 60.0);
    if (c.n != 0)
        state.SkipWithError("an artboard event fired");
    state.SetItemsProcessed(state.iterations() * n);
    for (auto& notifier : notifiers)
        d->unregisterNotifier(notifier);
    notifiers.clear();
    host.quit();
}
BENCHMARK(BM_ArtboardWatcherPass)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
