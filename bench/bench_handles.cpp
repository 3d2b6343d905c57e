// Handles of the framework's own records, with 1, 1,000 and 100,000 of their kind registered
// (widgets 1, 1,000 and 10,000: their ids are 16 bits): copy + destroy of a Label and of a
// ListEntry, of one handle (…Copy) and cycling over all (…CopyEach), against a std::shared_ptr out
// of as many. Art and identifiers are in bench_art, dictionaries in bench_dictionary, fonts and
// text objects in bench_text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/Registered.h"
#include "bench/support/WindowStage.h"
#include "framework/core/controls/Label.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/lists/ListEntry.h"
#include "tests/support/EmptyApplication.h"

namespace {

using nuv::core::Label;
using nuv::core::ListEntry;

// A launched plug-in, for the whole run.
WindowStage& stage()
{
    static WindowStage* s = new WindowStage;
    return *s;
}

bench::Registered<Label>& labels(benchmark::State& state)
{
    stage();
    return bench::registered<Label>((int)state.range(0), [](bench::Registered<Label>& p, int n) {
        for (int i = 0; i < n; ++i)
            p.handles.emplace_back(new Label(nuv::core::Point(0, 0), "L" + std::to_string(i), 40.0));
    });
}

bench::Registered<ListEntry>& entries(benchmark::State& state)
{
    stage();
    return bench::registered<ListEntry>((int)state.range(0), [](bench::Registered<ListEntry>& p, int n) {
        for (int i = 0; i < n; ++i)
            p.handles.emplace_back(new ListEntry("e" + std::to_string(i), "v", nullptr, true));
    });
}

void BM_WidgetCopy(benchmark::State& s) { bench::copyOne(s, labels(s)); }
void BM_WidgetCopyEach(benchmark::State& s) { bench::copyEach(s, labels(s)); }
void BM_ListEntryCopy(benchmark::State& s) { bench::copyOne(s, entries(s)); }
void BM_ListEntryCopyEach(benchmark::State& s) { bench::copyEach(s, entries(s)); }

bool const gRegistered =
    bench::registerBySize({1, 1000, 10000},
                          {{"BM_WidgetCopy", BM_WidgetCopy}, {"BM_WidgetCopyEach", BM_WidgetCopyEach}}) &&
    bench::registerBySize({1, 1000, 100000},
                          {{"BM_ListEntryCopy", BM_ListEntryCopy}, {"BM_ListEntryCopyEach", BM_ListEntryCopyEach}}) &&
    bench::registerBySize({1, 1000, 10000, 100000},
                          {{"BM_SharedPtrCopy", bench::sharedPtrCopyOne},
                           {"BM_SharedPtrCopyEach", bench::sharedPtrCopyEach},
                           {"BM_SharedPtrCopyScattered", bench::sharedPtrCopyScattered}});

}  // namespace

BENCHMARK_MAIN();
