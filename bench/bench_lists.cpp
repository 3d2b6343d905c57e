// The list and column views against the standard library doing the bare part of their work:
// (1) a full reload of N entries through the delegate, first with new items and then from the
// item cache, against building and probing a map of the id paths; (2) setCurrentID of the last
// entry against std::find_if over the records; (3) autosizeAllColumns of a three-column view
// against measuring the same strings with the stand-in's font metric; (4) the public
// ListView::update() against copying N pointers; (5) the public list view changed one entry at a
// time (bench/support/EntryChanges.h): removals and insertions; (6) one entry given many times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench/support/BenchHost.h"
#include "bench/support/EntryChanges.h"
#include "framework/Sources/lists/nuvpluginColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnView.h"
#include "framework/cocoa/x3b1d7e42CocoaListOutlineView.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/lists/ListView.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSString.h"
#include "platform/host/Host.h"
#include "tests/support/EmptyApplication.h"

namespace {

std::string idOf(long i) { return "entry-" + std::to_string(i); }

// Records the view deletes with itself.
nuv::plugin::EntriesWidget::EntryList listRecords(long n)
{
    nuv::plugin::EntriesWidget::EntryList out;
    for (long i = 0; i < n; ++i)
        out.push_back(new nuv::plugin::EntryData<void*>(idOf(i), "Value " + std::to_string(i), nullptr));
    return out;
}

NSInteger rowsOf(nuv::plugin::ListView const& view)
{
    return static_cast<__x3b1d7e42CocoaOutlineView*>(view.__outlineView())->numberOfRows();
}

void BM_ListReloadNewItems(benchmark::State& state)
{
    Pool outer;
    Launched app;
    nuv::plugin::EntriesWidget::EntryList records = listRecords(state.range(0));
    nuv::plugin::ListView view(nuv::plugin::Rect(0, 0, 200, 300), records, -1);
    for (auto _ : state) {
        Pool pool;
        view.setEntries(records, false);  // drops the cached items
        benchmark::DoNotOptimize(rowsOf(view));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListReloadNewItems)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

void BM_ListReloadCachedItems(benchmark::State& state)
{
    Pool outer;
    Launched app;
    nuv::plugin::ListView view(nuv::plugin::Rect(0, 0, 200, 300), listRecords(state.range(0)), -1);
    rowsOf(view);
    for (auto _ : state) {
        Pool pool;
        view.update();
        benchmark::DoNotOptimize(rowsOf(view));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListReloadCachedItems)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

std::vector<std::string> idPaths(long n)
{
    std::vector<std::string> out;
    for (long i = 0; i < n; ++i)
        out.push_back("/" + idOf(i));
    return out;
}

void BM_MapBuildAndProbe(benchmark::State& state)
{
    std::vector<std::string> keys = idPaths(state.range(0));
    for (auto _ : state) {
        std::map<std::string, void*> map;
        for (std::string const& k : keys)
            map.emplace(k, &map);
        for (std::string const& k : keys)
            benchmark::DoNotOptimize(map.find(k));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MapBuildAndProbe)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

void BM_MapProbe(benchmark::State& state)
{
    std::vector<std::string> keys = idPaths(state.range(0));
    std::map<std::string, void*> map;
    for (std::string const& k : keys)
        map.emplace(k, &map);
    for (auto _ : state)
        for (std::string const& k : keys)
            benchmark::DoNotOptimize(map.find(k));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MapProbe)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

void BM_SetCurrentIDOfLast(benchmark::State& state)
{
    Pool outer;
    Launched app;
    nuv::plugin::ListView view(nuv::plugin::Rect(0, 0, 200, 300), listRecords(state.range(0)), -1);
    rowsOf(view);
    std::string last = idOf(state.range(0) - 1);
    for (auto _ : state) {
        Pool pool;
        benchmark::DoNotOptimize(view.setCurrentID(last));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SetCurrentIDOfLast)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

void BM_FindIfOfLast(benchmark::State& state)
{
    nuv::plugin::EntriesWidget::EntryList records = listRecords(state.range(0));
    std::vector<nuv::plugin::BaseEntryData*> plain(records.begin(), records.end());
    std::string last = idOf(state.range(0) - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::find_if(plain.begin(), plain.end(), [&](nuv::plugin::BaseEntryData* e) {
            return e->entryID() == last;
        }));
    for (nuv::plugin::BaseEntryData* e : plain)
        delete e;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindIfOfLast)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

std::vector<std::vector<std::string>> columnTexts(long n)
{
    std::vector<std::vector<std::string>> out;
    for (long i = 0; i < n; ++i)
        out.push_back({"Name " + std::to_string(i), std::to_string(i * 37 % 1000) + " KB", "Kind " + std::to_string(i % 7)});
    return out;
}

void BM_AutosizeAllColumns(benchmark::State& state)
{
    Pool outer;
    Launched app;
    nuv::plugin::ColumnEntriesWidget::EntryList records;
    long i = 0;
    for (std::vector<std::string> const& texts : columnTexts(state.range(0)))
        records.push_back(new nuv::plugin::ColumnEntryData(idOf(i++), texts, {}, true, {}));
    nuv::plugin::ColumnView view(nuv::plugin::Rect(0, 0, 300, 300), uint16_t(3), records, -1);
    auto* scroll = static_cast<x3b1d7e42CocoaColumnView*>(view.platformWidget());
    for (auto _ : state) {
        Pool pool;
        scroll->autosizeAllColumns();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AutosizeAllColumns)->Arg(1000)->Arg(10000)->Complexity();

void BM_MeasureStrings(benchmark::State& state)
{
    Pool outer;
    std::vector<std::vector<std::basic_string<unichar>>> texts;
    for (std::vector<std::string> const& row : columnTexts(state.range(0))) {
        texts.emplace_back();
        for (std::string const& s : row)
            texts.back().push_back(std::basic_string<unichar>(s.begin(), s.end()));
    }
    NSFont* font = NSFont::systemFontOfSize(12);
    for (auto _ : state) {
        CGFloat widths[3] = {0, 0, 0};
        for (auto const& row : texts)
            for (size_t c = 0; c < 3; ++c)
                widths[c] = std::max(widths[c], font->sizeOfText(row[c], 1e9).width);
        benchmark::DoNotOptimize(widths);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MeasureStrings)->Arg(1000)->Arg(10000)->Complexity();

std::vector<nuv::core::ListEntry> publicEntries(long n)
{
    std::vector<nuv::core::ListEntry> entries;
    for (long i = 0; i < n; ++i)
        entries.push_back(nuv::core::ListEntry(idOf(i), "Value " + std::to_string(i), nullptr, true));
    return entries;
}

// A launched application and a public list view, with n entries to give it.
struct PublicList {
    Pool outer;
    Launched app;
    std::vector<nuv::core::ListEntry> entries;
    nuv::core::ListView view{nuv::core::Rect(0, 0, 200, 300)};

    explicit PublicList(long n) : entries(publicEntries(n)) {}
    NSInteger rows() { return rowsOf(*dynamic_cast<nuv::plugin::ListView*>(__accessImpl(view))); }
};

void BM_PublicListUpdate(benchmark::State& state)
{
    Pool outer;
    Launched app;
    nuv::core::ListView view(nuv::core::Rect(0, 0, 200, 300), publicEntries(state.range(0)), 0);
    for (auto _ : state) {
        Pool pool;
        view.update();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PublicListUpdate)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

// One entry given n times: every row's item is found in the same few steps however often the entry
// repeats (a fresh item for each row: setEntries lets the old ones go).
void BM_PublicListRepeatedEntry(benchmark::State& state)
{
    PublicList list(1);
    std::vector<nuv::core::ListEntry> same(size_t(state.range(0)), list.entries[0]);
    for (auto _ : state) {
        Pool pool;
        list.view.setEntries(same);
        benchmark::DoNotOptimize(list.rows());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PublicListRepeatedEntry)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

// The baseline of BM_PublicListPushEntries: the whole list given at once.
void BM_PublicListSetEntries(benchmark::State& state)
{
    PublicList list(state.range(0));
    for (auto _ : state) {
        Pool pool;
        list.view.setEntries(list.entries);
        benchmark::DoNotOptimize(list.rows());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PublicListSetEntries)->Arg(1000)->Arg(10000)->Complexity();

// The same entries pushed one at a time into the emptied list: each push gives the outline view
// its one new row, so n pushes cost about what one setEntries of n does.
void BM_PublicListPushEntries(benchmark::State& state)
{
    PublicList list(state.range(0));
    for (auto _ : state) {
        Pool pool;
        list.view.clearEntries();
        for (nuv::core::ListEntry const& e : list.entries)
            list.view.pushEntry(e);
        benchmark::DoNotOptimize(list.rows());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PublicListPushEntries)->Arg(1000)->Arg(10000)->Complexity();

void BM_CopyPointers(benchmark::State& state)
{
    std::vector<void*> source(size_t(state.range(0)), &state);
    for (auto _ : state) {
        std::vector<void*> copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CopyPointers)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

nuv::core::ListView* newList(std::vector<nuv::core::ListEntry> const& entries)
{
    return new nuv::core::ListView(nuv::core::Rect(0, 0, 200, 300), entries, 0);
}

void BM_ListRemoveEntries(benchmark::State& state)
{
    Pool outer;
    Launched app;
    removeEvery<nuv::core::ListView>(state, newList);
}
BENCHMARK(BM_ListRemoveEntries)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_ListInsertEntries(benchmark::State& state)
{
    Pool outer;
    Launched app;
    insertEvery<nuv::core::ListView>(state, newList);
}
BENCHMARK(BM_ListInsertEntries)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_VectorRemovals(benchmark::State& state) { vectorRemovals(state); }
BENCHMARK(BM_VectorRemovals)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_VectorInsertions(benchmark::State& state) { vectorInsertions(state); }
BENCHMARK(BM_VectorInsertions)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
