/*
 * Exercises InternetGET and InternetPOST built with Async. Here run() hands the transfer to a
 * detached worker thread, and the Recorder's callbacks are expected to fire only when the test
 * drives the main run loop through the fixture's pumpUntil or drainWorkers. Each test points a
 * request at a local TestServer and checks the Recorder's Outcome: call counts, the thread the
 * callback ran on, and the request's state as seen from inside it. Several tests delete the
 * request from its own callback through rec.after, or while it is in flight. They then drain the
 * workers so the fixture's teardown finds none left.
 */
#include <atomic>

#include "framework/core/foundation/InternetGET.h"
#include "framework/core/foundation/InternetPOST.h"
#include "framework/core/prefs/DictionaryPref.h"
#include "tests/http/HttpFixture.h"
#include "tests/http/Recorder.h"
#include "tests/http/TestServer.h"

namespace {

using nuv::core::InternetGET;
using nuv::core::InternetPOST;
using nuvappkit::URLLoading;
typedef Recorder<InternetGET> GetRecorder;

class AsyncRequest : public HttpFixture {};

TEST_F(AsyncRequest, TheCallbackRunsOnTheMainThreadWhileTheWorkerWaits)
{
    httptest::TestServer server;
    server.respond(200, "async body");
    GetRecorder rec;
    // Async returns a heap object the test owns. It is deleted only after drainWorkers, once no
    // worker is left.
    InternetGET* get = InternetGET::Async(server.url(), rec.successCallback(), rec.failureCallback());
    // The Recorder is given the request so the checks made inside the callback, such as
    // runningInside, have a request to inspect.
    rec.request = get;
    EXPECT_TRUE(get->asynchronous());
    EXPECT_FALSE(get->running());
    get->run();
    // running() turns true at once, before any pass of the main loop.
    EXPECT_TRUE(get->running());
    // The callback waits for the main run loop: nothing has run yet.
    EXPECT_EQ(0, rec.out.calls());
    // pumpUntil passes the main loop and then sleeps 5 ms, up to 4000 times, so the callback gets
    // about 20 s to arrive.
    ASSERT_TRUE(pumpUntil([&] { return rec.out.calls() > 0; }));
    EXPECT_EQ(1, rec.out.successes);
    EXPECT_TRUE(rec.out.onMainThread);
    EXPECT_TRUE(rec.out.runningInside);
    // Exactly one detached worker still exists while the callback runs, so the worker outlives the
    // callback it queued.
    EXPECT_EQ(1u, rec.out.workersInside);
    EXPECT_EQ("async body", rec.out.content);
    // Once the worker has ended, the request is idle again and its content was cleared after the
    // callback, so content() is empty.
    ASSERT_TRUE(drainWorkers());
    EXPECT_FALSE(get->running());
    EXPECT_EQ("", get->content());
    delete get;
}

TEST_F(AsyncRequest, RunWhileRunningDoesNothing)
{
    httptest::TestServer server;
    GetRecorder rec;
    InternetGET* get = InternetGET::Async(server.url(), rec.successCallback(), rec.failureCallback());
    get->run();
    // This second run() comes while the first is still running and is expected to start nothing:
    // the server sees one request and the callback fires once.
    get->run();
    ASSERT_TRUE(drainWorkers());
    EXPECT_EQ(1, rec.out.successes);
    EXPECT_EQ(1u, server.received().size());
    // Once idle, the same object runs again and the success count reaches two.
    get->run();
    ASSERT_TRUE(drainWorkers());
    EXPECT_EQ(2, rec.out.successes);
    delete get;
}

TEST_F(AsyncRequest, CancellingTheTransfersEndsThemAsCancelled)
{
    httptest::TestServer server;
    // keepSilent makes the server accept without answering, so the transfer stays open until
    // cancelled. The 5 and 10 s timeouts are far longer than the test waits.
    server.keepSilent();
    URLLoading::setTimeouts(5, 10);
    GetRecorder rec;
    InternetGET* get = InternetGET::Async(server.url(), rec.successCallback(), rec.failureCallback());
    rec.request = get;
    get->run();
    // Transfers that have begun are cancelled: wait until this one is connected.
    ASSERT_TRUE(pumpUntil([&] { return server.accepted() > 0; }));
    // The cancelled transfer reports platform code -999, which the translation table maps to
    // CancelledInternetError (row -999 gives 20).
    URLLoading::cancelAll();
    ASSERT_TRUE(pumpUntil([&] { return rec.out.calls() > 0; }));
    EXPECT_EQ(1, rec.out.failures);
    EXPECT_EQ(-999, rec.out.platformErrorCode);
    EXPECT_EQ(nuv::core::CancelledInternetError, rec.out.errorCode);
    delete get;
}

// The owner deletes the request from inside its own callback, or while it is in flight.
TEST_F(AsyncRequest, DeletingTheRequestInsideItsCallbackWaitsForTheWorker)
{
    httptest::TestServer server;
    // The body runs once against the server and once against a closed port, so both the success
    // and the failure callback get to delete the request.
    for (bool fail : {false, true}) {
        GetRecorder rec;
        std::string url = fail ? "http://127.0.0.1:" + std::to_string(httptest::closedPort()) + "/" : server.url();
        InternetGET* get = InternetGET::Async(url, rec.successCallback(), rec.failureCallback());
        rec.request = get;
        // rec.after runs inside the callback, so the request is deleted while its own worker still
        // exists.
        rec.after = [&] {
            delete rec.request;
            rec.request = nullptr;
        };
        get->run();
        ASSERT_TRUE(pumpUntil([&] { return rec.out.calls() > 0; }));
        EXPECT_EQ(fail ? 0 : 1, rec.out.successes);
        EXPECT_EQ(fail ? 1 : 0, rec.out.failures);
        ASSERT_TRUE(drainWorkers());
        // Still one call after draining: deleting the request inside its callback brings no second
        // call.
        EXPECT_EQ(1, rec.out.calls());
    }
}

TEST_F(AsyncRequest, DeletingASynchronousRequestInsideItsCallbackIsSafe)
{
    httptest::TestServer server;
    GetRecorder rec;
    // Built with new rather than Async, the request runs synchronously. run() returns only after
    // the callback, so the deletion happens inside run() itself.
    InternetGET* get = new InternetGET(server.url(), rec.successCallback(), rec.failureCallback());
    rec.request = get;
    rec.after = [&] {
        delete rec.request;
        rec.request = nullptr;
    };
    get->run();
    EXPECT_EQ(1, rec.out.successes);
    EXPECT_EQ("hello", rec.out.content);
}

TEST_F(AsyncRequest, ARequestDeletedInFlightRunsNoCallback)
{
    httptest::TestServer server;
    server.keepSilent();
    // Short timeouts let the orphaned worker give up within a second or so, so drainWorkers can
    // finish.
    URLLoading::setTimeouts(0.2, 0.3);
    GetRecorder rec;
    InternetGET* get = InternetGET::Async(server.url(), rec.successCallback(), rec.failureCallback());
    get->run();
    // Deleted right after run(), while the silent server still holds the transfer open.
    delete get;
    ASSERT_TRUE(drainWorkers());
    // One more pass of the main loop gives any callback still queued a chance to run before the
    // count is checked.
    pass();
    EXPECT_EQ(0, rec.out.calls());
}

TEST_F(AsyncRequest, AnAsynchronousPostDeletedInItsCallbackIsClean)
{
    httptest::TestServer server;
    std::unique_ptr<nuv::core::PrefData> parsed = nuv::core::PrefData::parse(R"({"k":"v"})");
    // parse returns a general PrefData. The cast checks that the JSON top level became a
    // dictionary before it is used as the form's fields.
    auto* fields = dynamic_cast<nuv::core::DictionaryPref*>(parsed.get());
    ASSERT_TRUE(fields);
    Recorder<InternetPOST> rec;
    InternetPOST* post = InternetPOST::Async(server.url(), *fields, rec.successCallback(), rec.failureCallback());
    rec.request = post;
    rec.after = [&] { delete rec.request; };
    post->run();
    ASSERT_TRUE(pumpUntil([&] { return rec.out.calls() > 0; }));
    ASSERT_TRUE(drainWorkers());
    EXPECT_EQ(1, rec.out.successes);
    ASSERT_EQ(1u, server.received().size());
    // The single member is sent form-encoded as key=value.
    EXPECT_EQ("k=v", server.received()[0].body);
}

}  // namespace
