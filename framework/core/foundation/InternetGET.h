#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/foundation/Callback.h"
#include "framework/core/foundation/InternetError.h"

namespace nuv {
namespace plugin {
class InternetGET;
}
namespace core {

// Fetches a URL, synchronously or on a worker thread, and runs the success callback when a
// response arrived (whatever its status), else the failure callback; both on the main thread.
// The results are meaningful inside the callbacks only. An asynchronous request may be deleted at
// any time, its own callback included: a worker still using it finishes first, and callbacks do
// not run once it is deleted.
class InternetGET {
public:
    // A synchronous request; nothing is sent until run().
    InternetGET(std::string const& url, Callback const& successCallback, Callback const& failureCallback);
    // A new asynchronous request that the caller owns.
    static InternetGET* Async(std::string const& url, Callback const& successCallback,
                              Callback const& failureCallback);

    virtual ~InternetGET();
    virtual bool asynchronous() const;
    // Does nothing while the request runs.
    virtual void run();
    virtual bool running() const;
    virtual std::string content() const;
    virtual InternetError errorCode() const;
    virtual int32_t platformErrorCode() const;
    virtual std::string error() const;

    // The most bytes of an answer's body the request takes: 16 MB unless set, 0 for no bound. A
    // longer answer fails the request (the failure callback runs). Takes effect at the next run.
    void setContentLimit(std::size_t bytes);
    std::size_t contentLimit() const;

private:
    InternetGET(InternetGET const&);
    InternetGET& operator=(InternetGET const&);

    nuv::plugin::InternetGET* _impl;
};

}  // namespace core
}  // namespace nuv
