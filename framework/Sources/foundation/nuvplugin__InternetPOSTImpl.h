#pragma once
#include "framework/Sources/foundation/nuvplugin__InternetRequestImpl.h"

namespace nuv {
namespace plugin {

// The record of a POST: a GET's record plus the encoded form body.
class __InternetPOSTImpl : public __InternetRequestImpl {
public:
    // Without a whole body the request fails when run, sending nothing.
    __InternetPOSTImpl(std::string const& url, std::string const& body, bool wholeBody,
                       nuv::utils::Callback* successCallback, nuv::utils::Callback* failureCallback,
                       bool asynchronous);
    virtual ~__InternetPOSTImpl();

    std::string const& __body() const { return _body; }

private:
    std::string const _body;
};

}  // namespace plugin
}  // namespace nuv
