// WebKit's view loads http and https pages through the URL loading, on a later pass of the run
// loop, verifying certificates; a failed load keeps the page that was shown.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/appkit/NSString.h"
#include "platform/appkit/URLLoading.h"
#include "platform/appkit/WebView.h"
#include "tests/http/HttpFixture.h"
#include "tests/http/TestCertificates.h"
#include "tests/http/TestServer.h"

namespace {

// Each test gets a fresh 100x100 view, made after the fixture's set-up and closed and released
// before the fixture's tear-down.
class WebViewLoading : public HttpFixture {
protected:
    void SetUp() override
    {
        HttpFixture::SetUp();
        view = static_cast<WebView*>(alloc<WebView>()->initWithFrame_frameName_groupName(NSMakeRect(0, 0, 100, 100),
                                                                                          nullptr, nullptr));
    }
    void TearDown() override
    {
        view->close();
        view->release();
        HttpFixture::TearDown();
    }
    // Starts a load and runs passes until it ends.
    void load(std::string const& url)
    {
        // Loading is asynchronous: isLoading must be true right after this call, and the load ends
        // only while pumpUntil runs passes of the run loop.
        view->setMainFrameURL(NSString::stringWithUTF8String(url.c_str()));
        EXPECT_TRUE(view->isLoading());
        EXPECT_TRUE(pumpUntil([&] { return !view->isLoading(); }));
        // Failing loads go through here as well, so a failed load must also end with progress 1.0.
        EXPECT_EQ(1.0, view->estimatedProgress());
    }
    WebView* view = nullptr;
};

}  // namespace

TEST_F(WebViewLoading, HttpPagesLoadAndFailuresKeepThePage)
{
    httptest::TestServer server;
    server.respond(200, "<h1>hello</h1>");
    load(server.url("/index.html"));
    EXPECT_EQ(server.url("/index.html"), view->currentURL());
    EXPECT_EQ("<h1>hello</h1>", view->pageContent());
    ASSERT_EQ(1u, server.received().size());
    EXPECT_EQ("/index.html", server.received()[0].target);

    // A refused connection and an unsupported scheme both fail and leave the shown URL as it was;
    // failed loads add no history, so canGoBack stays false.
    load("http://127.0.0.1:" + std::to_string(httptest::closedPort()) + "/");
    EXPECT_EQ(server.url("/index.html"), view->currentURL());
    load("gopher://127.0.0.1/");
    EXPECT_EQ(server.url("/index.html"), view->currentURL());
    EXPECT_FALSE(view->canGoBack());
}

TEST_F(WebViewLoading, HttpsVerifiesTheCertificate)
{
    httptest::Authority trusted("trusted web authority");
    httptest::Authority other("untrusted web authority");
    // The process id keeps the file name apart from other test processes that share TempDir.
    std::string caFile = ::testing::TempDir() + "webview_ca_" + std::to_string(::getpid()) + ".pem";
    std::ofstream(caFile) << trusted.certificatePem();
    // Only the trusted authority is in this file, so a certificate signed by other fails
    // verification.
    nuvappkit::URLLoading::setCAFile(caFile);
    {
        httptest::TestServer good(trusted.issue("IP:127.0.0.1"));
        good.respond(200, "secure");
        load(good.url("/"));
        EXPECT_EQ("secure", view->pageContent());
    }
    {
        httptest::TestServer bad(other.issue("IP:127.0.0.1"));
        bad.respond(200, "forged");
        load(bad.url("/"));
        // The load from the forged server is rejected, so the page from the good server stays
        // shown.
        EXPECT_EQ("secure", view->pageContent());
    }
    std::remove(caFile.c_str());
}
