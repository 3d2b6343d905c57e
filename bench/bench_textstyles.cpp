// Text features and inspectors over the simulated host's text engine.
// - Reading a plain attribute (fontSize) and an enumerated one (figureStyle) through public
//   character features, against calling the suite's getter directly, per read.
// - TextCharInspector::fontSize() and font() over a range of Arg runs, against reading the
//   engine's arrays directly; Arg: 10, 100, 1,000.
// - duplicate() and destroy of public features, against the suite's Clone and Release.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/core/text/TextCharFeatures.h"
#include "framework/core/text/TextCharInspector.h"
#include "framework/core/text/TextRange.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/FontSuite.h"
#include "platform/host/text/TextAttributes.h"
#include "platform/host/text/TextDocument.h"

namespace {

// The bench document, with the text engine's suites and those below held.
BenchDocument& env()
{
    // The lambda runs only on the first call, as the initializer of the static pointer. The suites
    // are therefore acquired once per process however many benchmarks call env(), and later calls
    // just return the stored document.
    static BenchDocument* e = [] {
        // The document comes first: its constructor sets sSPBasic and opens the current document
        // before any suite below is acquired.
        BenchDocument* d = &benchDocument();
        nuv::plugin::__acquireATESuites();
        nuv::plugin::acquireSuite<AIATEPaintSuite>();
        nuv::plugin::acquireSuite<AIFontSuite>();
        return d;
    }();
    return *e;
}

host::text::TextEngine& engine() { return host::text::TextEngine::instance(); }

// A public range over a story of n characters whose every other character has a size and a
// font of its own, so the text has n runs.
nuv::core::TextRange runsOf(int n)
{
    // Each call adds a new story of n 'x' units to the current document. A benchmark at Arg 1000
    // therefore adds a 1,000-character story beside those of earlier cases.
    int id = env().doc().text.newStory(host::text::Units((size_t)n, 'x'));
    AIFontKey font = host::addFont(host::FontSpec{"Bench-Regular", "Bench", "Regular"});
    // Only even positions get local attributes. For n = 4, characters 0 and 2 are styled and 1 and
    // 3 keep the story's own, so runs alternate styled and plain: four runs. For n = 5 there are
    // five.
    for (int i = 0; i < n; i += 2) {
        host::text::Attributes a;
        // Sizes cycle through 10 + i % 7: i = 0, 2, 4, 6 give 10, 12, 14, 16, then i = 8 gives 11.
        a.values[host::text::CharAttr::kFontSize].number = 10 + i % 7;
        a.values[host::text::CharAttr::kFont].fontKey = font;
        // Each span covers one character, [i, i + 1).
        host::text::applyLocal({host::text::Span{id, i, i + 1}}, true, a, false);
    }
    // The range covers the whole story, 0 to n.
    ATE::TextRangeRef ref = static_cast<ATE::TextRangeRef>(engine().newRange(host::text::Span{id, 0, n}));
    nuv::plugin::TextRange* impl = nuv::plugin::TextRange::acquire(ref);
    // out is made from impl before the two releases below, which give back this function's own
    // acquisitions of the wrapper and of the engine range.
    nuv::core::TextRange out(*impl);
    impl->release();
    engine().release(ref, host::text::Kind::TextRange);
    return out;
}

void BM_PublicFontSize(benchmark::State& state)
{
    // Called before the timed loop, so the one-time host and suite setup never falls inside a
    // measured iteration.
    env();
    nuv::core::TextCharFeatures f;
    // The size is set so that the read finds an assigned value rather than an unset one.
    f.setFontSize(12);
    double v = 0;
    for (auto _ : state) {
        f.fontSize(v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_PublicFontSize);

void BM_SuiteFontSize(benchmark::State& state)
{
    env();
    nuv::core::TextCharFeatures f;
    f.setFontSize(12);
    // The engine handle behind the same features object, so this case reads exactly what
    // BM_PublicFontSize reads. The gap between the two is the public layer's cost.
    ATE::CharFeaturesRef ref = nuv::core::__accessImpl(f)->ref();
    ATE::ATEBool8 assigned = 0;
    ASReal v = 0;
    for (auto _ : state) {
        // assigned receives whether the size is set; it is not checked here.
        __nuvplugin_sCharFeatures->GetFontSize(ref, &assigned, &v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_SuiteFontSize);

void BM_PublicFigureStyle(benchmark::State& state)
{
    env();
    nuv::core::TextCharFeatures f;
    // Unlike font size, the public and suite values have distinct enum types,
    // nuv::core::FigureStyle and ATE::FigureStyle.
    f.setFigureStyle(nuv::core::ProportionalLiningFigureStyle);
    nuv::core::FigureStyle v = nuv::core::DefaultFigureStyle;
    for (auto _ : state) {
        f.figureStyle(v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_PublicFigureStyle);

void BM_SuiteFigureStyle(benchmark::State& state)
{
    env();
    nuv::core::TextCharFeatures f;
    f.setFigureStyle(nuv::core::ProportionalLiningFigureStyle);
    ATE::CharFeaturesRef ref = nuv::core::__accessImpl(f)->ref();
    ATE::ATEBool8 assigned = 0;
    ATE::FigureStyle v = ATE::kDefaultFigureStyle;
    for (auto _ : state) {
        __nuvplugin_sCharFeatures->GetFigureStyle(ref, &assigned, &v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_SuiteFigureStyle);

void BM_InspectorFontSize(benchmark::State& state)
{
    env();
    // Story setup and the inspector are outside the loop, so each iteration times one full read
    // over all n runs.
    nuv::core::TextRange range = runsOf((int)state.range(0));
    std::unique_ptr<nuv::core::TextCharInspector> inspector = range.charInspector();
    for (auto _ : state)
        benchmark::DoNotOptimize(inspector->fontSize());
}
BENCHMARK(BM_InspectorFontSize)->Arg(10)->Arg(100)->Arg(1000);

void BM_ArraysFontSize(benchmark::State& state)
{
    env();
    nuv::core::TextRange range = runsOf((int)state.range(0));
    std::unique_ptr<nuv::core::TextCharInspector> inspector = range.charInspector();
    // The same inspector's engine handle, so both cases read the same runs.
    ATE::CharInspectorRef ref = nuv::core::__accessImpl(*inspector)->ref();
    for (auto _ : state) {
        ATE::ArrayRealRef array = nullptr;
        // A new array is fetched in every iteration and released at its end, so arrays do not pile
        // up across iterations.
        __nuvplugin_sCharInspector->GetFontSize(ref, &array);
        ASInt32 n = 0;
        __nuvplugin_sArrayReal->GetSize(array, &n);
        // The values are copied out one Item call at a time, with no reserve, giving a vector of
        // all n sizes as the result.
        std::vector<double> out;
        for (ASInt32 i = 0; i < n; ++i) {
            ASReal v = 0;
            __nuvplugin_sArrayReal->Item(array, i, &v);
            out.push_back(v);
        }
        __nuvplugin_sArrayReal->Release(array);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ArraysFontSize)->Arg(10)->Arg(100)->Arg(1000);

void BM_InspectorFont(benchmark::State& state)
{
    env();
    nuv::core::TextRange range = runsOf((int)state.range(0));
    std::unique_ptr<nuv::core::TextCharInspector> inspector = range.charInspector();
    for (auto _ : state)
        benchmark::DoNotOptimize(inspector->font());
}
BENCHMARK(BM_InspectorFont)->Arg(10)->Arg(100)->Arg(1000);

void BM_ArraysFont(benchmark::State& state)
{
    env();
    nuv::core::TextRange range = runsOf((int)state.range(0));
    std::unique_ptr<nuv::core::TextCharInspector> inspector = range.charInspector();
    ATE::CharInspectorRef ref = nuv::core::__accessImpl(*inspector)->ref();
    for (auto _ : state) {
        ATE::ArrayFontRefRef array = nullptr;
        __nuvplugin_sCharInspector->GetFont(ref, &array);
        ASInt32 n = 0;
        __nuvplugin_sArrayFontRef->GetSize(array, &n);
        std::vector<AIFontKey> out;
        for (ASInt32 i = 0; i < n; ++i) {
            ATE::FontRef font = nullptr;
            __nuvplugin_sArrayFontRef->Item(array, i, &font);
            AIFontKey key = nullptr;
            // Each FontRef is turned into a font key, then released once its key is taken. This is
            // one acquire and one release per run.
            __nuvplugin_sAIFont->FontKeyFromFont(font, &key);
            out.push_back(key);
            __nuvplugin_sFont->Release(font);
        }
        __nuvplugin_sArrayFontRef->Release(array);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ArraysFont)->Arg(10)->Arg(100)->Arg(1000);

void BM_DuplicateDestroy(benchmark::State& state)
{
    env();
    nuv::core::TextCharFeatures f;
    f.setFontSize(12);
    // Tracking is set too, so the copy carries two assigned attributes.
    f.setTracking(20);
    // The temporary that duplicate() returns dies at the end of the statement, so its destruction
    // is timed along with the copy.
    for (auto _ : state)
        benchmark::DoNotOptimize(f.duplicate());
}
BENCHMARK(BM_DuplicateDestroy);

void BM_CloneRelease(benchmark::State& state)
{
    env();
    nuv::core::TextCharFeatures f;
    f.setFontSize(12);
    f.setTracking(20);
    ATE::CharFeaturesRef ref = nuv::core::__accessImpl(f)->ref();
    for (auto _ : state) {
        ATE::CharFeaturesRef copy = nullptr;
        // Clone and Release in the same iteration, matching the duplicate-and-destroy pair above.
        __nuvplugin_sCharFeatures->Clone(ref, &copy);
        benchmark::DoNotOptimize(copy);
        __nuvplugin_sCharFeatures->Release(copy);
    }
}
BENCHMARK(BM_CloneRelease);

}  // namespace

BENCHMARK_MAIN();
