#pragma once
#include "framework/Sources/foundation/nuvplugin__InternetRequestImpl.h"

namespace nuv {
namespace plugin {

// The record of a GET: owns the callbacks (through their targets) and the Cocoa object.
class __InternetGETImpl : public __InternetRequestImpl {
public:
    __InternetGETImpl(std::string const& url, nuv::utils::Callback* successCallback,
                      nuv::utils::Callback* failureCallback, bool asynchronous);
    virtual ~__InternetGETImpl();
};

}  // namespace plugin
}  // namespace nuv
