#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "framework/Sources/foundation/nuvplugin__InternetGETImpl.h"
#include "framework/Sources/foundation/nuvplugin__InternetRequestImpl.h"
#include "framework/cocoa/__x3b1d7e42CocoaInternetGET.h"
#include "framework/core/foundation/InternetGET.h"
#include "platform/host/UserSuite.h"
#include "tests/http/HttpFixture.h"
#include "tests/http/Recorder.h"
#include "tests/http/TestServer.h"

namespace {

using nuv::core::InternetGET;
using nuv::plugin::__InternetRequestImpl;
using Clock = std::chrono::steady_clock;

// Far beyond a cancelled request and far below the default connect time-out of 30 s: a guard
// against waiting for the time-out, not a measure.
const double kHangGuardSeconds = 5;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool waitFor(std::function<bool()> const& done)
{
    for (int i = 0; i < 4000; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A server on 127.0.0.1 whose queue of connections is full: the system drops further connection
// attempts, so a client stays inside its connect until its time-out.
class FullBacklog {
public:
    FullBacklog()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        if (_listen < 0 || bind(_listen, (sockaddr*)&address, sizeof address) != 0 || listen(_listen, 0) != 0 ||
            getsockname(_listen, (sockaddr*)&address, &length) != 0)
            return;
        _port = ntohs(address.sin_port);
        for (int i = 0; i < 3; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(fd, (sockaddr*)&address, sizeof address);
            _fillers.push_back(fd);
        }
    }
    ~FullBacklog()
    {
        for (int fd : _fillers)
            close(fd);
        if (_listen >= 0)
            close(_listen);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _listen = -1;
    int _port = 0;
    std::vector<int> _fillers;
};

class RequestShutdown : public HttpFixture {};

// Shut-down ends a request in every stage of its life before it answers, without its callback.
TEST_F(RequestShutdown, CancelsEveryRequestAndWaitsForItsThreadWithoutCallingBack)
{
    httptest::TestServer silent;
    silent.keepSilent();
    httptest::TestServer answering;
    answering.respond(200, "late");
    FullBacklog full;
    struct Case {
        const char* stage;
        std::string url;
        std::function<bool()> reached;
    };
    std::vector<Case> cases = {
        {"connecting", full.url(), [] {
             std::this_thread::sleep_for(std::chrono::milliseconds(100));
             return true;
         }},
        {"waiting for the reply", silent.url(), [&] { return silent.accepted() > 0; }},
        {"callback waiting for the main thread", answering.url(),
         [] { return NSRunLoop::mainRunLoop()->hasDue(NSDefaultRunLoopMode); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.stage);
        Recorder<InternetGET> rec;
        InternetGET* get = InternetGET::Async(c.url, rec.successCallback(), rec.failureCallback());
        rec.request = get;
        get->run();
        ASSERT_TRUE(waitFor(c.reached));
        ASSERT_EQ(1u, NSThread::detachedThreadCount());

        Clock::time_point start = Clock::now();
        __InternetRequestImpl::__shutdownRequests();
        EXPECT_LT(secondsSince(start), kHangGuardSeconds);
        EXPECT_EQ(0u, NSThread::detachedThreadCount());
        EXPECT_FALSE(get->running());
        pass();
        EXPECT_EQ(0, rec.out.calls());

        // Nothing starts until the plug-in starts up again.
        get->run();
        EXPECT_FALSE(get->running());
        EXPECT_EQ(0u, NSThread::detachedThreadCount());
        __InternetRequestImpl::__startupRequests();
        delete get;
    }

    // Started up again, requests run and call back as before.
    Recorder<InternetGET> rec;
    InternetGET* get = InternetGET::Async(answering.url(), rec.successCallback(), rec.failureCallback());
    rec.request = get;
    get->run();
    ASSERT_TRUE(pumpUntil([&] { return rec.out.calls() > 0; }));
    EXPECT_EQ(1, rec.out.successes);
    EXPECT_EQ("late", rec.out.content);
    ASSERT_TRUE(drainWorkers());
    delete get;
}

// A GET's record with the Cocoa object its thread runs.
class ExposedGET : public nuv::plugin::__InternetGETImpl {
public:
    ExposedGET(std::string const& url) : __InternetGETImpl(url, nullptr, nullptr, true) {}
    // What run does on the main thread before it starts the thread.
    void threadStarted()
    {
        _running.store(true);
        std::lock_guard<std::mutex> l(_lock);
        ++_workers;
    }
    __x3b1d7e42CocoaInternetGET* cocoa() const { return cocoaRequest; }
};

// On a busy machine a request's thread may first run after the plug-in has shut down and stopped
// waiting for it, while the process ends: it must not begin its transfer then.
TEST_F(RequestShutdown, AThreadThatOnlyGetsGoingAfterShutDownSendsNothing)
{
    httptest::TestServer server;
    ExposedGET record(server.url());
    record.threadStarted();
    __InternetRequestImpl::__shutdownRequests();
    std::thread late([&] { record.cocoa()->performSelector_withObject(SEL("run:"), nullptr); });
    late.join();
    pass();
    EXPECT_EQ(0, server.accepted());
    EXPECT_FALSE(record.running());
    __InternetRequestImpl::__startupRequests();
}

// The built module asks a server that never answers; the host quits and unloads it at once.
TEST(RequestShutdownModule, AModuleUnloadedWithARequestInFlightLeavesNoThreadBehind)
{
    httptest::TestServer server;
    server.keepSilent();
    setenv("NUV_REQUEST_TEST_URL", server.url().c_str(), 1);
    {
        host::Host host;
        std::string error;
        ASSERT_TRUE(host.loadModule(std::string(NUV_TEST_BINARY_DIR) + "/RequestTestPlugin.so", "Request Test", &error))
            << error;
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        host.launch();
        ASSERT_TRUE(waitFor([&] { return server.accepted() > 0; }));
        EXPECT_EQ(1u, NSThread::detachedThreadCount());

        Clock::time_point start = Clock::now();
        host.quit();
        EXPECT_EQ(0u, NSThread::detachedThreadCount());
        pool->drain();
        host.unloadPlugin();
        EXPECT_LT(secondsSince(start), kHangGuardSeconds);
        EXPECT_EQ(0, host.outstandingTotal());
    }
    // A thread left in the unloaded module would crash here, or a callback would have run.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    NSApplication::sharedApplication()->runPasses(1);
    EXPECT_TRUE(host::userAlerts().empty());
    host::clearUserAlerts();
    unsetenv("NUV_REQUEST_TEST_URL");
}

}  // namespace
