#pragma once
// The application on the simulated host with its update server on 127.0.0.1 over HTTPS, trusted
// through a certificate authority made for the test; the update box and alerts are answered by
// scripted steps.
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "app/About.h"
#include "app/kvPrefs.h"
#include "framework/core/foundation/Date.h"
#include "framework/core/foundation/Duration.h"
#include "platform/appkit/Automation.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSThread.h"
#include "platform/appkit/URLLoading.h"
#include "platform/host/RuntimeSuite.h"
#include "platform/host/URLSuite.h"
#include "tests/app/AppFixture.h"
#include "tests/http/TestServer.h"

namespace ak = nuvappkit::automation;

class UpdateTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        authority = std::make_unique<httptest::Authority>("Update Test CA");
        std::string caFile = _dir + "/ca.pem";
        std::ofstream(caFile) << authority->certificatePem();
        nuvappkit::URLLoading::setCAFile(caFile);
        // Far beyond a check on a busy machine, and still within settle()'s wait for one that hangs.
        nuvappkit::URLLoading::setTimeouts(10, 15);
        server = std::make_unique<httptest::TestServer>(authority->issue("IP:127.0.0.1"));
        server->respond(200, "16.05");
        previousServer = kv::kvBasePrefs::__testUpdateServer;
        kv::kvBasePrefs::__testUpdateServer = "https://127.0.0.1:" + std::to_string(server->port());
    }

    void TearDown() override
    {
        AppTest::TearDown();
        EXPECT_TRUE(pumpUntil([] { return NSThread::detachedThreadCount() == 0; }));
        ak::clearModalScript();
        server.reset();
        kv::kvBasePrefs::__testUpdateServer = previousServer;
        nuvappkit::URLLoading::reset();
    }

    // Launches and lets the automatic check (if any) finish.
    void start()
    {
        launch();
        ASSERT_TRUE(settle());
    }

    // Drives the main run loop until done() holds or about 20 s have passed.
    bool pumpUntil(std::function<bool()> const& done)
    {
        for (int i = 0; i < 4000; ++i) {
            NSApplication::sharedApplication()->runPasses(1);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Until the check in flight has been answered.
    bool settle()
    {
        return pumpUntil([] { return !myPrefs || !myPrefs->versionRequest; });
    }

    // A check with this reply; the update box, if it shows, is described into shownText and
    // answered with the button.
    void check(std::string const& reply, bool asked, std::string const& button = "Not Now",
               std::function<void()> const& inBox = nullptr)
    {
        server->respond(200, reply);
        shownText.clear();
        boxShown = false;
        ak::scriptModal({[this, button, inBox] {
            boxShown = true;
            shownText = myPrefs->updateLabel.text();
            if (inBox)
                inBox();
            press(button);
        }});
        myPrefs->GETversion(asked);
        ASSERT_TRUE(settle());
    }

    // A click on the button of the front dialog, then time for its deferred action.
    static void press(std::string const& title)
    {
        NSControl* control = ak::findControlByTitle(ak::keyWindow(), title);
        ASSERT_NE(nullptr, control) << title;
        ak::click(control);
        ak::runPasses(1);
        ak::advanceClock(0.01);
    }

    static std::string today(long long plusDays = 0)
    {
        nuv::core::Date d = nuv::core::Date::Current();
        d += nuv::core::Duration::Days(plusDays);
        return d.format("Y-m-d");
    }

    std::unique_ptr<httptest::Authority> authority;
    std::unique_ptr<httptest::TestServer> server;
    std::string shownText;
    bool boxShown = false;
    std::string previousServer;
};
