#pragma once
#include <cstdint>
#include <string>

#include "framework/utils/Callback.h"

namespace nuv {
namespace plugin {

class __InternetPOSTImpl;
class PersistentDictionary;

// Sends the members of a persistent dictionary to a URL as a form; runs one of two callbacks on
// the main thread.
class InternetPOST {
public:
    // Takes both callbacks over. The body is built from fields now; a null dictionary sends none.
    InternetPOST(std::string const& url, PersistentDictionary const* fields, nuv::utils::Callback* successCallback,
                 nuv::utils::Callback* failureCallback, bool asynchronous);
    virtual ~InternetPOST();
    virtual bool asynchronous() const;
    virtual void run();
    virtual bool running() const;
    virtual std::string content() const;
    // The framework's value for the platform's code (-1 becomes 10).
    virtual int32_t errorCode() const;
    virtual int32_t platformErrorCode() const;
    virtual std::string error() const;

    // The form body of a dictionary: members in key order, keys and values escaped. False, with
    // body empty, when a value cannot be written whole: such a request fails instead of sending.
    static bool __formBody(PersistentDictionary const* fields, std::string& body);

private:
    InternetPOST(InternetPOST const&);
    InternetPOST& operator=(InternetPOST const&);

    __InternetPOSTImpl* _impl;
};

}  // namespace plugin
}  // namespace nuv
