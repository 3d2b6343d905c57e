#pragma once
// Performs a request's transfer with Foundation's URL loading, on whichever thread sends it run:,
// and reports to its record. The POST object is a subclass.
#include <atomic>

#include "platform/appkit/NSData.h"
#include "platform/appkit/NSMutableURLRequest.h"
#include "platform/appkit/NSURL.h"

namespace nuv {
namespace plugin {
class __InternetRequestImpl;
}
}  // namespace nuv

class __x3b1d7e42CocoaInternetGET : public NSObject {
public:
    static const char* className() { return "__x3b1d7e42CocoaInternetGET"; }

    // A GET of the record's URL that uses no locally cached response. A null record leaves the
    // URL and the request nil.
    virtual __x3b1d7e42CocoaInternetGET* initWithImpl(nuv::plugin::__InternetRequestImpl* impl);
    // Sends the request, stores the outcome in the record, runs the callback on the main thread.
    void run(NSObject* sender);

    bool respondsToSelector(SEL selector) const override;

    // The record is going: it is not to be reached any more.
    void __forgetImpl();
    NSMutableURLRequest* __request() const { return request; }

protected:
    bool performSelectorImpl(SEL selector, NSObject* argument, NSObject** result) override;
    ~__x3b1d7e42CocoaInternetGET() override;

    nuv::plugin::__InternetRequestImpl* impl;
    NSURL* url;
    NSMutableURLRequest* request;
    // The last response body, owned by the autorelease pool of the run that received it.
    std::atomic<NSData*> data;
};
