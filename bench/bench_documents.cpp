// Opening a document while the plug-in holds art objects.
// - Beside N held objects (1,000, 10,000, 100,000) of another open document's art, against the same
//   open holding none (…/N/0): a new document the user makes (…UserNew…), a file the user opens
//   (…UserOpen…), a new document the framework makes from a host preset (…FrameworkNew…) and a
//   file the framework opens (…FrameworkOpen…). Time per open; each document is closed after it,
//   outside the timing (the user's through the host, the framework's through its own close).
// - A document of n art (100, 1,000, 10,000) opened beside a few held objects of another document's
//   art, against the same open holding none (…/n/0). The host's files carry no art, so the
//   document is made with its art first and then opened as the host opens a file it has read:
//   made current, then the notifications of an open. Only those are timed; making the document
//   and closing it are not, and cost far more than the open, so the iterations are fixed rather
//   than left to the minimum time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/support/BenchHost.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/Document.h"
#include "framework/core/dispatch/Illustrator.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "tests/support/EmptyApplication.h"

namespace {

// A file for the host to open, removed with its folder at the end of the run.
struct DocumentFile {
    DocumentFile()
    {
        char folder[] = "/tmp/bench_documents.XXXXXX";
        if (!mkdtemp(folder))
            return;
        dir = folder;
        path = dir + "/Plan.ai";
        std::ofstream(path) << "bench document\n";
    }
    ~DocumentFile()
    {
        if (dir.empty())
            return;
        std::remove(path.c_str());
        rmdir(dir.c_str());
    }
    std::string dir, path;
};

DocumentFile& documentFile()
{
    static DocumentFile file;
    return file;
}

// n paths on the first layer of a new current document, wrapped while it is current, so that every
// object knows it is that document's and a close of another asks nothing of it.
struct HeldArt {
    HeldArt(host::Host& host, int n)
    {
        document = host.newDocument("Held");
        host.setCurrentDocument(document);
        host::HostDocument& model = *document->model;
        for (int i = 0; i < n; ++i) {
            AIArtHandle path = model.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
            model.tree.attach(path, model.layers.nth(0)->group, (size_t)i);
            art.emplace_back(path);
        }
    }
    bool allValid() const
    {
        for (nuv::core::Art const& a : art)
            if (!a.valid())
                return false;
        return true;
    }

