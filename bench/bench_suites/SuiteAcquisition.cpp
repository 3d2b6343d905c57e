// The acquisition step on a suite that is already held, against the bare test of its global that a
// caller would write by hand: the step should cost no more than that load and comparison.
#include <benchmark/benchmark.h>

#include "framework/suites/SuiteAccess.h"
#include "platform/host/Host.h"

namespace {

class HeldSuite {
public:
    HeldSuite()
    {
        sSPBasic = _host.basicSuite();
        nuv::plugin::acquireSuite<AIArtSuite>();
    }
    ~HeldSuite()
    {
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
    }
    bool held() const { return __nuvplugin_sAIArt != nullptr; }

private:
    host::Host _host;
};

void BM_AcquisitionStepOnHeldSuite(benchmark::State& state)
{
    HeldSuite held;
    if (!held.held()) {
        state.SkipWithError("suite not acquired");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(nuv::plugin::acquireSuite<AIArtSuite>());
}
BENCHMARK(BM_AcquisitionStepOnHeldSuite);

void BM_PlainNullTestOfGlobal(benchmark::State& state)
{
    HeldSuite held;
    if (!held.held()) {
        state.SkipWithError("suite not acquired");
        return;
    }
    for (auto _ : state) {
        bool set = __nuvplugin_sAIArt != nullptr;
        benchmark::DoNotOptimize(set);
    }
}
BENCHMARK(BM_PlainNullTestOfGlobal);

// For scale: the first use of a suite (holder, count, host call) and its release at shut-down.
void BM_FirstAcquisitionAndRelease(benchmark::State& state)
{
    host::Host host;
    sSPBasic = host.basicSuite();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nuv::plugin::acquireSuite<AIArtSuite>());
        nuv::plugin::Suite::releaseAll();
        host.clearSuiteLog();
    }
    sSPBasic = nullptr;
}
BENCHMARK(BM_FirstAcquisitionAndRelease);

}  // namespace
