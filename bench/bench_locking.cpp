// One reconciliation pass of the Ostrelle plug-in (the built module, in the simulated host) with
// 1, 10, 100 and 1,000 documents open: the time per pass and per document. The pass runs when
// another document comes to the front; a never-saved document, which has no lock, is the other
// one. Baseline: the same host round trip with the plug-in's locking switched off.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/URLLoading.h"
#include "platform/host/Host.h"
#include "platform/host/MenuSuite.h"
#include "platform/host/RuntimeSuite.h"

namespace {

std::string moduleNextToProgram()
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "Ostrelle.so";
    std::string exe(buffer, (size_t)n);
    return exe.substr(0, exe.rfind('/') + 1) + "Ostrelle.so";
}

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void pass(benchmark::State& state, bool locking)
{
    const int documents = (int)state.range(0);
    char tmpl[] = "/tmp/ostrelle-bench-XXXXXX";
    if (!mkdtemp(tmpl)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string dir = tmpl;
    std::filesystem::create_directories(dir + "/shared");
    setenv("XDG_CONFIG_HOME", (dir + "/prefs").c_str(), 1);
    NullBuffer null;
    std::streambuf* saved = std::cout.rdbuf(&null);
    // The plug-in's update check stays on this machine, as in the host program.
    nuvappkit::URLLoading::setLoopbackOnly(true);
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    {
        host::Host host;
        host::setUserName("bench");
        std::string error;
        if (!host.loadModule(moduleNextToProgram(), "Ostrelle", &error)) {
            pool->drain();
            std::cout.rdbuf(saved);
            state.SkipWithError(("cannot load the plug-in: " + error).c_str());
            std::filesystem::remove_all(dir);
            return;
        }
        host.launch();
        host.createDocument("Untitled-1");
        for (int i = 0; i < documents; ++i) {
            std::string path = dir + "/shared/doc" + std::to_string(i) + ".ai";
            std::ofstream(path) << "art\n";
            host.openDocument(path);
        }
        host.advance(1.0 / 60);
        if (!locking)
            for (AIMenuItemHandle item : host::menuItems())
                if (item->text == "Disable Ostrelle")
                    host::selectMenuItem(host, item);
        size_t front = 0;
        for (auto _ : state) {
            // Untitled-1 (index 0) and the last document take turns at the front.
            front = front ? 0 : host.documents().size() - 1;
            host.switchDocument(front);
            host.advance(1.0 / 60);
        }
        while (!host.documents().empty())
            host.closeDocument(host.documents().back().get());
        host.quit();
        // What the plug-in autoreleased goes before its module does.
        pool->drain();
        host.unloadPlugin();
    }
    std::cout.rdbuf(saved);
    std::filesystem::remove_all(dir);
    state.counters["docs"] = documents;
    state.counters["per_doc"] = benchmark::Counter((double)documents, benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
}

void BM_ReconciliationPass(benchmark::State& state) { pass(state, true); }
void BM_SwitchWithLockingOff(benchmark::State& state) { pass(state, false); }

}  // namespace

BENCHMARK(BM_ReconciliationPass)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchWithLockingOff)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
