/*
 * Builds a POST record: the request base keeps the URL, callbacks and mode, and the encoded body
 * is stored. A body that is not whole gets a refusal message, and then a Cocoa POST object made
 * for this record is attached.
 */
#include "framework/Sources/foundation/nuvplugin__InternetPOSTImpl.h"

#include "framework/cocoa/__x3b1d7e42CocoaInternetPOST.h"

namespace nuv {
namespace plugin {

__InternetPOSTImpl::__InternetPOSTImpl(std::string const& url, std::string const& body, bool wholeBody,
                                       nuv::utils::Callback* successCallback, nuv::utils::Callback* failureCallback,
                                       bool asynchronous)
    : __InternetRequestImpl(url, successCallback, failureCallback, asynchronous), _body(body)
{
    if (!wholeBody)
        _refusal = "The form's fields are nested too deeply to be sent";
    __attach(alloc<__x3b1d7e42CocoaInternetPOST>()->initWithImpl(this));
}

__InternetPOSTImpl::~__InternetPOSTImpl() {}

}  // namespace plugin
}  // namespace nuv
