/*
 * Builds a GET record: the request base keeps the URL, callbacks and mode, then a Cocoa GET object
 * made for this record is attached.
 */
#include "framework/Sources/foundation/nuvplugin__InternetGETImpl.h"

#include "framework/cocoa/__x3b1d7e42CocoaInternetGET.h"

namespace nuv {
namespace plugin {

__InternetGETImpl::__InternetGETImpl(std::string const& url, nuv::utils::Callback* successCallback,
                                     nuv::utils::Callback* failureCallback, bool asynchronous)
    : __InternetRequestImpl(url, successCallback, failureCallback, asynchronous)
{
    __attach(alloc<__x3b1d7e42CocoaInternetGET>()->initWithImpl(this));
}

__InternetGETImpl::~__InternetGETImpl() {}

}  // namespace plugin
}  // namespace nuv
