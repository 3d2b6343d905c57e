#pragma once
// What came back with a response: the URL it finally came from and, for HTTP, its status.
#include "platform/appkit/NSURL.h"

class NSURLResponse : public NSObject {
public:
    static const char* className() { return "NSURLResponse"; }
    virtual NSURLResponse* initWithURL_statusCode(NSURL* url, NSInteger statusCode);

    NSURL* URL() const;
    NSInteger statusCode() const;

protected:
    ~NSURLResponse() override;

private:
    NSURL* _url;
    NSInteger _status;
};
