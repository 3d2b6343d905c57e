/*
 * Puts the public POST request in front of the plugin's and forwards each call to the owned
 * implementation. The form fields are the dictionary preference's implementation, cast down to the
 * plugin's persistent dictionary. The asynchronous choice travels through a file-level flag that
 * Async() raises only around one construction.
 */
#include "framework/core/foundation/InternetPOST.h"

#include "framework/Sources/foundation/nuvpluginInternetPOST.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

// Async() raises it around the constructor, which has no parameter for it.
bool __inetPostAsync = false;

// dynamic_cast yields null when the preference's implementation is not a persistent dictionary,
// and that null is passed on as the fields. The flag is read at this point too.
InternetPOST::InternetPOST(std::string const& url, DictionaryPref const& fields, Callback const& successCallback,
                           Callback const& failureCallback)
    : _impl(new nuv::plugin::InternetPOST(url, dynamic_cast<nuv::plugin::PersistentDictionary*>(__accessImpl(fields)),
                                          __pubCallbackToIntCallback(successCallback),
                                          __pubCallbackToIntCallback(failureCallback), __inetPostAsync))
{
}

InternetPOST* InternetPOST::Async(std::string const& url, DictionaryPref const& fields,
                                  Callback const& successCallback, Callback const& failureCallback)
{
    __inetPostAsync = true;
    InternetPOST* request = new InternetPOST(url, fields, successCallback, failureCallback);
    // Lowered again at once, so a later direct constructor call builds a synchronous request.
    __inetPostAsync = false;
    return request;
}

InternetPOST::~InternetPOST() { delete _impl; }

bool InternetPOST::asynchronous() const { return _impl->asynchronous(); }

// This object may be deleted by its callback before run() returns: nothing is touched after.
void InternetPOST::run() { _impl->run(); }

bool InternetPOST::running() const { return _impl->running(); }

std::string InternetPOST::content() const { return _impl->content(); }

// Codes outside the enumeration's named values become UnspecifiedInternetError.
InternetError InternetPOST::errorCode() const { return __internetErrorFromValue(_impl->errorCode()); }

int32_t InternetPOST::platformErrorCode() const { return _impl->platformErrorCode(); }

std::string InternetPOST::error() const { return _impl->error(); }

}  // namespace core
}  // namespace nuv
