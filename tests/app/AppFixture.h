#pragma once
// The Ostrelle plug-in in-process on the simulated host: a temporary shared folder and
// preferences folder, the host's user "alice", and scripted answers to the lock question.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/Plugin.h"
#include "app/kvPrefs.h"
#include "framework/Sources/windows/nuvpluginAlerts.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/Host.h"
#include "platform/host/UserSuite.h"

extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

// The user at the alert dialog in these tests: each dialog is described into asked and answered
// with the button of the next response (Acquire Ownership, View Only, Close (Cancel)); with none
// left, the dialog is closed without a button.
struct QuestionScript {
    static std::deque<nuv::plugin::AlertResponse> answers;
    static std::vector<std::string> asked;
    // Runs while the next dialog is on screen, before it is answered (another user's move).
    static std::function<void()> meanwhile;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the host and the plug-in with the user name registered to the host.
    void launch(std::string const& user = "alice");
    void quit();
    void tick() { host->advance(1.0 / 60); }

    std::string shared(std::string const& name) const { return _dir + "/shared/" + name; }
    std::string prefsFolder() const { return _dir + "/prefs"; }
    std::string read(std::string const& path) const;
    void write(std::string const& path, std::string const& text) const;
    bool exists(std::string const& path) const;
    // A document file in the shared folder, opened by the user.
    AIDocumentHandle open(std::string const& name);
    std::vector<std::string> alertTexts(std::string const& kind) const;
    // Runs body as a user without the superuser's rights (in a child process when the tests run
    // as root); its failures are this test's.
    void asPlainUser(std::function<void()> const& body);

    vesk::Plugin* app() const { return vesk::Plugin::instance(); }

    host::Host* host = nullptr;
    NSAutoreleasePool* pool = nullptr;
    // The alerts shown while launching (cleared from the host's list).
    std::vector<host::UserAlert> launchAlerts;
    std::string _dir;
};

// A lock line as another user wrote it.
std::string otherLock(std::string const& user, std::string const& file);
// True when text is user TAB file TAB "g:i a, D M j, Y" with nothing after it.
bool isLockLine(std::string const& text, std::string const& user, std::string const& file);
