/*
 * Holds the URL a response finally came from, retained for the response's life, and its status
 * code.
 */
#include "platform/appkit/NSURLResponse.h"

NSURLResponse* NSURLResponse::initWithURL_statusCode(NSURL* url, NSInteger statusCode)
{
    // A nil URL stays null.
    _url = url ? static_cast<NSURL*>(url->retain()) : nullptr;
    _status = statusCode;
    return this;
}

NSURLResponse::~NSURLResponse()
{
    if (_url)
        _url->release();
}

NSURL* NSURLResponse::URL() const { return _url; }

NSInteger NSURLResponse::statusCode() const { return _status; }
