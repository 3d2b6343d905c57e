// Forward and reverse look-ups of the host vocabularies, against a direct std::map look-up of the
// same key as the baseline.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "framework/core/vocabulary/MenuGroupConversions.h"
#include "framework/core/vocabulary/MessageTypeConversions.h"
#include "framework/core/vocabulary/NotifierTypeConversions.h"

using namespace nuv::core;

static void MessageTypeHostToType(benchmark::State& state)
{
    // The key strings are built once, outside the timing, so only the look-up is measured.
    const std::string caller = "AI Tool", selector = "AI Mouse Down";
    MessageType type = MessageType(0);
    for (auto _ : state) {
        // Both the returned value and the type written through the out-parameter are kept, so
        // neither half of the call can be dropped.
        benchmark::DoNotOptimize(__intMessageTypeToPubMessageType(caller, selector, type));
        benchmark::DoNotOptimize(type);
    }
}
BENCHMARK(MessageTypeHostToType);

static void MessageTypeTypeToHost(benchmark::State& state)
{
    // caller and selector receive the host names and are reused as outputs in every iteration.
    std::string caller, selector;
    for (auto _ : state) {
        benchmark::DoNotOptimize(__pubMessageTypeToIntMessageType(ToolMouseDownMessageType, caller, selector));
        benchmark::DoNotOptimize(caller);
    }
}
BENCHMARK(MessageTypeTypeToHost);

static void NotifierNameToType(benchmark::State& state)
{
    // The same name the baseline searches for, so the two cases time look-ups of one key.
    const std::string name = "AI Document Opened Notifier";
    for (auto _ : state)
        benchmark::DoNotOptimize(__intNotifierTypeToPubNotifierType(name));
}
BENCHMARK(NotifierNameToType);

static void NotifierTypeToName(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(__pubNotifierTypeToIntNotifierType(DocumentOpenedNotifierType));
}
BENCHMARK(NotifierTypeToName);

static void MenuGroupNameToGroup(benchmark::State& state)
{
    // The key comes from the reverse conversion, so the forward look-up is timed on a name the
    // table itself produces.
    const std::string name = __pubMenuGroupToIntMenuGroup(AboutMenuGroup);
    for (auto _ : state)
        benchmark::DoNotOptimize(__intMenuGroupToPubMenuGroup(name));
}
BENCHMARK(MenuGroupNameToGroup);

static void MenuGroupToName(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(__pubMenuGroupToIntMenuGroup(AboutMenuGroup));
}
BENCHMARK(MenuGroupToName);

// Baseline: one look-up in a 300-entry ordered map of strings, the cost any name table pays.
static void BaselineStdMapLookup(benchmark::State& state)
{
    std::map<std::string, int> table;
    for (int i = 0; i < 300; ++i)
        table["AI Notifier " + std::to_string(i)] = i;
    // The notifier name is added beside the 300 generated keys, so the search runs among 301
    // strings.
    table["AI Document Opened Notifier"] = 220;
    const std::string name = "AI Document Opened Notifier";
    // find's iterator is kept so the search is not optimized away.
    for (auto _ : state)
        benchmark::DoNotOptimize(table.find(name));
}
BENCHMARK(BaselineStdMapLookup);

BENCHMARK_MAIN();
