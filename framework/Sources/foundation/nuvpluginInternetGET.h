#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/utils/Callback.h"

namespace nuv {
namespace plugin {

class __InternetGETImpl;

// Fetches a URL and runs one of two callbacks on the main thread.
class InternetGET {
public:
    // Takes both callbacks over.
    InternetGET(std::string const& url, nuv::utils::Callback* successCallback, nuv::utils::Callback* failureCallback,
                bool asynchronous);
    virtual ~InternetGET();
    virtual bool asynchronous() const;
    virtual void run();
    virtual bool running() const;
    virtual std::string content() const;
    // The framework's value for the platform's code (-1 stays -1).
    virtual int32_t errorCode() const;
    virtual int32_t platformErrorCode() const;
    virtual std::string error() const;

    // The most bytes of body the request takes (16 MB unless set; 0 for no bound); a longer
    // answer fails it. Takes effect at the next run.
    void setContentLimit(std::size_t bytes);
    std::size_t contentLimit() const;

private:
    InternetGET(InternetGET const&);
    InternetGET& operator=(InternetGET const&);

    __InternetGETImpl* _impl;
};

}  // namespace plugin
}  // namespace nuv
