#pragma once
#include "framework/cocoa/__x3b1d7e42CocoaInternetGET.h"

namespace nuv {
namespace plugin {
class __InternetPOSTImpl;
}
}  // namespace nuv

class __x3b1d7e42CocoaInternetPOST : public __x3b1d7e42CocoaInternetGET {
public:
    static const char* className() { return "__x3b1d7e42CocoaInternetPOST"; }

    // The GET request made a POST of the record's form body.
    virtual __x3b1d7e42CocoaInternetPOST* initWithImpl(nuv::plugin::__InternetPOSTImpl* impl);
};
