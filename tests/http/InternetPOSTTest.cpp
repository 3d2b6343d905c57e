/*
 * Tests InternetPOST's form encoding and its failure paths, plus one TLS case at the
 * NSURLConnection level. HttpPost owns a TestServer. Its post helpers turn JSON or a
 * DictionaryPref into a synchronous POST to /form, expect one success and return the last request
 * the server received. decodeForm reads that body back the way a form-decoding server would and
 * flags any key sent twice, so the tests can check that escaping keeps every field whole.
 */
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "framework/core/foundation/InternetPOST.h"
#include "framework/core/prefs/DictionaryPref.h"
#include "framework/core/prefs/StringPref.h"
#include "framework/json/JsonText.h"
#include "framework/json/Node.h"
#include "platform/appkit/NSMutableURLRequest.h"
#include "platform/appkit/NSURLConnection.h"
#include "tests/http/HttpFixture.h"
#include "tests/http/Recorder.h"
#include "tests/http/TestServer.h"

namespace {

using nuv::core::InternetPOST;

// How a server reads an application/x-www-form-urlencoded body.
std::map<std::string, std::string> decodeForm(std::string const& body)
{
    // A '+' becomes a space and %XX becomes one byte. A '%' without two characters after it is
    // kept as it is.
    auto decode = [](std::string const& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+')
                out += ' ';
            else if (s[i] == '%' && i + 2 < s.size()) {
                out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else
                out += s[i];
        }
        return out;
    };
    std::map<std::string, std::string> fields;
    size_t start = 0;
    // The loop takes one &-separated pair per turn, so an empty body yields no fields. For
    // example, "a=1&b" gives a as 1 and b as empty; start then passes the end and the loop stops.
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        std::string pair = body.substr(start, end - start);
        size_t eq = pair.find('=');
        std::string key = decode(pair.substr(0, eq));
        EXPECT_EQ(0u, fields.count(key)) << "field sent twice: " << key;
        fields[key] = eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
        start = end + 1;
    }
    return fields;
}

class HttpPost : public HttpFixture {
protected:
    // Posts the dictionary parsed from json synchronously; the request as the server got it.
    httptest::Received post(std::string const& json, Outcome* outcome = nullptr)
    {
        std::unique_ptr<nuv::core::PrefData> parsed = nuv::core::PrefData::parse(json);
        auto* fields = dynamic_cast<nuv::core::DictionaryPref*>(parsed.get());
        EXPECT_TRUE(fields) << json;
        // A JSON text that is not an object still posts an empty dictionary after the expectation
        // fails, so the caller gets a Received either way.
        return post(fields ? *fields : nuv::core::DictionaryPref(), outcome);
    }
    httptest::Received post(nuv::core::DictionaryPref const& fields, Outcome* outcome = nullptr)
    {
        Recorder<InternetPOST> rec;
        InternetPOST request(server.url("/form"), fields, rec.successCallback(), rec.failureCallback());
        rec.request = &request;
        request.run();
        // Every post made through this helper is expected to succeed.
        EXPECT_EQ(1, rec.out.successes);
        if (outcome)
            *outcome = rec.out;
        std::vector<httptest::Received> got = server.received();
        // A default Received stands in when the server got nothing.
        return got.empty() ? httptest::Received() : got.back();
    }
    httptest::TestServer server;
};

TEST_F(HttpPost, MembersAreSentInKeyOrderWithTheFormHeaders)
{
    httptest::Received r = post(R"({"b":true,"a":"x y","c":null,"d":false})");
    EXPECT_EQ("POST", r.method);
    EXPECT_EQ("/form", r.target);
    // Members come out sorted by key. true and false become 1 and 0, null becomes an empty value,
    // and a space is sent as %20 rather than +.
    EXPECT_EQ("a=x%20y&b=1&c=&d=0", r.body);
    EXPECT_EQ(std::to_string(r.body.size()), r.headers["content-length"]);
    EXPECT_EQ("application/x-www-form-urlencoded charset=utf-8", r.headers["content-type"]);
}

TEST_F(HttpPost, KeysAndValuesAreEscapedSoNoFieldCanBeAddedOrOverridden)
{
    nuv::json::Node* array = nuv::json::parse(R"([1,"a b",{"k":"v"}])");
    std::string arrayText = nuv::json::serialize(array, false, 0);
    array->release();
    httptest::Received r = post(
        R"({"user":"bob&admin=1","admin":"0","k=ey&x":"v","plus":"1+1","n":1234567,"f":0.5,"utf":"\u00e9\u20ac",)"
        R"("list":[1,"a b",{"k":"v"}]})");
    std::map<std::string, std::string> want = {{"admin", "0"},
                                               {"f", "0.5"},
                                               {"k=ey&x", "v"},
                                               {"list", arrayText},
                                               {"n", "1.23457e+06"},
                                               {"plus", "1+1"},
                                               {"user", "bob&admin=1"},
                                               {"utf", "\xc3\xa9\xe2\x82\xac"}};
    EXPECT_EQ(want, decodeForm(r.body)) << r.body;
    // No + appears at all: spaces are %20 and a literal + is escaped, so the two cannot be
    // mistaken for each other.
    EXPECT_EQ(std::string::npos, r.body.find('+'));
    EXPECT_EQ(std::to_string(r.body.size()), r.headers["content-length"]);
}

