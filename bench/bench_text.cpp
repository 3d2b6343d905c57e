// The text classes over the simulated host's text engine.
// - TextRange::contents("\n") of a story of Args[0] units with a CR LF every Args[1] (40 or 4),
//   against one direct UTF-16 to UTF-8 conversion and one replace pass; Args[0]: 1,000 to
//   100,000. Per unit it should stay flat.
// - TextStory::words() over Arg words, against splitting the UTF-8 text at spaces; Arg: 100 to
//   10,000.
// - Every glyph ID and origin of one glyph run of Arg glyphs read through glyphID(i) and
//   origin(i), against reading the host's two arrays once; Arg: 100 to 10,000.
// - TextStory::paragraphs() of Arg paragraphs, against splitting the UTF-8 text at CR; Arg: 100
//   to 10,000.
// - For a story of Arg words, ten to a paragraph: TextRangeSet::paragraphs() of a set of a range
//   over each word, and paragraphs() and textFrames() of each word's range; Arg: 1,000 to 16,000.
//   Per range it should stay within 1.5x.
// - TextRangeSet::add of Args[0] ranges into a new set, in document order (Args[1] 0) or
//   scattered (1), against inserting as many spans into a sorted std::vector; Args[0]: 100 to
//   10,000. Per add it should stay within 2x from 100 to 10,000 in either order (the set is
//   destroyed in each iteration, so its release of the ranges is counted too).
// - A one-character insertion and its removal through a range, with Arg ranges living in another
//   story (0, 1,000, 100,000), against the same edit of a std::u16string. It should not grow with
//   the ranges elsewhere.
// - Last, with 1, 1,000 and 100,000 of their kind registered: copy + destroy of a TextRange and of
//   a Font, of one handle (…Copy) and cycling over all (…CopyEach), against a std::shared_ptr out of
//   as many; the factory call for a living range cycling over all (TextRangeJoin), every suite
//   held, against std::map::find in a map of as many. Every interned text class shares the
//   TextRange code.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "bench/support/Registered.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/core/text/TextRange.h"
#include "framework/core/text/TextRangeSet.h"
#include "framework/core/text/TextStory.h"
#include "framework/core/art/Art.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextGlyphRun.h"
#include "framework/core/text/TextLine.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextWord.h"
#include "platform/sdk/ATEGlyphRuns.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/text/TextEngine.h"
#include "platform/system/UnicodeCodec.h"

