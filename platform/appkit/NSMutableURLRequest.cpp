/*
 * Changes the fields of a URL request, retaining new objects before releasing old ones and keeping
 * header names and values free of line breaks.
 */
#include "platform/appkit/NSMutableURLRequest.h"

#include <strings.h>

#include <cstring>

namespace {

bool safeHeaderText(const char* text)
{
    // Nil text counts as unsafe.
    return text && !std::strpbrk(text, "\r\n");
}

}  // namespace

NSMutableURLRequest* NSMutableURLRequest::initWithURL(NSURL* url)
{
    return static_cast<NSMutableURLRequest*>(NSURLRequest::initWithURL(url));
}

void NSMutableURLRequest::setURL(NSURL* url)
{
    if (url)
        url->retain();
    if (_url)
        _url->release();
    _url = url;
}

void NSMutableURLRequest::setCachePolicy(NSURLRequestCachePolicy policy) { _cachePolicy = policy; }

void NSMutableURLRequest::setHTTPMethod(NSString* method)
{
    NSString* m = method && method->length() ? method : NSString::stringWithUTF8String("GET");
    m->retain();
    if (_method)
        _method->release();
    _method = m;
}

void NSMutableURLRequest::setValue_forHTTPHeaderField(NSString* value, NSString* field)
{
    const char* name = field ? field->UTF8String() : nullptr;
    const char* text = value ? value->UTF8String() : nullptr;
    // Names must be non-empty and hold no colon, space, tab or line break; a nil value passes so
    // that it can remove.
    if (!safeHeaderText(name) || !*name || std::strpbrk(name, ": \t") || (value && !safeHeaderText(text)))
        return;
    for (auto it = _headers.begin(); it != _headers.end(); ++it) {
        // Names match in any case; a match is changed in place, keeping header order, or erased
        // for a nil value.
        if (strcasecmp(it->first.c_str(), name) == 0) {
            if (text)
                it->second = text;
            else
                _headers.erase(it);
            return;
        }
    }
    if (text)
        _headers.emplace_back(name, text);
}

void NSMutableURLRequest::setHTTPBody(NSData* body)
{
    if (body)
        body->retain();
    if (_body)
        _body->release();
    _body = body;
}

void NSMutableURLRequest::setTimeoutInterval(NSTimeInterval seconds)
{
    // Zero, negative and NaN values fail this test and are ignored.
    if (seconds > 0)
        _timeout = seconds;
}
