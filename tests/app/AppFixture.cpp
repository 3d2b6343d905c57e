/*
 * Each test gets a fresh temporary folder holding a shared folder and a prefs folder, with
 * XDG_CONFIG_HOME pointed at the prefs folder. answerDialog is installed as the application's
 * modal driver, so every modal dialog the plug-in raises is recorded into QuestionScript::asked
 * and answered from QuestionScript::answers. launch creates the host, loads the plug-in and moves
 * the launch-time alerts into launchAlerts. quit shuts both down and checks that nothing is left
 * outstanding; TearDown calls it before resetting the driver, the application, the alert handler
 * and the pool, then deletes the folder. asPlainUser runs test code without superuser rights in a
 * forked child.
 */
#include "tests/app/AppFixture.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>

#include "framework/core/windows/Alerts.h"
#include "platform/appkit/Automation.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/RuntimeSuite.h"

// QuestionScript's members are static and shared by every test, so SetUp clears all three before
// each one.
std::deque<nuv::plugin::AlertResponse> QuestionScript::answers;
std::vector<std::string> QuestionScript::asked;
std::function<void()> QuestionScript::meanwhile;

namespace {

namespace ak = nuvappkit::automation;

// Called as the modal driver while a modal session runs; it either answers the current modal
// window with one scripted response or ends the session.
void answerDialog()
{
    NSApplication* app = NSApplication::sharedApplication();
    NSWindow* window = app->modalWindow();
    // With no window or no scripted answer left, the session is aborted, which the plug-in sees as
    // the dialog closed without a button; a window is still recorded, so tests can count it.
    if (!window || QuestionScript::answers.empty()) {
        if (window)
            QuestionScript::asked.push_back(ak::describeWindow(window));
        app->abortModal();
        return;
    }
    QuestionScript::asked.push_back(ak::describeWindow(window));
    if (QuestionScript::meanwhile) {
        // The callback is swapped out before it runs, so it fires for one dialog only, and a
        // callback that sets meanwhile again is kept for the next dialog.
        std::function<void()> move;
        move.swap(QuestionScript::meanwhile);
        move();
    }
    nuv::plugin::AlertResponse r = QuestionScript::answers.front();
    QuestionScript::answers.pop_front();
    // Ok maps to Acquire Ownership, Cancel to View Only and any other response to Close (Cancel);
    // the title must match the button's text exactly.
    const char* title = r == nuv::plugin::OkButtonAlertResponse       ? "Acquire Ownership"
                        : r == nuv::plugin::CancelButtonAlertResponse ? "View Only"
                                                                      : "Close (Cancel)";
    NSControl* button = ak::findControlByTitle(window, title);
    // A missing button aborts the modal session instead of leaving it waiting for input that never
    // comes.
    if (!button) {
        app->abortModal();
        return;
    }
    ak::click(button);
    // Inside a modal session input is only queued; then time for the button's action.
    ak::runPasses(1);
    ak::advanceClock(0.01);
}

}  // namespace

void AppTest::SetUp()
{
    // mkdtemp replaces the XXXXXX in place, so the array must be writable; the resulting folder is
    // unique per test.
    char tmpl[] = "/tmp/ostrelle-test-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    _dir = tmpl;
    std::filesystem::create_directories(_dir + "/shared");
    std::filesystem::create_directories(_dir + "/prefs");
    // Set before any launch, so the preferences the plug-in reads and writes land in this test's
    // folder.
    setenv("XDG_CONFIG_HOME", prefsFolder().c_str(), 1);
    QuestionScript::answers.clear();
    QuestionScript::asked.clear();
    QuestionScript::meanwhile = nullptr;
    nuv::core::alerts::setState(true);
    pool = NSAutoreleasePool::push();
    NSApplication::setModalDriver(answerDialog);
}

void AppTest::TearDown()
{
    // quit runs first, while the modal driver, the application, the alert handler and the pool are
    // still in place for the plug-in's shutdown.
    quit();
    NSApplication::setModalDriver(nullptr);
    NSApplication::sharedApplication()->reset();
    host::setUserAlertHandler(nullptr);
    pool->drain();
    std::error_code ec;
    // Errors go into ec and are ignored, so a folder whose modes a test left changed does not fail
    // teardown.
    std::filesystem::remove_all(_dir, ec);
}

void AppTest::launch(std::string const& user)
{
    // Tests that launch more than once call quit in between; quit deletes the host and clears the
    // pointer.
    host = new host::Host;
    host::setUserName(user);
    ASSERT_TRUE(host->loadPlugin(PluginMain, "Ostrelle"));
    host->launch();
    ASSERT_NE(nullptr, app());
    // The launch alerts are kept apart and then cleared, so alertTexts reports only what happens
    // after launch.
    launchAlerts = host::userAlerts();
    host::clearUserAlerts();
}

