#pragma once
#include <gtest/gtest.h>

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/IntArtData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/MdMemorySuite.h"

// A host with a current document ("Layer 1" its only layer), and a check at the end that the art
// registry emptied, no host memory is left and every suite was released.
class ArtFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        sSPBasic = host.basicSuite();
        pool = NSAutoreleasePool::push();
        host.setCurrentDocument(host.newDocument("Art"));
    }

    void TearDown() override
    {
        delete nuv::plugin::Illustrator::existing();
        pool->drain();
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__retired);
        EXPECT_EQ(0, host::liveMemoryHandles());
        host::ArtTree::reuseFreedHandles(false);
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_EQ(0, host.outstandingTotal());
    }

    host::HostDocument& doc() { return *host.documentModel(); }
    AILayerHandle layer1() { return doc().layers.nth(0); }
    AIArtHandle layerGroup(size_t i = 0) { return doc().layers.nth(i)->group; }

    // Host art placed inside parent (on top), with bounds (y up).
    AIArtHandle add(AIArtType type, AIArtHandle parent, AIRealRect bounds = {0, 0, 0, 0})
    {
        AIArtHandle a = doc().newArt(type, bounds);
        doc().tree.place(a, kPaintOrderInsideOnBottom, parent);
        return a;
    }
    // A closed rectangular path, counter-clockwise when ccw.
    AIArtHandle rectPath(AIArtHandle parent, float l, float b, float r, float t, bool ccw = true)
    {
        AIArtHandle a = add(kArtTypePath, parent);
        host::ArtNode* n = doc().art(a);
        AIRealPoint pts[4] = {{l, b}, {r, b}, {r, t}, {l, t}};
        for (int k = 0; k < 4; ++k) {
            AIRealPoint p = pts[ccw ? k : 3 - k];
            n->segments.push_back(AIPathSegment{p, p, p, true});
        }
        n->closed = true;
        return a;
    }
    std::vector<AIArtHandle> children(AIArtHandle a)
    {
        auto const& c = doc().art(a)->children;
        return std::vector<AIArtHandle>(c.begin(), c.end());
    }
    int calls(const char* f) { return doc().calls(f); }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
};
