#pragma once
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/Sources/text/nuvpluginTextCharStyle.h"
#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"
#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/Sources/text/nuvpluginTextParaInspector.h"
#include "framework/Sources/text/nuvpluginTextParaStyle.h"
#include "framework/Sources/text/nuvpluginTextParaStyleSet.h"
#include "framework/core/text/TextCharFeatures.h"
#include "platform/host/FontSuite.h"
#include "platform/host/text/TextAttributes.h"
#include "tests/text/TextFixture.h"

// The text fixture, and the engine's features reached without the framework.
class StylesFixture : public TextFixture {
protected:
    // Every registry of these classes emptied too.
    void TearDown() override
    {
        EXPECT_EQ(nullptr, nuv::plugin::TextParaFeatures::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextCharInspector::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextParaInspector::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextCharStyle::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextParaStyle::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextCharStyleSet::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextParaStyleSet::Registry::__map);
        TextFixture::TearDown();
    }

    // A host wrapper on the same object as public features (its own count).
    static std::unique_ptr<ATE::ICharFeatures> hostOf(nuv::core::TextCharFeatures const& f) { return f.ateCharFeatures(); }

    // A new engine array of reals, adopted by the wrapper.
    static ATE::IArrayReal hostReals(std::vector<double> const& values)
    {
        host::text::ArrayContent c;
        for (double v : values) {
            host::text::ArrayElem e;
            e.number = v;
            c.elems.push_back(e);
        }
        return ATE::IArrayReal(static_cast<ATE::ArrayRealRef>(host::text::newArray(c)));
    }
};