TEST_F(HttpPost, NoMembersMeansAnEmptyBody)
{
    // An empty object and a default-built DictionaryPref both post an empty body with
    // content-length 0.
    httptest::Received empty = post(R"({})");
    EXPECT_EQ("", empty.body);
    EXPECT_EQ("0", empty.headers["content-length"]);
    httptest::Received unbound = post(nuv::core::DictionaryPref());
    EXPECT_EQ("POST", unbound.method);
    EXPECT_EQ("", unbound.body);
    EXPECT_EQ("0", unbound.headers["content-length"]);
}

// A field whose JSON text cannot be written whole is never sent as an empty one: the request
// fails and nothing reaches the server.
TEST_F(HttpPost, AFieldTooDeepToWriteFailsThePostAndSendsNothing)
{
    std::unique_ptr<nuv::core::PrefData> parsed = nuv::core::PrefData::parse(R"({"user":"bob","deep":{}})");
    auto* fields = dynamic_cast<nuv::core::DictionaryPref*>(parsed.get());
    ASSERT_TRUE(fields);
    nuv::core::DictionaryPref level;
    ASSERT_TRUE(fields->getDictMember("deep", level));
    // MaxDepth more levels of nested dictionaries under deep, so its JSON text is deeper than the
    // writer allows.
    for (unsigned int depth = 0; depth < nuv::json::Node::MaxDepth; ++depth) {
        nuv::core::DictionaryPref inner;
        ASSERT_TRUE(level.getOrCreateDictMember("d", nullptr, inner));
        level = inner;
    }
    Recorder<InternetPOST> rec;
    InternetPOST request(server.url("/form"), *fields, rec.successCallback(), rec.failureCallback());
    rec.request = &request;
    request.run();
    EXPECT_EQ(0, rec.out.successes);
    EXPECT_EQ(1, rec.out.failures);
    EXPECT_EQ(nuv::core::UnknownInternetError, rec.out.errorCode);
    EXPECT_EQ("The form's fields are nested too deeply to be sent", rec.out.error);
    // Writing the body fails before anything is sent, so the server receives no request.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(HttpPost, ARefusedURLAnswersUnknownForAPost)
{
    Recorder<InternetPOST> rec;
    InternetPOST request("ftp://127.0.0.1/", nuv::core::DictionaryPref(), rec.successCallback(),
                         rec.failureCallback());
    rec.request = &request;
    request.run();
    EXPECT_EQ(1, rec.out.failures);
    EXPECT_EQ(-1, rec.out.platformErrorCode);
    // For a POST, platform code -1 maps to UnknownInternetError rather than the GET's unspecified
    // error.
    EXPECT_EQ(nuv::core::UnknownInternetError, rec.out.errorCode);
    EXPECT_EQ("NSURLConnection can't handle the request", rec.out.error);
}

// A plain TEST with no fixture, so it sets its own CA file and autorelease pool and resets
// URLLoading itself at the end.
TEST(HttpPostTls, APeerThatDropsTheConnectionMidBodyIsAFailureNotTheEndOfTheProcess)
{
    httptest::Authority authority("dropping test authority");
    std::string caFile = ::testing::TempDir() + "http_drop_ca_" + std::to_string(::getpid()) + ".pem";
    std::ofstream(caFile) << authority.certificatePem();
    nuvappkit::URLLoading::setCAFile(caFile);
    httptest::TestServer server(authority.issue("IP:127.0.0.1"));
    // dropConnections makes the server close its connections, so the 16 MB body can never be sent
    // whole.
    server.dropConnections();
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    NSURL* url = NSURL::URLWithString(NSString::stringWithUTF8String(server.url().c_str()));
    NSMutableURLRequest* request = alloc<NSMutableURLRequest>()->initWithURL(url);
    request->setHTTPMethod(NSString::stringWithUTF8String("POST"));
    std::string big(16 << 20, 'x');
    request->setHTTPBody(NSData::dataWithBytes_length(big.data(), big.size()));
    NSURLResponse* response = nullptr;
    NSError* error = nullptr;
    NSData* data = NSURLConnection::sendSynchronousRequest_returningResponse_error(request, &response, &error);
    EXPECT_EQ(nullptr, data);
    ASSERT_NE(nullptr, error);
    // The lost connection comes back as NSURLErrorNetworkConnectionLost in error, with no data,
    // and the process carries on.
    EXPECT_EQ(NSURLErrorNetworkConnectionLost, error->code());
    request->release();
    pool->drain();
    // reset restores URLLoading's defaults, CA file included, before the temporary file is
    // removed.
    nuvappkit::URLLoading::reset();
    std::remove(caFile.c_str());
}

}  // namespace
