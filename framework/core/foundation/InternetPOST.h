#pragma once
#include <cstdint>
#include <string>

#include "framework/core/foundation/Callback.h"
#include "framework/core/foundation/InternetError.h"
#include "framework/core/prefs/DictionaryPref.h"

namespace nuv {
namespace plugin {
class InternetPOST;
}
namespace core {

// Sends the members of a dictionary preference to a URL as a form (keys in byte order, keys and
// values escaped), synchronously or on a worker thread, and runs the success callback when a
// response arrived (whatever its status), else the failure callback; both on the main thread.
// The results are meaningful inside the callbacks only. An asynchronous request may be deleted at
// any time, its own callback included: a worker still using it finishes first, and callbacks do
// not run once it is deleted.
class InternetPOST {
public:
    // A synchronous request; nothing is sent until run().
    InternetPOST(std::string const& url, DictionaryPref const& fields, Callback const& successCallback,
                 Callback const& failureCallback);
    // A new asynchronous request that the caller owns.
    static InternetPOST* Async(std::string const& url, DictionaryPref const& fields, Callback const& successCallback,
                               Callback const& failureCallback);

    virtual ~InternetPOST();
    virtual bool asynchronous() const;
    // Does nothing while the request runs.
    virtual void run();
    virtual bool running() const;
    virtual std::string content() const;
    virtual InternetError errorCode() const;
    virtual int32_t platformErrorCode() const;
    virtual std::string error() const;

private:
    InternetPOST(InternetPOST const&);
    InternetPOST& operator=(InternetPOST const&);

    nuv::plugin::InternetPOST* _impl;
};

}  // namespace core
}  // namespace nuv