    AIDocumentHandle document;
    std::vector<nuv::core::Art> art;
};

// Times open() beside state.range(0) held objects when state.range(1) is 1, none when 0; close(d)
// follows each open outside the timing. open answers what close takes, falsy when nothing opened.
template <typename Open, typename Close>
void openBesideHeld(benchmark::State& state, Launched& launched, Open open, Close close)
{
    Pool pool;
    host::Host& host = launched.host;
    HeldArt held(host, state.range(1) != 0 ? (int)state.range(0) : 0);
    size_t before = host.documents().size();
    bool openedEach = true;
    for (auto _ : state) {
        auto opened = open();
        state.PauseTiming();
        openedEach = opened && openedEach;
        if (opened)
            close(opened);
        state.ResumeTiming();
    }
    if (!openedEach || host.documents().size() != before)
        state.SkipWithError("a document did not open or close");
    else if (!held.allValid())
        state.SkipWithError("a held object ended");
    state.counters["objects"] = (double)held.art.size();
}

void BM_UserNewBesideHeldArt(benchmark::State& state)
{
    Launched launched;
    host::Host& host = launched.host;
    openBesideHeld(
        state, launched, [&host] { return host.createDocument("New"); },
        [&host](AIDocumentHandle d) { host.closeDocument(d); });
}

void BM_UserOpenBesideHeldArt(benchmark::State& state)
{
    Launched launched;
    host::Host& host = launched.host;
    std::string path = documentFile().path;
    openBesideHeld(
        state, launched, [&host, &path] { return host.openDocument(path); },
        [&host](AIDocumentHandle d) { host.closeDocument(d); });
}

void BM_FrameworkNewBesideHeldArt(benchmark::State& state)
{
    Launched launched;
    openBesideHeld(
        state, launched,
        [] {
            std::unique_ptr<nuv::core::Document> d(new nuv::core::Document("Print", false));
            if (!d->exists())
                d.reset();
            return d;
        },
        [](std::unique_ptr<nuv::core::Document>& d) {
            d->close();
            d.reset();
        });
}

void BM_FrameworkOpenBesideHeldArt(benchmark::State& state)
{
    Launched launched;
    std::string path = documentFile().path;
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    openBesideHeld(
        state, launched,
        [app, &path] { return app->openDocument(path, nuv::core::RGBColorModel, false, false); },
        [](std::unique_ptr<nuv::core::Document>& d) {
            d->close();
            d.reset();
        });
}

// Arg 0: held objects (1,000, 10,000, 100,000); arg 1: 1 holds them, 0 holds none (the baseline).
BENCHMARK(BM_UserNewBesideHeldArt)->ArgsProduct({{1000, 10000, 100000}, {1, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserOpenBesideHeldArt)->ArgsProduct({{1000, 10000, 100000}, {1, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameworkNewBesideHeldArt)->ArgsProduct({{1000, 10000, 100000}, {1, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameworkOpenBesideHeldArt)->ArgsProduct({{1000, 10000, 100000}, {1, 0}})->Unit(benchmark::kMicrosecond);

// Groups of a group and nine paths below root until about n art are made; answers how many.
int fillGroups(host::HostDocument& model, AIArtHandle root, int n)
{
    int made = 0;
    for (size_t g = 0; made < n; ++g) {
        AIArtHandle group = model.newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
        model.tree.attach(group, root, g);
        ++made;
        for (size_t i = 0; i < 9 && made < n; ++i, ++made)
            model.tree.attach(model.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0}), group, i);
    }
    return made;
}

// A document not yet announced, with n art: a symbol's definition and a pattern's art of ten
// each, the rest in groups of ten on two layers.
AIDocumentHandle documentOfArt(host::Host& host, int n)
{
    AIDocumentHandle document = host.newDocument("Art.ai");
    host::HostDocument& model = *document->model;
    typedef host::HostDocument Model;
    for (Model::ResourceKind kind : {Model::SymbolResource, Model::PatternResource}) {
        AIArtHandle source = model.newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
        model.tree.attach(source, model.layers.nth(0)->group, 0);
        fillGroups(model, source, 9);
        model.setResourceArt(model.newResource(kind, kind == Model::SymbolResource ? "Symbol" : "Pattern"), source);
        model.disposeArt(source);
    }
    model.newLayer("Layer 2");
    int rest = n - 20;
    fillGroups(model, model.layers.nth(0)->group, rest / 2);
    fillGroups(model, model.layers.nth(1)->group, rest - rest / 2);
    return document;
}

// Arg 0: art in the document opened (100, 1,000, 10,000); arg 1: objects held of another document's art
// (3; 0 is the baseline).
void BM_OpenDocumentOfArt(benchmark::State& state)
{
    Pool pool;
    Launched launched;
    host::Host& host = launched.host;
    HeldArt held(host, (int)state.range(1));
    size_t before = host.documents().size();
    size_t art = 0;
    bool closedEach = true;
    for (auto _ : state) {
        state.PauseTiming();
        AIDocumentHandle opened = documentOfArt(host, (int)state.range(0));
        art = opened->model->artCount();
        state.ResumeTiming();
        // As the host opens a file it has read (HostEvents.md).
        host.setCurrentDocument(opened);
        host.notify("AI Document Opened Notifier");
        host.notify("AI Document Changed Notifier");
        host.notify("AI Current Layer Notifier");
        state.PauseTiming();
        closedEach = host.closeDocument(opened) && closedEach;
        state.ResumeTiming();
    }
    if (!closedEach || host.documents().size() != before)
        state.SkipWithError("a document did not close");
    else if (!held.allValid())
        state.SkipWithError("a held object ended");
    state.counters["objects"] = (double)held.art.size();
    state.counters["art"] = (double)art;
}
BENCHMARK(BM_OpenDocumentOfArt)->Args({100, 3})->Args({100, 0})->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDocumentOfArt)->Args({1000, 3})->Args({1000, 0})->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDocumentOfArt)->Args({10000, 3})->Args({10000, 0})->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
