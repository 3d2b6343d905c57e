/*
 * Loads the sample plug-in module into a test host as a shared library and runs its launch and
 * quit twice. The host's log and counters are used to check that every suite the module acquired
 * is given back in reverse order, and that its timer stays registered but inactive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/Host.h"

namespace {
// Collects the names of the logged events of one kind, in log order.
std::vector<std::string> names(const host::Host& host, host::Host::SuiteEvent::Kind kind)
{
    std::vector<std::string> out;
    for (auto const& e : host.suiteLog())
        if (e.kind == kind)
            out.push_back(e.name);
    return out;
}
}  // namespace

// The sample module keeps its own copy of the framework: its suites show only in the host's log.
TEST(SamplePluginModule, RunsItsLifeAndGivesEverySuiteBackNewestFirst)
{
    host::Host host;
    std::string error;
    ASSERT_TRUE(host.loadModule(std::string(NUV_TEST_BINARY_DIR) + "/SamplePlugin.so", "Sample", &error)) << error;

    host.launch();
    EXPECT_GT(host.outstandingTotal(), 0);
    ASSERT_NE(nullptr, host.timerNamed("Sample Ticker"));
    EXPECT_EQ(30, host.timerNamed("Sample Ticker")->period);
    host.quit();
    EXPECT_EQ(0, host.outstandingTotal());
    std::vector<std::string> acquired = names(host, host::Host::SuiteEvent::Acquire);
    std::vector<std::string> released = names(host, host::Host::SuiteEvent::Release);
    // Reversing the acquisition order must give the release order: the last suite acquired is the
    // first given back.
    std::reverse(acquired.begin(), acquired.end());
    EXPECT_EQ(acquired, released);
    EXPECT_FALSE(host.timerNamed("Sample Ticker")->active);

    // Started again, it asks the host afresh.
    host.clearSuiteLog();
    host.launch();
    EXPECT_GT(host.outstandingTotal(), 0);
    host.quit();
    EXPECT_EQ(0, host.outstandingTotal());
}
