// One annotation pass through PluginMain (the drawing state reset, N lines and N texts drawn by the
// annotator's callback) against the same drawer calls made directly through the host's suite,
// with 10 and 1,000 host fonts installed: the reset looks its face up by name at every pass. And
// one tool message through PluginMain with the annotation watch and without it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/support/BenchHost.h"
#include "framework/Sources/dispatch/nuvpluginAnnotate.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/core/dispatch/Annotator.h"
#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/dispatch/Tool.h"
#include "platform/host/AnnotatorSuite.h"
#include "platform/host/DocumentViewSuite.h"
#include "platform/host/FontSuite.h"
#include "platform/host/SuiteCatalogue.h"
#include "tests/support/EmptyApplication.h"

namespace {

// n fonts, the regular annotation face last, so that a look-up by name walks them all.
void installFonts(int n)
{
    std::vector<std::string> names;
    for (int i = 0; i < n - 1; ++i)
        names.push_back("Font " + std::to_string(i));
    names.push_back("Lucida Grande");
    host::setInstalledFonts(names);
}

// Draws n lines and n labels, as a tool's feedback would.
struct Marks {
    int n = 0;
    void draw()
    {
        namespace annotate = nuv::plugin::annotate;
        for (int i = 0; i < n; ++i) {
            annotate::line(nuv::plugin::Point(i, 0), nuv::plugin::Point(i, 100));
            annotate::text("label", nuv::plugin::Point(i, 110), false);
        }
    }
};

// Arg 0: lines and texts drawn; arg 1: installed fonts.
void BM_AnnotationPass(benchmark::State& state)
{
    Pool pool;
    Launched app;
    AIDocumentHandle doc = app.host.newDocument("doc");
    app.host.setCurrentDocument(doc);
    installFonts((int)state.range(1));
    Marks marks;
    marks.n = (int)state.range(0);
    nuv::core::Annotator annotator("Bench", nuv::core::__Callback<Marks>(&marks, &Marks::draw));
    nuv::core::Dispatcher* d = nuv::core::Plugin::instance()->dispatcher();
    d->registerAnnotator(annotator);

    AIAnnotatorDrawer drawer;
    AIRect32 rect = {0, 0, 800, 600};
    AIAnnotatorMessage record;
    std::memset(&record, 0, sizeof record);
    record.d.basic = app.host.basicSuite();
    record.d.self = app.host.pluginRef();
    record.annotator = annotator.aiAnnotatorHandle();
    record.view = host::documentView(doc);
    record.draw = 1;
    record.invalidationRects = &rect;
    record.numInvalidationRects = 1;
    record.drawContext = &drawer;
    for (auto _ : state) {
        drawer.calls.clear();
        PluginMain("AI Annotation", "AI Draw", &record);
    }
    state.counters["calls"] = (double)drawer.calls.size();
    d->unregisterAnnotator(annotator);
    annotator.destroy();
}
BENCHMARK(BM_AnnotationPass)->ArgsProduct({{1, 10, 100}, {10, 1000}});

// The same drawer calls, with the font key found once and one host string per label.
void BM_DirectDrawerCalls(benchmark::State& state)
{
    Pool pool;
    Launched app;
    installFonts((int)state.range(1));
    const int n = (int)state.range(0);
    AIAnnotatorDrawerSuite& s = host::suiteTable<AIAnnotatorDrawerSuite>();
    AIUnicodeStringSuite& us = host::suiteTable<AIUnicodeStringSuite>();
    AIFontSuite& fonts = host::suiteTable<AIFontSuite>();
    AIFontKey regular = nullptr;
    ASInt32 count = 0;
    fonts.CountFonts(&count);
    fonts.IndexFontList(count - 1, &regular);
    AIAnnotatorDrawer drawer;
    const AIRGBColor black = {0, 0, 0};
    for (auto _ : state) {
        drawer.calls.clear();
        s.SetFont(&drawer, regular);
        s.SetFontSize(&drawer, 13);
        s.SetColor(&drawer, black);
        s.SetOpacity(&drawer, 1);
        s.SetLineWidth(&drawer, 1);
        for (int i = 0; i < n; ++i) {
            s.DrawLine(&drawer, AIPoint{i, 0}, AIPoint{i, 100});
            AIUnicodeStringRef label = nullptr;
            us.Initialize(&label, "label", 5, kAIUTF8CharacterEncoding);
            AIRect r = {0, 0, 0, 0};
            s.GetTextBounds(&drawer, label, nullptr, true, &r);
            AIRect at = {i, 110, i + (r.right - r.left), 110 + (r.bottom - r.top)};
            s.DrawText(&drawer, label, kAIAnnotatorAlignLeft, false, &at);
            us.Destroy(label);
        }
        s.SetLineWidth(&drawer, 1);
    }
    state.counters["calls"] = (double)drawer.calls.size();
}
BENCHMARK(BM_DirectDrawerCalls)->ArgsProduct({{1, 10, 100}, {10, 1000}});

// One "AI Tool"/"AI Track Cursor" message through PluginMain to the selected tool, with the
// annotation watch and without it. Arg 0: 1 with the watch; arg 1: 1 when the cursor moves at
// every message, so that each one redraws the view's annotations, 0 when it stays.
void BM_ToolMessageWatch(benchmark::State& state)
{
    Pool pool;
    Launched app;
    app.host.setCurrentDocument(app.host.newDocument("doc"));
    nuv::core::Tool tool((short)-2, (short)-2, "Pen", "tip", (short)0, (short)0, nuv::core::Tool::NoOptions);
    tool.setSelected();
    nuv::plugin::__annotationWatchOn = state.range(0) != 0;
    bool moves = state.range(1) != 0;
    AIToolMessage record;
    std::memset(&record, 0, sizeof record);
    record.d.basic = app.host.basicSuite();
    record.d.self = app.host.pluginRef();
    record.tool = tool.aiToolHandle();
    record.pressure = 127;
    record.stylusWheel = 127;
    long n = 0;
    for (auto _ : state) {
        ++n;
        if (moves)
            record.cursor.h = (float)(n % 100);
        PluginMain("AI Tool", "AI Track Cursor", &record);
        if ((n & 0xFFFF) == 0)
            host::clearInvalidatedRects();
    }
    nuv::plugin::__annotationWatchOn = true;
    host::clearInvalidatedRects();
    tool.destroy();
}
BENCHMARK(BM_ToolMessageWatch)->ArgNames({"watch", "moves"})->ArgsProduct({{0, 1}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