namespace {

// The bench document, with the text engine's suites and those below held.
BenchDocument& env()
{
    static BenchDocument* e = [] {
        BenchDocument* d = &benchDocument();
        nuv::plugin::__acquireATESuites();
        nuv::plugin::acquireSuite<AITextFrameSuite>();
        nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
        return d;
    }();
    return *e;
}

host::text::TextEngine& engine() { return host::text::TextEngine::instance(); }

// A public story of the text, made through the engine.
nuv::core::TextStory storyOf(std::string const& utf8)
{
    int id = env().doc().text.storyOf(env().doc().text.newTextFrame(utf8));
    ATE::StoryRef ref = static_cast<ATE::StoryRef>(engine().storyRef(id));
    nuv::plugin::TextStory* impl = nuv::plugin::TextStory::acquire(ref);
    nuv::core::TextStory out(*impl);
    impl->release();
    engine().release(ref, host::text::Kind::Story);
    return out;
}

// n UTF-16 units: "é" with a CR LF every `every`.
std::string textOf(int n, int every)
{
    std::string s;
    for (int units = 0, i = 0; units < n; ++i) {
        bool crlf = i % every == every - 1;
        s += crlf ? "\r\n" : "é";
        units += crlf ? 2 : 1;
    }
    return s;
}

void BM_RangeContents(benchmark::State& state)
{
    env();
    nuv::core::TextStory story = storyOf(textOf((int)state.range(0), (int)state.range(1)));
    std::unique_ptr<nuv::core::TextRange> range = story.textRange();
    for (auto _ : state)
        benchmark::DoNotOptimize(range->contents("\n"));
    state.SetItemsProcessed(state.iterations() * range->size());
}
BENCHMARK(BM_RangeContents)->ArgsProduct({{1000, 10000, 100000}, {40, 4}});

void BM_DirectConversion(benchmark::State& state)
{
    std::string utf8 = textOf((int)state.range(0), (int)state.range(1));
    nuvsys::unicode::UTF32String chars;
    nuvsys::unicode::decodeUTF8(utf8.data(), utf8.size(), chars, true);
    nuvsys::unicode::UTF16String units;
    for (uint32_t c : chars)
        nuvsys::unicode::appendUTF16(c, units);
    for (auto _ : state) {
        nuvsys::unicode::UTF32String decoded;
        nuvsys::unicode::decodeUTF16(units.data(), units.size(), decoded, true);
        std::string out;
        for (size_t i = 0; i < decoded.size(); ++i) {
            if (decoded[i] == '\r') {
                out += '\n';
                if (i + 1 < decoded.size() && decoded[i + 1] == '\n')
                    ++i;
            } else {
                nuvsys::unicode::appendUTF8(decoded[i], out);
            }
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)units.size());
}
BENCHMARK(BM_DirectConversion)->ArgsProduct({{1000, 10000, 100000}, {40, 4}});

std::string wordsOf(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += i ? " word" : "word";
    return s;
}

void BM_StoryWords(benchmark::State& state)
{
    env();
    nuv::core::TextStory story = storyOf(wordsOf((int)state.range(0)));
    for (auto _ : state) {
        std::vector<std::unique_ptr<nuv::core::TextWord>> words = story.words();
        benchmark::DoNotOptimize(words.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoryWords)->Arg(100)->Arg(1000)->Arg(10000);

void BM_SplitAtSpaces(benchmark::State& state)
{
    std::string text = wordsOf((int)state.range(0));
    for (auto _ : state) {
        std::vector<std::string> words;
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == ' ') {
                if (i > start)
                    words.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        benchmark::DoNotOptimize(words.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SplitAtSpaces)->Arg(100)->Arg(1000)->Arg(10000);

// The one glyph run of a line of n characters.
std::unique_ptr<nuv::core::TextGlyphRun> runOf(int n)
{
    nuv::core::Art art(env().doc().text.newTextFrame(std::string((size_t)n, 'x')));
    std::vector<std::unique_ptr<nuv::core::TextLine>> lines = art.text()->textLines();
    std::vector<std::unique_ptr<nuv::core::TextGlyphRun>> runs = lines.at(0)->glyphRuns();
    return std::move(runs.at(0));
}

void BM_GlyphRunIndexedReads(benchmark::State& state)
{
    env();
    int n = (int)state.range(0);
    std::unique_ptr<nuv::core::TextGlyphRun> run = runOf(n);
    for (auto _ : state) {
        int id = 0;
        nuv::core::ArtboardPoint p;
        for (int i = 0; i < n; ++i) {
            run->glyphID(i, id);
            run->origin(i, p);
        }
        benchmark::DoNotOptimize(id);
        benchmark::DoNotOptimize(&p);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GlyphRunIndexedReads)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(2);

void BM_GlyphRunArraysOnce(benchmark::State& state)
{
    env();
    int n = (int)state.range(0);
    std::unique_ptr<nuv::core::TextGlyphRun> run = runOf(n);
    std::unique_ptr<ATE::IGlyphRun> host = run->ateGlyphRun();
    for (auto _ : state) {
        ATE::IArrayGlyphID ids = host->GetGlyphIDs();
        ATE::IArrayRealPoint origins = host->GetOrigins();
        int id = 0;
        double x = 0, y = 0;
        for (int i = 0, count = ids.GetSize(); i < count; ++i)
            id = ids.Item(i);
        for (int i = 0, count = origins.GetSize(); i < count; ++i) {
            ASRealPoint p = origins.Item(i);
            x = p.h;
            y = -p.v;
        }
        benchmark::DoNotOptimize(id);
        benchmark::DoNotOptimize(x + y);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GlyphRunArraysOnce)->Arg(100)->Arg(1000)->Arg(10000);

std::string paragraphsOf(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "a paragraph\r";
    return s;
}

void BM_StoryParagraphs(benchmark::State& state)
{
    env();
    nuv::core::TextStory story = storyOf(paragraphsOf((int)state.range(0)));
    for (auto _ : state) {
        std::vector<std::unique_ptr<nuv::core::TextPara>> paras = story.paragraphs();
        benchmark::DoNotOptimize(paras.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoryParagraphs)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(3);

void BM_SplitAtCR(benchmark::State& state)
{
    std::string text = paragraphsOf((int)state.range(0));
    for (auto _ : state) {
        std::vector<std::string> paras;
        size_t start = 0;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\r') {
                paras.push_back(text.substr(start, i + 1 - start));
                start = i + 1;
            }
        if (start < text.size())
            paras.push_back(text.substr(start));
        benchmark::DoNotOptimize(paras.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SplitAtCR)->Arg(100)->Arg(1000)->Arg(10000);

// A story of n words, ten to a paragraph, in one frame, and a range over each word.
struct WordRanges {
    nuv::core::TextStory story;
    std::vector<nuv::core::TextRange> words;
    explicit WordRanges(int n)
    {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += i % 10 == 9 ? "word\r" : "word ";
        story = storyOf(text);
        std::unique_ptr<nuv::core::TextRange> whole = story.textRange();
        for (int i = 0; i < n; ++i) {
            std::unique_ptr<nuv::core::TextRange> r = whole->duplicate();
            r->setRange(5 * i, 5 * i + 4);
            words.push_back(*r);
        }
    }
};

void BM_SetParagraphs(benchmark::State& state)
{
    env();
    WordRanges w((int)state.range(0));
    nuv::core::TextRangeSet set;
    for (nuv::core::TextRange const& r : w.words)
        set.add(r);
    for (auto _ : state) {
        std::vector<std::unique_ptr<nuv::core::TextPara>> paras = set.paragraphs();
        benchmark::DoNotOptimize(paras.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetParagraphs)->Arg(1000)->Arg(4000)->Arg(16000);

// One list (paragraphs, frames) of each word's range.
template <typename List>
void eachWord(benchmark::State& state, List list)
{
    env();
    WordRanges w((int)state.range(0));
    for (auto _ : state)
        for (nuv::core::TextRange const& r : w.words)
            benchmark::DoNotOptimize(list(r).data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WordParagraphs(benchmark::State& s) { eachWord(s, [](nuv::core::TextRange const& r) { return r.paragraphs(); }); }
BENCHMARK(BM_WordParagraphs)->Arg(1000)->Arg(4000)->Arg(16000);

void BM_WordFrames(benchmark::State& s) { eachWord(s, [](nuv::core::TextRange const& r) { return r.textFrames(); }); }
BENCHMARK(BM_WordFrames)->Arg(1000)->Arg(4000)->Arg(16000);

// The starts 0 to n - 1, in order or scattered (i * 7919 mod n, a prime step).
std::vector<int> startsOf(int n, bool scattered)
{
    std::vector<int> out((size_t)n);
    for (int i = 0; i < n; ++i)
        out[(size_t)i] = scattered ? (int)((long long)i * 7919 % n) : i;
    return out;
}

void BM_RangeSetAdds(benchmark::State& state)
{
    env();
    int n = (int)state.range(0);
    nuv::core::TextStory story = storyOf(std::string((size_t)n + 1, 'x'));
    std::unique_ptr<nuv::core::TextRange> whole = story.textRange();
    std::vector<nuv::core::TextRange> ranges;
    for (int start : startsOf(n, state.range(1) != 0)) {
        std::unique_ptr<nuv::core::TextRange> r = whole->duplicate();
        r->setRange(start, start + 1);
        ranges.push_back(*r);
    }
    for (auto _ : state) {
        nuv::core::TextRangeSet set;
        for (nuv::core::TextRange const& r : ranges)
            set.add(r);
        benchmark::DoNotOptimize(set.size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RangeSetAdds)->ArgsProduct({{100, 1000, 10000}, {0, 1}});

void BM_SortedVectorInserts(benchmark::State& state)
{
    int n = (int)state.range(0);
    std::vector<int> starts = startsOf(n, state.range(1) != 0);
    for (auto _ : state) {
        std::vector<std::pair<int, int>> spans;
        for (int start : starts) {
            std::pair<int, int> span(start, start + 1);
            spans.insert(std::upper_bound(spans.begin(), spans.end(), span), span);
        }
        benchmark::DoNotOptimize(spans.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SortedVectorInserts)->ArgsProduct({{100, 1000, 10000}, {0, 1}});

// n living host ranges in a story of their own.
struct LivingRanges {
    std::vector<void*> refs;
    explicit LivingRanges(int n)
    {
        int id = env().doc().text.newStory(host::text::Units(100, 'x'));
        for (int i = 0; i < n; ++i)
            refs.push_back(engine().newRange(host::text::Span{id, i % 100, 100}));
    }
    ~LivingRanges()
    {
        for (void* r : refs)
            engine().release(r, host::text::Kind::TextRange);
    }
};

void BM_EditWithRangesElsewhere(benchmark::State& state)
{
    env();
    LivingRanges elsewhere((int)state.range(0));
    nuv::core::TextStory story = storyOf(std::string(1000, 'x'));
    std::unique_ptr<nuv::core::TextRange> at = story.textRange();
    at->setRange(500, 500);
    for (auto _ : state) {
        at->insertAfter("y");
        at->remove();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EditWithRangesElsewhere)->Arg(0)->Arg(1000)->Arg(100000);

void BM_U16StringEdit(benchmark::State& state)
{
    std::u16string text(1000, u'x');
    for (auto _ : state) {
        text.insert(500, 1, u'y');
        text.erase(500, 1);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_U16StringEdit);

// Ranges of one story, each held by a public handle; the keys are their host references.
bench::Registered<nuv::core::TextRange>& ranges(benchmark::State& state)
{
    env();
    return bench::registered<nuv::core::TextRange>((int)state.range(0), [](bench::Registered<nuv::core::TextRange>& p, int n) {
        int story = env().doc().text.newStory(host::text::Units(10, 'x'));
        for (int i = 0; i < n; ++i) {
            ATE::TextRangeRef ref = static_cast<ATE::TextRangeRef>(engine().newRange(host::text::Span{story, 0, i % 10}));
            nuv::plugin::TextRange* impl = nuv::plugin::TextRange::acquire(ref);
            p.handles.emplace_back(new nuv::core::TextRange(*impl));
            impl->release();
            engine().release(ref, host::text::Kind::TextRange);
            p.keys.push_back(ref);
        }
    });
}

// Font keys are numbers dressed as pointers: registering one asks the host nothing.
bench::Registered<nuv::core::Font>& fonts(benchmark::State& state)
{
    env();
    return bench::registered<nuv::core::Font>((int)state.range(0), [](bench::Registered<nuv::core::Font>& p, int n) {
        for (int i = 0; i < n; ++i)
            p.handles.emplace_back(new nuv::core::Font(reinterpret_cast<AIFontKey>((std::uintptr_t)(i + 1) * 16)));
    });
}

void BM_TextRangeCopy(benchmark::State& s) { bench::copyOne(s, ranges(s)); }
void BM_TextRangeCopyEach(benchmark::State& s) { bench::copyEach(s, ranges(s)); }
void BM_TextRangeJoin(benchmark::State& s)
{
    bench::joinEach(s, ranges(s), [](void* key) {
        nuv::plugin::TextRange* r = nuv::plugin::TextRange::acquire(static_cast<ATE::TextRangeRef>(key));
        benchmark::DoNotOptimize(r);
        r->release();
    });
}
void BM_FontCopy(benchmark::State& s) { bench::copyOne(s, fonts(s)); }
void BM_FontCopyEach(benchmark::State& s) { bench::copyEach(s, fonts(s)); }

bool const gRegistered =
    bench::registerBySize({1, 1000, 100000}, bench::withBaselines({{"BM_TextRangeCopy", BM_TextRangeCopy},
                                                                   {"BM_TextRangeCopyEach", BM_TextRangeCopyEach},
                                                                   {"BM_TextRangeJoin", BM_TextRangeJoin},
                                                                   {"BM_FontCopy", BM_FontCopy},
                                                                   {"BM_FontCopyEach", BM_FontCopyEach}}));

}  // namespace

BENCHMARK_MAIN();
