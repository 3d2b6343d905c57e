/*
 * Tests synchronous InternetGET, and the platform URL loading under it, against local TestServer
 * instances. It covers status handling, refused URLs, time-outs, body size bounds, redirect rules,
 * header handling, loopback-only mode, HTTPS trust and the platform-to-internet error-code table.
 * The HttpGet fixture's getSync runs a request to its end. It also checks that, once the callback
 * has returned, the request is left idle with its content, error and codes cleared. HttpsGet
 * writes a fresh test authority's certificate to a temporary file and points URLLoading at it, so
 * only certificates that authority issues are trusted.
 */
#include "framework/Sources/foundation/nuvplugin__InternetRequestImpl.h"
#include "framework/core/foundation/InternetGET.h"
#include "platform/appkit/NSMutableURLRequest.h"
#include "platform/appkit/NSURLConnection.h"
#include "tests/http/HttpFixture.h"
#include "tests/http/Recorder.h"
#include "tests/http/TestServer.h"

#include <cstdio>
#include <fstream>

namespace {

using nuv::core::InternetGET;
using nuvappkit::URLLoading;
typedef Recorder<InternetGET> GetRecorder;

class HttpGet : public HttpFixture {
protected:
    // A synchronous GET of url run to its end (with its own bound on the body when limit is
    // given); the outcome as the callback saw it.
    Outcome getSync(std::string const& url, long long limit = -1)
    {
        GetRecorder rec;
        // The request can live on the stack: a synchronous run() returns only after its callback,
        // so the Outcome is complete when run() returns.
        InternetGET get(url, rec.successCallback(), rec.failureCallback());
        rec.request = &get;
        // A negative limit keeps the default bound, while a limit of 0 is passed through and, as
        // the size test shows, removes the bound.
        if (limit >= 0)
            get.setContentLimit(static_cast<std::size_t>(limit));
        get.run();
        // After run() the request holds no results: content, error and both codes are reset once
        // the callback has seen them.
        EXPECT_FALSE(get.running());
        EXPECT_EQ("", get.content());
        EXPECT_EQ("", get.error());
        EXPECT_EQ(nuv::core::NoInternetError, get.errorCode());
        EXPECT_EQ(0, get.platformErrorCode());
        return rec.out;
    }
};

TEST_F(HttpGet, AnyResponseIsASuccessWithItsBodyAndResultsAreClearedAfterTheCallback)
{
    httptest::TestServer server;
    for (int status : {200, 404, 500}) {
        // Each body ends in a NUL and a 0xff byte, so a body cut at a zero byte or altered as text
        // would not compare equal.
        std::string body = "body of " + std::to_string(status) + std::string("\0\xff", 2);
        server.respond(status, body);
        Outcome o = getSync(server.url("/path?q=1"));
        // Any HTTP status, 404 and 500 included, counts as a success; the status never becomes an
        // error code.
        EXPECT_EQ(1, o.successes) << status;
        EXPECT_EQ(0, o.failures);
        EXPECT_TRUE(o.onMainThread);
        EXPECT_TRUE(o.runningInside);
        EXPECT_EQ(body, o.content);
        EXPECT_EQ(0, o.errorCode);
        EXPECT_EQ("", o.error);
    }
    std::vector<httptest::Received> got = server.received();
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ("GET", got[0].method);
    EXPECT_EQ("/path?q=1", got[0].target);
    // A GET carries no body, so no content-length header is sent.
    EXPECT_EQ(0u, got[0].headers.count("content-length"));
}

TEST_F(HttpGet, AnIdleRequestRunsAgain)
{
    httptest::TestServer server;
    GetRecorder rec;
    InternetGET get(server.url(), rec.successCallback(), rec.failureCallback());
    get.run();
    // Two runs of one idle object send two requests. A request built with the constructor reports
    // that it is not asynchronous.
    get.run();
    EXPECT_EQ(2, rec.out.successes);
    EXPECT_EQ(2u, server.received().size());
    EXPECT_FALSE(get.asynchronous());
}

TEST_F(HttpGet, AURLThePlatformRefusesFailsWithMinusOne)
{
    // The platform refuses each URL before any connection is made: unsupported schemes, text that
    // is not a URL, a URL with no host, the empty string and a path holding raw non-ASCII bytes.
    for (const char* url : {"ftp://127.0.0.1/file", "not a url", "http://", "", "mailto:someone@example.com",
                            "http://127.0.0.1/\xc3\xa9"}) {
        Outcome o = getSync(url);
        EXPECT_EQ(1, o.failures) << url;
        EXPECT_EQ(-1, o.platformErrorCode) << url;
        // For a GET, platform code -1 maps to UnspecifiedInternetError, which is -1 in the table.
        // A POST maps the same code to 10.
        EXPECT_EQ(nuv::core::UnspecifiedInternetError, o.errorCode) << url;
        EXPECT_EQ("NSURLConnection can't handle the request", o.error) << url;
        EXPECT_TRUE(o.onMainThread);
    }
}

TEST_F(HttpGet, ConnectionRefusedMapsToCannotConnect)
{
    // closedPort gives a port with nothing listening, so the connect is refused with -1004, which
    // the table maps to 90.
    Outcome o = getSync("http://127.0.0.1:" + std::to_string(httptest::closedPort()) + "/");
    EXPECT_EQ(1, o.failures);
    EXPECT_EQ(-1004, o.platformErrorCode);
    EXPECT_EQ(nuv::core::CannotConnectToHostInternetError, o.errorCode);
    EXPECT_EQ("Could not connect to the server.", o.error);
}

TEST_F(HttpGet, ASilentServerTimesOut)
{
    httptest::TestServer server;
    server.keepSilent();
    // The silent server never answers, so with these sub-second timeouts the request fails as
    // timed out (-1001) well within a second.
    URLLoading::setTimeouts(0.3, 0.5);
    Outcome o = getSync(server.url());
    EXPECT_EQ(1, o.failures);
    EXPECT_EQ(-1001, o.platformErrorCode);
    EXPECT_EQ(nuv::core::TimedOutInternetError, o.errorCode);
    EXPECT_EQ("The request timed out.", o.error);
}

// An answer longer than the bound fails the request at the bound, however long the server would
// go on; one that announces its length fails before its body is read.
TEST_F(HttpGet, AnAnswerPastItsBoundFailsTheRequest)
{
    URLLoading::setTimeouts(5, 20);
    httptest::TestServer endless;
    endless.streamEndlessly();
    // The endless server never stops sending. With 1 << 20 the request's own bound applies; with
    // -1 the default bound applies, which is checked below to be 16 << 20.
    for (long long limit : {1LL << 20, -1LL}) {
        long long before = endless.sent();
        Outcome o = getSync(endless.url(), limit);
        EXPECT_EQ(1, o.failures) << limit;
        EXPECT_EQ(-1103, o.platformErrorCode) << limit;
        EXPECT_EQ("The resource exceeds the maximum size.", o.error);
        // Read to the bound and no further: what the server sent past it is only what the
        // sockets' buffers held, far below the 256 MB it would have sent to a reader to the end.
        long long bound = limit > 0 ? limit : 16LL << 20;
        // The 40 MB allowance covers what was already in socket buffers. For example, with a 1 MB
        // bound, the server may have sent at most 41 MB during the call.
        EXPECT_LT(endless.sent() - before, bound + (40LL << 20)) << limit;
    }
    GetRecorder rec;
    // A newly built request's default bound is 16 << 20 bytes.
    EXPECT_EQ(16u << 20, InternetGET(endless.url(), rec.successCallback(), rec.failureCallback()).contentLimit());

    httptest::TestServer sized;
    sized.respond(200, std::string(2000, 'x'));
    // The body is exactly 2000 bytes: a bound of 1999 fails with -1103, while 2000 is allowed.
    EXPECT_EQ(-1103, getSync(sized.url(), 1999).platformErrorCode);
    EXPECT_EQ(std::string(2000, 'x'), getSync(sized.url(), 2000).content);
    EXPECT_EQ(std::string(2000, 'x'), getSync(sized.url(), 0).content);  // no bound
}

// Redirects are followed hop by hop, each checked before anything is sent to it: HTTP and HTTPS
// only, never back to HTTP once a hop was HTTPS, and at most 16 of them.
TEST_F(HttpGet, RedirectsAreFollowedAndCheckedAtEveryHop)
{
    // A chain from first to second to end, through a 302 and a 307. The redirect's own body is
    // discarded and end receives the final path.
    httptest::TestServer first, second, end;
    end.respond(200, "the end");
    second.respond(307, {"Location: " + end.url("/end")}, "moved");
    first.respond(302, {"Location: " + second.url("/two")}, "");
    Outcome o = getSync(first.url("/one"));
    EXPECT_EQ(1, o.successes);
    EXPECT_EQ("the end", o.content);
    ASSERT_EQ(1u, end.received().size());
    EXPECT_EQ("/end", end.received()[0].target);

    struct Case {
        const char* what;
        std::string location;
        int platform;
    } const cases[] = {
        {"another scheme", "ftp://127.0.0.1/file", -1002},
        {"to itself for ever", first.url("/one"), -1007},
    };
    for (Case const& c : cases) {
        // first now redirects to each case's location. The ftp target is refused with -1002, and a
        // redirect to itself fails with -1007 once the hop limit is passed.
        first.respond(301, {"Location: " + c.location}, "");
        Outcome refused = getSync(first.url("/one"));
        EXPECT_EQ(1, refused.failures) << c.what;
        EXPECT_EQ(c.platform, refused.platformErrorCode) << c.what;
    }
    // The count on first is 1 from the chain, 1 from the ftp case, and 17 from the self-redirect:
    // its first request plus 16 followed hops, before the 17th is refused.
    EXPECT_EQ(1u + 1u + 17u, first.received().size());
}

// Credentials and cookies go to the request's own origin only (another port is another origin);
// the other headers follow the redirect.
TEST_F(HttpGet, CredentialsAndCookiesStayWithTheFirstOrigin)
{
    httptest::TestServer first, second;
    second.respond(200, "elsewhere");
    first.respond(302, {"Location: " + second.url("/two")}, "");
    auto ns = [](std::string const& s) { return NSString::stringWithUTF8String(s.c_str()); };
    // Built at the NSURLConnection level so that the Authorization, Cookie and custom headers can
    // be set directly.
    NSMutableURLRequest* request = alloc<NSMutableURLRequest>()->initWithURL(NSURL::URLWithString(ns(first.url("/one"))));
    request->setValue_forHTTPHeaderField(ns("Basic YWxpY2U6c2VjcmV0"), ns("Authorization"));
    request->setValue_forHTTPHeaderField(ns("session=secret"), ns("Cookie"));
    request->setValue_forHTTPHeaderField(ns("yes"), ns("X-Test"));
    NSURLResponse* response = nullptr;
    NSError* error = nullptr;
    NSData* data = NSURLConnection::sendSynchronousRequest_returningResponse_error(request, &response, &error);
    request->release();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("elsewhere", std::string(static_cast<const char*>(data->bytes()), data->length()));
    ASSERT_EQ(1u, first.received().size());
    ASSERT_EQ(1u, second.received().size());
    // Received headers are keyed in lower case, hence the lower-case look-ups.
    std::map<std::string, std::string> one = first.received()[0].headers, two = second.received()[0].headers;
    EXPECT_EQ("Basic YWxpY2U6c2VjcmV0", one["authorization"]);
    EXPECT_EQ("session=secret", one["cookie"]);
    // second, on another port and so another origin, gets neither credential header but still gets
    // X-Test.
    EXPECT_EQ(0u, two.count("authorization"));
    EXPECT_EQ(0u, two.count("cookie"));
    EXPECT_EQ("yes", two["x-test"]);
}

// Held to this machine (hostsim without --network), a redirect elsewhere is refused as the first
// URL would be, before any look-up or connection; to another loopback address it is followed.
TEST_F(HttpGet, HeldToTheLoopbackARedirectElsewhereIsRefused)
{
    URLLoading::setLoopbackOnly(true);
    // Short timeouts bound the wait on any hop the loopback check lets through.
    URLLoading::setTimeouts(2, 3);
    httptest::TestServer server, other;
    other.respond(200, "still here");
    // The targets are a non-loopback IPv4 address, a name under the reserved .invalid domain and a
    // non-loopback IPv6 literal. Each fails with -1009, the same code a refused first URL gets.
    for (std::string to : {std::string("http://192.0.2.1:8080/x"), std::string("http://attacker.invalid:8080/x"),
                           std::string("https://[2001:db8::1]/x")}) {
        server.respond(302, {"Location: " + to}, "");
        Outcome o = getSync(server.url("/"));
        EXPECT_EQ(1, o.failures) << to;
        EXPECT_EQ(-1009, o.platformErrorCode) << to;
    }
    // localhost counts as a loopback name, so this 303 to the other server is followed.
    server.respond(303, {"Location: http://localhost:" + std::to_string(other.port()) + "/y"}, "");
    Outcome o = getSync(server.url("/"));
    EXPECT_EQ(1, o.successes);
    EXPECT_EQ("still here", o.content);
}

TEST_F(HttpGet, EveryRequestStartsWithFiniteTimeOuts)
{
    // reset restores the default settings, which the fixture's SetUp did not change, before the
    // defaults are read.
    URLLoading::reset();
    NSURL* url = NSURL::URLWithString(NSString::stringWithUTF8String("https://127.0.0.1/"));
    NSMutableURLRequest* request = alloc<NSMutableURLRequest>()->initWithURL(url);
    EXPECT_EQ(60.0, request->timeoutInterval());
    EXPECT_EQ(30.0, URLLoading::connectTimeout());
    // Setting 0 leaves the 60 s time-out in place, so no request can be made to wait without
    // limit.
    request->setTimeoutInterval(0);
    EXPECT_EQ(60.0, request->timeoutInterval());
    request->release();
}

TEST_F(HttpGet, HeaderTextWithALineBreakIsIgnored)
{
    NSURL* url = NSURL::URLWithString(NSString::stringWithUTF8String("http://127.0.0.1/"));
    NSMutableURLRequest* request = alloc<NSMutableURLRequest>()->initWithURL(url);
    auto ns = [](const char* s) { return NSString::stringWithUTF8String(s); };
    // A value or a name holding CR LF is dropped. Names match without regard to case, so only the
    // x-test header is stored and it is read back as X-TEST.
    request->setValue_forHTTPHeaderField(ns("1\r\nX-Injected: yes"), ns("X-Test"));
    request->setValue_forHTTPHeaderField(ns("yes"), ns("X-Injected\r\nX-Other"));
    request->setValue_forHTTPHeaderField(ns("fine"), ns("x-test"));
    EXPECT_EQ(1u, request->__headers().size());
    EXPECT_STREQ("fine", request->valueForHTTPHeaderField(ns("X-TEST"))->UTF8String());
    request->release();
}

TEST_F(HttpGet, PlatformCodesTranslateByTheTable)
{
    struct Row {
        int platform;
        int get;
        int post;
    };
    // Each row gives a platform code, what a GET gets and what a POST gets. They differ only for
    // -1. Codes -1011 and -1017 share 130, and -1202, -1200 and an unlisted code such as 42 all
    // fall to 10.
    const Row rows[] = {{0, 0, 0},         {-1, -1, 10},      {-999, 20, 20},    {-1000, 30, 30},  {-1002, 40, 40},
                        {-1001, 50, 50},   {-1009, 60, 60},   {-1006, 70, 70},   {-1003, 80, 80},  {-1004, 90, 90},
                        {-1005, 100, 100}, {-1007, 110, 110}, {-1010, 120, 120}, {-1011, 130, 130}, {-1017, 130, 130},
                        {-1013, 140, 140}, {-1205, 150, 150}, {-1204, 160, 160}, {-1201, 170, 170}, {-1203, 180, 180},
                        {-1100, 190, 190}, {-1202, 10, 10},   {-1200, 10, 10},   {42, 10, 10}};
    for (Row const& r : rows) {
        EXPECT_EQ(r.get, nuv::plugin::__InternetRequestImpl::__translateError(r.platform, false)) << r.platform;
        EXPECT_EQ(r.post, nuv::plugin::__InternetRequestImpl::__translateError(r.platform, true)) << r.platform;
        // Every known code value maps back to itself.
        EXPECT_EQ(r.get, nuv::core::__internetErrorFromValue(r.get));
    }
    // Values outside the known set, even ones between known codes such as 5 and 195, become
    // UnspecifiedInternetError.
    for (int odd : {-2, 5, 195, 200, 1000})
        EXPECT_EQ(nuv::core::UnspecifiedInternetError, nuv::core::__internetErrorFromValue(odd)) << odd;
}

// HTTPS: the client trusts the test authority through the CA-file setting and nothing else.
class HttpsGet : public HttpGet {
protected:
    void SetUp() override
    {
        HttpGet::SetUp();
        // The file name carries the process id so that test processes running side by side do not
        // share one CA file.
        caFile = ::testing::TempDir() + "http_test_ca_" + std::to_string(::getpid()) + ".pem";
        std::ofstream(caFile) << trusted.certificatePem();
        URLLoading::setCAFile(caFile);
    }
    void TearDown() override
    {
        // The file is removed first; the base teardown then resets URLLoading's settings, CA file
        // included.
        std::remove(caFile.c_str());
        HttpGet::TearDown();
    }
    httptest::Authority trusted{"trusted test authority"};
    std::string caFile;
};

TEST_F(HttpsGet, ATrustedCertificateForTheHostSucceeds)
{
    // The certificate is issued, by the authority in the CA file, for the IP address the URL uses.
    httptest::TestServer server(trusted.issue("IP:127.0.0.1"));
    server.respond(200, "secure hello");
    Outcome o = getSync(server.url("/update"));
    EXPECT_EQ(1, o.successes);
    EXPECT_EQ("secure hello", o.content);
    ASSERT_EQ(1u, server.received().size());
    EXPECT_EQ("/update", server.received()[0].target);
}

TEST_F(HttpsGet, CertificateFailuresAreFailures)
{
    httptest::Authority other("untrusted test authority");
    struct Case {
        const char* what;
        httptest::Credentials credentials;
        int platform;
        int code;
    };
    // Every case fails during the TLS handshake, so the server never receives a request. A
    // host-name mismatch (-1202) maps to UnknownInternetError, the table's 10.
    const Case cases[] = {
        {"unknown authority", other.issue("IP:127.0.0.1"), -1203, nuv::core::CertificateUnknownRootInternetError},
        {"other host name", trusted.issue("DNS:other.invalid"), -1202, nuv::core::UnknownInternetError},
        {"expired", trusted.issue("IP:127.0.0.1", httptest::Validity::Expired), -1201,
         nuv::core::CertificateBadDateInternetError},
        {"not yet valid", trusted.issue("IP:127.0.0.1", httptest::Validity::NotYetValid), -1204,
         nuv::core::CertificateNotYetValidInternetError},
    };
    for (Case const& c : cases) {
        httptest::TestServer server(c.credentials);
        Outcome o = getSync(server.url());
        EXPECT_EQ(0, o.successes) << c.what;
        EXPECT_EQ(1, o.failures) << c.what;
        EXPECT_EQ(c.platform, o.platformErrorCode) << c.what;
        EXPECT_EQ(c.code, o.errorCode) << c.what;
        EXPECT_TRUE(server.received().empty()) << c.what;
    }
}

// Once a hop was HTTPS, no later hop goes back to HTTP, and nothing is sent there.
TEST_F(HttpsGet, ARedirectNeverLeavesHttpsForHttp)
{
    httptest::TestServer secure(trusted.issue("IP:127.0.0.1")), secureEnd(trusted.issue("IP:127.0.0.1"));
    httptest::TestServer plain, plainEnd;
    secureEnd.respond(200, "secure end");
    plainEnd.respond(200, "plain end");
    struct Case {
        const char* what;
        httptest::TestServer* start;
        httptest::TestServer* hop;  // also redirects, to plainEnd, when not null
        std::string location;
        const char* content;  // null when refused
    } const cases[] = {
        {"https to https", &secure, nullptr, secureEnd.url("/end"), "secure end"},
        {"http to https", &plain, nullptr, secureEnd.url("/end"), "secure end"},
        {"https to http", &secure, nullptr, plainEnd.url("/x"), nullptr},
        {"http to https to http", &plain, &secure, secure.url("/up"), nullptr},
    };
    for (Case const& c : cases) {
        c.start->respond(302, {"Location: " + c.location}, "");
        if (c.hop)
            c.hop->respond(301, {"Location: " + plainEnd.url("/x")}, "");
        // plainEnd's count from before the run shows that the refused hop sent nothing there.
        size_t before = plainEnd.received().size();
        Outcome o = getSync(c.start->url("/start"));
        if (c.content) {
            EXPECT_EQ(1, o.successes) << c.what;
            EXPECT_EQ(c.content, o.content) << c.what;
        } else {
            EXPECT_EQ(1, o.failures) << c.what;
            EXPECT_EQ(-1022, o.platformErrorCode) << c.what;
            EXPECT_EQ(before, plainEnd.received().size()) << c.what;
        }
    }
}

TEST_F(HttpsGet, TheSystemStoreDoesNotTrustTheTestAuthority)
{
    httptest::TestServer server(trusted.issue("IP:127.0.0.1"));
    // With an empty CA file setting, the test authority is unknown, so the handshake fails and no
    // request reaches the server.
    URLLoading::setCAFile("");
    Outcome o = getSync(server.url());
    EXPECT_EQ(1, o.failures);
    EXPECT_TRUE(server.received().empty());
}

}  // namespace

TEST_F(HttpGet, LoopbackOnlyRefusesOtherHostsBeforeAnyLookUp)
{
    httptest::TestServer server;
    nuvappkit::URLLoading::setLoopbackOnly(true);
    Outcome local = getSync(server.url("/"));
    EXPECT_EQ(1, local.successes);
    // A reserved name that never resolves, so a broken check still sends nothing anywhere.
    Outcome o = getSync("https://update.example.invalid/check");
    EXPECT_EQ(1, o.failures);
    EXPECT_EQ(-1009, o.platformErrorCode);
    for (const char* host : {"127.1.2.3", "localhost", "::1"})
        EXPECT_TRUE(nuvappkit::URLLoading::isLoopbackHost(host)) << host;
    for (const char* host : {"127.0.0.1.example", "128.0.0.1", "10.0.0.1", "", "127.0.0.256"})
        EXPECT_FALSE(nuvappkit::URLLoading::isLoopbackHost(host)) << host;
}
