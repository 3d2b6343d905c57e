/*
 * Fixture that launches the plug-in through the host, requires a plug-in instance, and makes one
 * new document current, kept in doc for the tests.
 */
#pragma once
// A launched plug-in with one open, current document.
#include <cstring>

#include "tests/dispatch/DispatchFixture.h"

class Running : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        host.launch();
        ASSERT_NE(nullptr, nuv::core::Plugin::instance());
        doc = host.newDocument("doc");
        host.setCurrentDocument(doc);
    }

    template <class R>
    static R zeroed()
    {
        R r;
        std::memset(&r, 0, sizeof r);
        return r;
    }

    AIDocumentHandle doc = nullptr;
};
