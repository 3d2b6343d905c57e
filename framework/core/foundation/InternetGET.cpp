/*
 * Puts the public GET request in front of the plugin's, forwarding each call to the owned
 * implementation. Callbacks are converted on the way in and error codes on the way out. The
 * asynchronous choice reaches the implementation through a file-level flag that Async() raises
 * only around one construction.
 */
#include "framework/core/foundation/InternetGET.h"

#include "framework/Sources/foundation/nuvpluginInternetGET.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

// Async() raises it around the constructor, which has no parameter for it.
bool __inetGetAsync = false;

// The flag is read at this moment, so a direct construction sees false and only a construction
// made inside Async() sees true.
InternetGET::InternetGET(std::string const& url, Callback const& successCallback, Callback const& failureCallback)
    : _impl(new nuv::plugin::InternetGET(url, __pubCallbackToIntCallback(successCallback),
                                         __pubCallbackToIntCallback(failureCallback), __inetGetAsync))
{
}

InternetGET* InternetGET::Async(std::string const& url, Callback const& successCallback,
                                Callback const& failureCallback)
{
    __inetGetAsync = true;
    InternetGET* request = new InternetGET(url, successCallback, failureCallback);
    // Lowered again at once, so the next direct construction builds a synchronous request.
    __inetGetAsync = false;
    return request;
}

InternetGET::~InternetGET() { delete _impl; }

bool InternetGET::asynchronous() const { return _impl->asynchronous(); }

// This object may be deleted by its callback before run() returns: nothing is touched after.
void InternetGET::run() { _impl->run(); }

bool InternetGET::running() const { return _impl->running(); }

std::string InternetGET::content() const { return _impl->content(); }

// A raw code that the enumeration does not name comes back as UnspecifiedInternetError.
InternetError InternetGET::errorCode() const { return __internetErrorFromValue(_impl->errorCode()); }

int32_t InternetGET::platformErrorCode() const { return _impl->platformErrorCode(); }

std::string InternetGET::error() const { return _impl->error(); }

void InternetGET::setContentLimit(std::size_t bytes) { _impl->setContentLimit(bytes); }

std::size_t InternetGET::contentLimit() const { return _impl->contentLimit(); }

}  // namespace core
}  // namespace nuv
