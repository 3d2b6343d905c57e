#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/host/Host.h"

// The sample module keeps its own copy of the framework: its suites show only in the host's log.
TEST(SamplePluginModule, AcquiresAtStartupAndGivesEverythingBackAtShutdown)
{
    const char* dir = std::getenv("NUV_BINARY_DIR");
    if (!dir)
        GTEST_SKIP() << "NUV_BINARY_DIR is not set (ctest sets it)";
    host::Host host;
    std::string error;
    ASSERT_TRUE(host.loadModule(std::string(dir) + "/SamplePlugin.so", "Sample", &error)) << error;

    EXPECT_EQ(kNoErr, host.startup());
    EXPECT_EQ("acquire SP Plug-ins Suite 5\n"
              "acquire AI Unicode String Suite 1007\n"
              "acquire AI Preference Suite 1005\n"
              "acquire AI Menu Suite 1010\n",
              host.describeSuiteLog());
    EXPECT_EQ(4, host.outstandingTotal());

    host.clearSuiteLog();
    EXPECT_EQ(kNoErr, host.shutdown());
    EXPECT_EQ("release AI Menu Suite 1010\n"
              "release AI Preference Suite 1005\n"
              "release AI Unicode String Suite 1007\n"
              "release SP Plug-ins Suite 5\n",
              host.describeSuiteLog());
    EXPECT_EQ(0, host.outstandingTotal());

    // Started again, it asks the host afresh.
    host.clearSuiteLog();
    EXPECT_EQ(kNoErr, host.startup());
    EXPECT_EQ(4u, host.suiteLog().size());
    EXPECT_EQ(kNoErr, host.shutdown());
    EXPECT_EQ(0, host.outstandingTotal());
}

TEST(SamplePluginModule, ARefusedSuiteIsLeftOutAndTheRestStillCycle)
{
    const char* dir = std::getenv("NUV_BINARY_DIR");
    if (!dir)
        GTEST_SKIP() << "NUV_BINARY_DIR is not set (ctest sets it)";
    host::Host host;
    ASSERT_TRUE(host.loadModule(std::string(dir) + "/SamplePlugin.so", "Sample"));
    host.refuseSuite("AI Preference Suite");
    EXPECT_EQ(kNoErr, host.startup());
    EXPECT_EQ(3, host.outstandingTotal());
    EXPECT_EQ(kNoErr, host.shutdown());
    EXPECT_EQ("acquire SP Plug-ins Suite 5\n"
              "acquire AI Unicode String Suite 1007\n"
              "refused AI Preference Suite 1005\n"
              "acquire AI Menu Suite 1010\n"
              "release AI Menu Suite 1010\n"
              "release AI Unicode String Suite 1007\n"
              "release SP Plug-ins Suite 5\n",
              host.describeSuiteLog());
    EXPECT_EQ(0, host.outstandingTotal());
}
