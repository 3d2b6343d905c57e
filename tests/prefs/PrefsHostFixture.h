#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/prefs/IntPrefData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/Host.h"

namespace prefs_test {

// A host for the values that reach its suites (art colours, named colours, fonts); every value
// handle must be gone by the end of the test.
class HostedPrefs : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.reset(new host::Host);
        sSPBasic = host->basicSuite();
        // Named colours live in the current document.
        host->setCurrentDocument(host->newDocument("Prefs"));
    }
    void TearDown() override
    {
        EXPECT_EQ(nullptr, nuv::core::__IntPrefData::Registry::__map);
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        host.reset();
    }
    std::unique_ptr<host::Host> host;
};

}  // namespace prefs_test
