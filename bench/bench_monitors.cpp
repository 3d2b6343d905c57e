// The monitors' HID usage translation against a plain table, one press handed from the HID thread
// to its callback on the main thread and back against a bare mutex and condition-variable
// hand-off, and a file format's extension list against splitting the same text with find.
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/Sources/dispatch/nuvpluginMonitors.h"
#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/FileFormat.h"
#include "framework/core/dispatch/Plugin.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/host/FileFormatSuite.h"
#include "platform/host/Host.h"
#include "platform/system/CFRunLoop.h"
#include "platform/system/HIDSimulator.h"
#include "tests/support/EmptyApplication.h"

// The host is given this entry point as a function pointer by loadPlugin, so the framework's
// plug-in main runs inside this program.
extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

namespace {

void BM_UsageToKey(benchmark::State& state)
{
    // Each iteration translates all 256 usage values, which matches the 256 items reported per
    // iteration.
    for (auto _ : state)
        for (int usage = 0; usage < 256; ++usage)
            benchmark::DoNotOptimize(nuv::plugin::__enumVirtKeyForPlatVirtKey(usage));
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_UsageToKey);

void BM_UsageToKeyArray(benchmark::State& state)
{
    // The table is filled from the same function, so the baseline returns the same values but pays
    // only for one array load per usage.
    int32_t table[256];
    for (int usage = 0; usage < 256; ++usage)
        table[usage] = nuv::plugin::__enumVirtKeyForPlatVirtKey(usage);
    benchmark::DoNotOptimize(table);
    for (auto _ : state)
        for (int usage = 0; usage < 256; ++usage)
            benchmark::DoNotOptimize(table[usage]);
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_UsageToKeyArray);

struct Counter {
    // The count is atomic, and the press loop below reads it with load() after each run-loop pass.
    std::atomic<long> n{0};
    void hit() { ++n; }
};

// A key press from the simulated keyboard through the HID thread, handed to the monitor's
// callback on this (the main) thread; the HID thread waits until it has run.
void BM_PressHandOver(benchmark::State& state)
{
    host::Host host;
    host.loadPlugin(PluginMain, "Bench");
    host.launch();
    int keyboard = nuvsys::hid::addDevice(1, 6);
    Counter c;
    nuv::core::Dispatcher* d = nuv::core::Plugin::instance()->dispatcher();
    uint32_t id = d->addKeypressMonitor(nuv::core::Dispatcher::AVirtualKey, nuv::core::__Callback<Counter>(&c, &Counter::hit));
    // The loop spins until at least one run loop is reported running, so the first press is not
    // sent too early.
    while (nuvsys::runLoopsRunning() == 0)
        std::this_thread::yield();
    NSRunLoop* loop = NSRunLoop::mainRunLoop();
    for (auto _ : state) {
        long before = c.n.load();
        nuvsys::hid::press(keyboard, nuvsys::hid::KeyboardPage, 0x04);
        // The main run loop is pumped until the callback has raised the count, which shows that
        // the handed-off call has run here.
        while (c.n.load() == before)
            loop->runPass(NSDefaultRunLoopMode);
        // The loop then waits until the simulator has no pending values, so the HID thread's wait
        // is timed and each press starts from an empty queue.
        while (nuvsys::hid::pendingValues() != 0)
            std::this_thread::yield();
    }
    d->removeKeypressMonitor(id);
    host.quit();
    // Simulator state is reset so the keyboard added above does not carry into later benchmarks.
    nuvsys::hid::reset();
}
// Real time is used because the work spans two threads; the main thread's CPU time alone would
// leave out the waits.
BENCHMARK(BM_PressHandOver)->UseRealTime();

// The same shape bare: a worker told of a press hands a call to the main thread and waits for it.
void BM_MutexHandOver(benchmark::State& state)
{
    std::mutex m;
    std::condition_variable cv;
    bool pressed = false, handed = false, done = false, quit = false;
    long runs = 0;
    // Both threads share one mutex, and cv.wait releases it while waiting. The worker clears
    // pressed, sets handed, then blocks until done, mirroring the HID thread's wait for the
    // callback.
    std::thread worker([&] {
        std::unique_lock<std::mutex> l(m);
        for (;;) {
            cv.wait(l, [&] { return pressed || quit; });
            if (quit)
                return;
            pressed = false;
            handed = true;
            cv.notify_all();
            cv.wait(l, [&] { return done; });
            done = false;
        }
    });
    for (auto _ : state) {
        std::unique_lock<std::mutex> l(m);
        pressed = true;
        cv.notify_all();
        cv.wait(l, [&] { return handed; });
        handed = false;
        ++runs;
        done = true;
        cv.notify_all();
    }
    {
        std::lock_guard<std::mutex> l(m);
        // quit is set under the lock so the worker's wait predicate sees it and the thread can be
        // joined.
        quit = true;
        cv.notify_all();
    }
    worker.join();
    benchmark::DoNotOptimize(runs);
}
BENCHMARK(BM_MutexHandOver)->UseRealTime();

std::string extensionText(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + std::string("ex") + char('a' + i % 26);
    return text;
}

void BM_FormatExtensions(benchmark::State& state)
{
    host::Host host;
    host.loadPlugin(PluginMain, "Bench");
    host.launch();
    AIFileFormatHandle handle =
        host::addFileFormat(host.pluginRef(), "Bench", 1, extensionText((int)state.range(0)), {});
    nuv::core::FileFormat format(handle);
    for (auto _ : state)
        benchmark::DoNotOptimize(format.extensions());
    host.quit();
}
BENCHMARK(BM_FormatExtensions)->Arg(1)->Arg(8)->Arg(64);

std::string trimmed(std::string const& s)
{
    // A text of only whitespace yields an empty string; otherwise the substring runs from the
    // first to the last non-space character.
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

void BM_SplitWithFind(benchmark::State& state)
{
    std::string text = extensionText((int)state.range(0));
    for (auto _ : state) {
        std::vector<std::string> out;
        // Text without a comma is pushed whole and is not trimmed.
        if (text.find(',') == std::string::npos) {
            out.push_back(text);
        } else {
            size_t start = 0;
            for (;;) {
                size_t comma = text.find(',', start);
                // When no comma is left, comma is npos, so substr takes the rest of the text and
                // the last piece is pushed before the break. For "exa, exb" this gives "exa" and
                // "exb".
                out.push_back(trimmed(text.substr(start, comma - start)));
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_SplitWithFind)->Arg(1)->Arg(8)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
