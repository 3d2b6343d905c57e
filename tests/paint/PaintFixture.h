#pragma once
#include <gtest/gtest.h>

#include "framework/core/art/IntArtData.h"
#include "framework/core/paint/IntGradientData.h"
#include "framework/core/paint/IntPattData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/EntrySuite.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/UnicodeStringSuite.h"

// A host with its current document, an autorelease pool, and a check at the end that every
// registry emptied, every host string and entry went back and every suite was released.
class PaintFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        sSPBasic = host.basicSuite();
        host.setCurrentDocument(host.newDocument("Paint"));
        pool = NSAutoreleasePool::push();
        strings = host::liveUnicodeStrings();
    }

    void TearDown() override
    {
        pool->drain();
        EXPECT_EQ(nullptr, nuv::core::__IntGradientData::Registry::__map);
        EXPECT_EQ(nullptr, nuv::core::__IntPattData::Registry::__map);
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
        EXPECT_EQ(0, host::liveEntries());
        EXPECT_EQ(strings, host::liveUnicodeStrings());
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_EQ(0, host.outstandingTotal());
    }

    host::HostDocument& doc() { return *host.documentModel(); }

    AIArtHandle newArt(float width = 10, float height = 20)
    {
        return doc().newArt(kArtTypePath, AIRealRect{0, height, width, 0});
    }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
    long strings = 0;
};