void AppTest::quit()
{
    // Does nothing when no host is running, so TearDown may follow a test that already called
    // quit.
    if (!host)
        return;
    if (app())
        host->quit();
    EXPECT_EQ(nullptr, app());
    // Once the plug-in has quit, the host must have nothing outstanding.
    EXPECT_EQ(0, host->outstandingTotal());
    delete host;
    host = nullptr;
}

std::string AppTest::read(std::string const& path) const
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened yields an empty string.
    s << in.rdbuf();
    return s.str();
}

void AppTest::write(std::string const& path, std::string const& text) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool AppTest::exists(std::string const& path) const
{
    struct stat st;
    // lstat does not follow links, so a dangling link or a loop of links counts as existing.
    return lstat(path.c_str(), &st) == 0;
}

AIDocumentHandle AppTest::open(std::string const& name)
{
    // A document that is not there yet is created with one line naming it, for example "art of
    // plan.ai" followed by a newline; later tests compare files against that text.
    if (!exists(shared(name)))
        write(shared(name), "art of " + name + "\n");
    std::string error;
    AIDocumentHandle doc = host->openDocument(shared(name), &error);
    EXPECT_NE(nullptr, doc) << error;
    // One tick lets the plug-in run its pass after the opening.
    tick();
    return doc;
}

std::vector<std::string> AppTest::alertTexts(std::string const& kind) const
{
    std::vector<std::string> texts;
    // Only alerts of the given kind are kept, in the host's order.
    for (auto const& a : host::userAlerts())
        if (a.kind == kind)
            texts.push_back(a.text);
    return texts;
}

// Builds a lock line with a fixed time field and no line end.
std::string otherLock(std::string const& user, std::string const& file)
{
    return user + "\t" + file + "\t3:07 pm, Tue Mar 5, 2024";
}

bool isLockLine(std::string const& text, std::string const& user, std::string const& file)
{
    // The whole remainder must be a 12-hour time without a leading zero, am or pm, a weekday, a
    // month, a day from 1 to 31 and a four-digit year.
    std::regex line("(1[0-2]|[1-9]):[0-5][0-9] (am|pm), (Sun|Mon|Tue|Wed|Thu|Fri|Sat) "
                    "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([1-9]|[12][0-9]|3[01]), [0-9]{4}");
    std::string prefix = user + "\t" + file + "\t";
    // The prefix is compared first, so another user's or another file's line fails before the
    // regex runs; regex_match needs the whole rest to match, so a trailing newline fails.
    return text.compare(0, prefix.size(), prefix) == 0 && std::regex_match(text.substr(prefix.size()), line);
}

namespace {

// Counts the entries of /proc/self/task, one per thread of this process; gives 0 when the folder
// cannot be read.
size_t threadCount()
{
    size_t n = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end; it.increment(error))
        ++n;
    return n;
}

}  // namespace

void AppTest::asPlainUser(std::function<void()> const& body)
{
    // Without root, the body runs in this process, whose rights already limit it.
    if (::geteuid() != 0) {
        body();
        return;
    }
    // The superuser reads and writes anything: the user's part runs as "nobody", in a child.
    const uid_t nobody = 65534;
    // lchown changes links themselves, not their targets, so nothing outside the folder is handed
    // over.
    for (auto const& e : std::filesystem::recursive_directory_iterator(_dir))
        if (::lchown(e.path().c_str(), nobody, nobody) != 0)
            ADD_FAILURE() << "cannot hand " << e.path() << " to the plain user";
    if (::chown(_dir.c_str(), nobody, nobody) != 0)
        ADD_FAILURE() << "cannot hand " << _dir << " to the plain user";
    // The child has this thread only: a lock another thread held at the fork (the allocator's)
    // would stay held there for good. Threads of earlier tests end soon; the fork waits for them.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (threadCount() > 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // If threads still remain after 30 seconds, the test fails here instead of forking.
    ASSERT_EQ(1u, threadCount()) << "threads still running: the plain user's part cannot be forked safely";
    // Flushed before the fork, so buffered output is not printed twice, once by each process.
    std::cout.flush();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is set first, because once the user id is dropped setgid is no longer
        // permitted; exit status 3 marks a failed drop.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(3);
        body();
        // The child quits the plug-in itself, since its TearDown never runs and _exit skips
        // destructors and atexit handlers.
        quit();
        std::cout.flush();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // Only the exit status reaches the parent: 0 passes, 1 means a failed expectation in the
    // child, and 3 a failed drop of rights.
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the plain user's part failed (status " << status << ")";
}
