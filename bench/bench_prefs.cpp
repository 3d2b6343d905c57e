// Load and save of a preferences file of 10,000 members, against the bare JSON reader and writer
// over the same text (no document, no atomic replace).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "framework/core/prefs/Preferences.h"
#include "framework/json/JsonText.h"
#include "framework/json/Node.h"

namespace {

// The i % 4 switch below splits these evenly: 2,500 each of bool, int, float and string members.
const int kMembers = 10000;

// Built once and shared by all four benchmarks. It writes the preferences file into a fresh
// temporary folder and keeps that file's text, whose size every benchmark reports as its bytes
// processed.
struct Fixture {
    Fixture()
    {
        // mkdtemp replaces the trailing six X's in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/nuv-bench-prefs-XXXXXX";
        folder = ::mkdtemp(pattern);
        path = folder + "/prefs.json";
        nuv::core::Preferences prefs;
        // Called before any file exists at this path.
        nuv::core::Preferences::load(path, prefs);
        for (int i = 0; i < kMembers; ++i) {
            std::string key = "key" + std::to_string(i);
            // For example, i = 5 takes case 1 and stores 5,000,015. i = 8 takes case 0 and stores
            // true, while i = 4 stores false.
            switch (i % 4) {
            case 0: {
                nuv::core::BoolPref b;
                prefs.getOrCreateBoolPref(key, i % 8 == 0, b);
                break;
            }
            case 1: {
                nuv::core::NumberPref n;
                // The LL suffix keeps the product in long long, because i = 9,999 gives about
                // 10^10, which is more than int holds.
                prefs.getOrCreateIntPref(key, i * 1000003LL, n);
                break;
            }
            case 2: {
                nuv::core::NumberPref n;
                prefs.getOrCreateFloatPref(key, i / 7.0, n);
                break;
            }
            default: {
                nuv::core::StringPref s;
                prefs.getOrCreateStringPref(key, "value " + key, s);
                break;
            }
            }
        }
        prefs.save(path);
        std::ifstream in(path, std::ios::binary);
        // Both baselines parse or write this exact text.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ~Fixture()
    {
        // Removes the whole folder, including saved.json and plain.json. A failed removal is
        // ignored.
        std::string command = "rm -rf '" + folder + "'";
        if (::system(command.c_str()) != 0) {
        }
    }

    std::string folder;
    std::string path;
    std::string text;
};

Fixture& fixture()
{
    // A function-local static, so the fixture is built on first use and destroyed at program exit.
    static Fixture f;
    return f;
}

void BM_PreferencesLoad(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // A new object in each iteration, so each load starts empty and its destruction is timed
        // too.
        nuv::core::Preferences prefs;
        nuv::core::Preferences::load(f.path, prefs);
        benchmark::DoNotOptimize(prefs.saveCount());
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)f.text.size());
}
BENCHMARK(BM_PreferencesLoad)->Unit(benchmark::kMillisecond);

void BM_BaselineReadAndParse(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        std::ifstream in(f.path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The parsed tree is owned here and released below, inside the timed loop.
        nuv::json::Node* root = nuv::json::parse(text);
        benchmark::DoNotOptimize(root);
        root->release();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)f.text.size());
}
BENCHMARK(BM_BaselineReadAndParse)->Unit(benchmark::kMillisecond);

// The save writes a new file, flushes it to the disk and renames it over the old one.
void BM_PreferencesSave(benchmark::State& state)
{
    Fixture& f = fixture();
    nuv::core::Preferences prefs;
    // Loaded once, outside the loop, so only the save is timed. The save writes to saved.json,
    // which leaves the fixture's file unchanged.
    nuv::core::Preferences::load(f.path, prefs);
    std::string out = f.folder + "/saved.json";
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.save(out));
    state.SetBytesProcessed(state.iterations() * (int64_t)f.text.size());
}
BENCHMARK(BM_PreferencesSave)->Unit(benchmark::kMillisecond);

// The same text written in place, without the flush: what an unsafe save would cost.
void BM_BaselineSerializeAndWrite(benchmark::State& state)
{
    Fixture& f = fixture();
    // Parsed once, so the loop times only serialising and writing.
    nuv::json::Node* root = nuv::json::parse(f.text);
    std::string out = f.folder + "/plain.json";
    for (auto _ : state) {
        std::string text = nuv::json::serialize(root, true, 0);
        // The stream closes at the end of each iteration, so the close is timed too.
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << text;
    }
    root->release();
    state.SetBytesProcessed(state.iterations() * (int64_t)f.text.size());
}
BENCHMARK(BM_BaselineSerializeAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
