#pragma once
// Loads URLs over HTTP and HTTPS with libcurl. Certificates and host names are always verified;
// every transfer has a connect and a total time-out; a body is read up to the request's bound.
// Redirects (at most 16) are followed between HTTP and HTTPS URLs only, never from HTTPS back to
// HTTP, and each hop is checked as the first URL is (the loopback rule of URLLoading included).
// Failures come back as NSError in NSURLErrorDomain.
#include "platform/appkit/NSError.h"
#include "platform/appkit/NSURLError.h"
#include "platform/appkit/NSURLRequest.h"
#include "platform/appkit/NSURLResponse.h"

class NSURLConnection : public NSObject {
public:
    static const char* className() { return "NSURLConnection"; }

    // True for a request whose URL is http or https with a host.
    static bool canHandleRequest(NSURLRequest* request);
    // Sends the request on the calling thread and waits for it. Answers the body (autoreleased,
    // possibly empty) and the response when any response arrived, whatever its status; else nil,
    // with the error (autoreleased) stored when error is not null.
    static NSData* sendSynchronousRequest_returningResponse_error(NSURLRequest* request, NSURLResponse** response,
                                                                NSError** error);

    // The stand-in's own: Foundation's synchronous send cannot be cancelled. Every send of this
    // request object in progress on another thread ends at once with NSURLErrorCancelled, whether
    // it is connecting or transferring; a send that has not begun yet is not affected.
    static void __cancelSynchronousRequest(NSURLRequest* request);
    // The same for every send in progress (URLLoading::cancelAll).
    static void __cancelAllSynchronousRequests();
};
