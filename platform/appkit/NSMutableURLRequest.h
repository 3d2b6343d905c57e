#pragma once
#include "platform/appkit/NSURLRequest.h"

class NSMutableURLRequest : public NSURLRequest {
public:
    static const char* className() { return "NSMutableURLRequest"; }
    NSMutableURLRequest* initWithURL(NSURL* url) override;

    void setURL(NSURL* url);
    void setCachePolicy(NSURLRequestCachePolicy policy);
    // Nil or an empty method sets "GET" back.
    void setHTTPMethod(NSString* method);
    // Replaces a header of the same name (any case); a nil value removes it. A name or value
    // holding a line break is ignored, so no header can smuggle another one in.
    void setValue_forHTTPHeaderField(NSString* value, NSString* field);
    void setHTTPBody(NSData* body);
    // Values that are not positive keep the time-out as it was.
    void setTimeoutInterval(NSTimeInterval seconds);
    // The stand-in's own (see __maximumBodyLength); 0 for no bound.
    void __setMaximumBodyLength(std::size_t bytes) { _maximumBodyLength = bytes; }
};
