#include "platform/appkit/NSURLRequest.h"

#include <strings.h>

#include "platform/appkit/URLLoading.h"

NSURLRequest* NSURLRequest::initWithURL(NSURL* url)
{
    // The loading system is set up where requests are made (the main thread), not by the first
    // worker that sends one: a worker that only gets going while the process ends would set up
    // libcurl and OpenSSL while their exit handlers tear them down.
    nuvappkit::URLLoading::globalInit();
    _url = url ? static_cast<NSURL*>(url->retain()) : nullptr;
    _cachePolicy = NSURLRequestUseProtocolCachePolicy;
    _method = alloc<NSString>()->initWithUTF8String("GET");
    _timeout = nuvappkit::URLLoading::defaultTimeout();
    return this;
}

NSURLRequest::~NSURLRequest()
{
    if (_url)
        _url->release();
    if (_method)
        _method->release();
    if (_body)
        _body->release();
}

NSURL* NSURLRequest::URL() const { return _url; }

NSURLRequestCachePolicy NSURLRequest::cachePolicy() const { return _cachePolicy; }

NSString* NSURLRequest::HTTPMethod() const { return _method; }

NSString* NSURLRequest::valueForHTTPHeaderField(NSString* field) const
{
    const char* name = field ? field->UTF8String() : nullptr;
    if (!name)
        return nullptr;
    for (auto const& h : _headers)
        if (strcasecmp(h.first.c_str(), name) == 0)
            return NSString::stringWithUTF8String(h.second.c_str());
    return nullptr;
}

NSData* NSURLRequest::HTTPBody() const { return _body; }

NSTimeInterval NSURLRequest::timeoutInterval() const { return _timeout; }
