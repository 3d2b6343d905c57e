#pragma once
// What to send: URL, method, headers, body, cache policy and time-out. The stand-in keeps no
// cache, so every policy loads from the network.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/appkit/NSData.h"
#include "platform/appkit/NSURL.h"

typedef NSUInteger NSURLRequestCachePolicy;
enum : NSURLRequestCachePolicy {
    NSURLRequestUseProtocolCachePolicy = 0,
    NSURLRequestReloadIgnoringLocalCacheData = 1,
    NSURLRequestReturnCacheDataElseLoad = 2,
    NSURLRequestReturnCacheDataDontLoad = 3,
};

typedef double NSTimeInterval;

class NSURLRequest : public NSObject {
public:
    static const char* className() { return "NSURLRequest"; }
    // A nil URL makes a request that no connection can handle.
    virtual NSURLRequest* initWithURL(NSURL* url);

    NSURL* URL() const;
    NSURLRequestCachePolicy cachePolicy() const;
    // "GET" unless set.
    NSString* HTTPMethod() const;
    // Header names compare without regard to case; nil when not set.
    NSString* valueForHTTPHeaderField(NSString* field) const;
    NSData* HTTPBody() const;
    // Seconds for the whole transfer; the stand-in's default (60 s unless a test changed it).
    NSTimeInterval timeoutInterval() const;

    // The stand-in's own: the most bytes of body the loading takes before it fails the request
    // with NSURLErrorDataLengthExceedsMaximum; 0, the default, for no bound.
    std::size_t __maximumBodyLength() const { return _maximumBodyLength; }

    // For the URL loading: the headers in the order set, as UTF-8.
    std::vector<std::pair<std::string, std::string>> const& __headers() const { return _headers; }

protected:
    ~NSURLRequest() override;

    NSURL* _url;
    NSURLRequestCachePolicy _cachePolicy;
    NSString* _method;
    std::vector<std::pair<std::string, std::string>> _headers;
    NSData* _body;
    NSTimeInterval _timeout;
    std::size_t _maximumBodyLength;
};
