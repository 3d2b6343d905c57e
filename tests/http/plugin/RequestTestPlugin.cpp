// A plug-in module for the shut-down tests: once the application has started it sends a GET to
// the address in NUV_REQUEST_TEST_URL (set by the test) and tells the host, with an alert, when
// one of the request's callbacks runs.
#include <cstdlib>
#include <string>

#include "framework/core/dispatch/Plugin.h"
#include "framework/core/foundation/InternetGET.h"
#include "framework/core/windows/Alerts.h"

namespace {

class RequestTest {
public:
    explicit RequestTest(nuv::core::Plugin* plugin)
    {
        plugin->setPostStartupCallback(nuv::core::__Callback<RequestTest>(this, &RequestTest::started));
        plugin->setShutdownCallback(nuv::core::__Callback<RequestTest>(this, &RequestTest::shutdown));
    }

    void started()
    {
        const char* url = std::getenv("NUV_REQUEST_TEST_URL");
        if (!url)
            return;
        _request = nuv::core::InternetGET::Async(url, nuv::core::__Callback<RequestTest>(this, &RequestTest::answered),
                                                 nuv::core::__Callback<RequestTest>(this, &RequestTest::failed));
        if (_request)
            _request->run();
    }

    void answered() { nuv::core::alerts::message("request test: answered"); }
    void failed() { nuv::core::alerts::message("request test: failed"); }

    // The framework has ended the request's thread by now: the request can go at once.
    void shutdown()
    {
        delete _request;
        _request = nullptr;
    }

private:
    nuv::core::InternetGET* _request = nullptr;
};

RequestTest* gTest = nullptr;

}  // namespace

namespace nuv {
namespace core {

bool pluginSetup(Plugin* plugin)
{
    gTest = new RequestTest(plugin);
    return true;
}

void pluginDestroy(Plugin*)
{
    delete gTest;
    gTest = nullptr;
}

}  // namespace core
}  // namespace nuv
