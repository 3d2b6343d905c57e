#pragma once
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/core/text/TextCharFeatures.h"
#include "platform/host/FontSuite.h"
#include "platform/host/text/TextAttributes.h"
#include "tests/text/TextFixture.h"

// The text fixture, and the engine's features reached without the framework.
class StylesFixture : public TextFixture {
protected:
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
