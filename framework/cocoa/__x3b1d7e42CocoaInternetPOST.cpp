/*
 * Turns the GET request the base class builds into a form POST, setting the method, length,
 * content type and body on that request.
 */
#include "framework/cocoa/__x3b1d7e42CocoaInternetPOST.h"

#include <string>

#include "framework/Sources/foundation/nuvplugin__InternetPOSTImpl.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"

__x3b1d7e42CocoaInternetPOST* __x3b1d7e42CocoaInternetPOST::initWithImpl(nuv::plugin::__InternetPOSTImpl* record)
{
    if (!__x3b1d7e42CocoaInternetGET::initWithImpl(record))
        return nullptr;
    // With no request from the base there is nothing to change, but the object is still returned.
    if (!request)
        return this;
    std::string const& body = record->__body();
    request->setHTTPMethod(nuv::plugin::stdStringToNSString("POST"));
    // The header holds the body's byte count in decimal, so "a=1&b=2" gives "7".
    request->setValue_forHTTPHeaderField(nuv::plugin::stdStringToNSString(std::to_string(body.size())),
                                         nuv::plugin::stdStringToNSString("Content-Length"));
    request->setValue_forHTTPHeaderField(
        nuv::plugin::stdStringToNSString("application/x-www-form-urlencoded charset=utf-8"),
        nuv::plugin::stdStringToNSString("Content-Type"));
    request->setHTTPBody(NSData::dataWithBytes_length(body.data(), body.size()));
    return this;
}
