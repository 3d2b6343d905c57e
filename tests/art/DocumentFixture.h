#pragma once
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/art/IntArtboardData.h"
#include "framework/core/art/IntDocViewData.h"
#include "framework/core/art/IntLayerData.h"
#include "framework/core/dispatch/Illustrator.h"
#include "platform/host/ArtboardSuite.h"
#include "tests/art/ArtFixture.h"

// The art fixture with the public host application object and its current document; at the end
// every layer, artboard and view registry is empty and the host holds no artboard list or record.
class DocumentFixture : public ArtFixture {
protected:
    void SetUp() override
    {
        ArtFixture::SetUp();
        app = nuv::core::Illustrator::instance();
    }
    void TearDown() override
    {
        delete app;
        EXPECT_EQ(nullptr, nuv::core::__IntLayerData::Registry::__map);
        EXPECT_EQ(nullptr, nuv::core::__IntArtboardData::Registry::__map);
        EXPECT_EQ(nullptr, nuv::core::__IntDocViewData::Registry::__map);
        EXPECT_EQ(0, host::liveArtboardLists());
        EXPECT_EQ(0, host::liveArtboardProperties());
        ArtFixture::TearDown();
    }

    nuv::core::CurrentDocument* current() { return app->currentDocument(); }
    AIDocumentHandle docHandle() { return host.currentDocument(); }

    nuv::core::Illustrator* app = nullptr;
};
