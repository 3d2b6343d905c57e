/*
 * Shared support for suite tests. SuiteStatics reads Suite's static reference counts and acquired
 * list, heldGlobals counts the suite globals that are set, and SuiteFixture points sSPBasic at a
 * host for each test. TearDown gives everything back and requires both statics gone, no global
 * set, nothing outstanding at the host and no release logged as bad. logOf turns the host's log
 * into name and version pairs of one kind, in log order.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "framework/suites/SuiteAccess.h"
#include "platform/host/Host.h"

// Reads the holders' statics, which only holders may touch.
class SuiteStatics : public nuv::plugin::Suite {
public:
    // Each check tolerates a null static, since the fixture expects both statics to be gone after
    // releaseAll.
    static bool countsExist() { return _refCounts != nullptr; }
    static bool listExists() { return _acquiredSuites != nullptr; }
    static std::size_t listedCount() { return _acquiredSuites ? _acquiredSuites->size() : 0; }
    static bool isListed(Suite* s) { return _acquiredSuites && _acquiredSuites->contains(s); }
    static bool hasEntry(const std::string& name, int version)
    {
        // Counts are keyed by name and version together.
        return _refCounts && _refCounts->contains(std::make_pair(name, version));
    }
};

inline int heldGlobals()
{
    int n = 0;
// Each non-null global adds 1, as the bool result of the comparison converts to int.
#define NUV_COUNT_HELD(G, NAME, VERSION) n += __nuvplugin_s##G != nullptr;
    NUV_HOST_SUITES(NUV_COUNT_HELD)
    NUV_ATE_SUITES(NUV_COUNT_HELD)
#undef NUV_COUNT_HELD
    return n;
}

typedef std::pair<std::string, int> NameVersion;

// A host whose basic suite the plug-in side already knows; every test ends with all suites given
// back, both statics gone and the host holding nothing.
class SuiteFixture : public ::testing::Test {
protected:
    void SetUp() override { sSPBasic = host.basicSuite(); }

    void TearDown() override
    {
        // Restored because a test may have cleared sSPBasic, and releaseAll gives suites back
        // through the host.
        sSPBasic = host.basicSuite();
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_FALSE(SuiteStatics::countsExist());
        EXPECT_FALSE(SuiteStatics::listExists());
        EXPECT_EQ(0, heldGlobals());
        EXPECT_EQ(0, host.outstandingTotal());
        EXPECT_TRUE(logOf(host::Host::SuiteEvent::BadRelease).empty());
    }

    std::vector<NameVersion> logOf(host::Host::SuiteEvent::Kind kind) const
    {
        std::vector<NameVersion> out;
        for (auto const& e : host.suiteLog())
            if (e.kind == kind)
                out.emplace_back(e.name, e.version);
        return out;
    }
    std::vector<NameVersion> acquired() const { return logOf(host::Host::SuiteEvent::Acquire); }
    std::vector<NameVersion> released() const { return logOf(host::Host::SuiteEvent::Release); }
    std::vector<NameVersion> refused() const { return logOf(host::Host::SuiteEvent::Refused); }

    host::Host host;
};
