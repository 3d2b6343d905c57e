#pragma once
// The message being handled: caller, selector and the dispatcher's private copy of the record.
#include <string>

namespace nuv {
namespace plugin {

class Message {
public:
    Message() : data(nullptr) {}
    virtual ~Message() {}

    std::string caller;
    std::string selector;
    void* data;
};

}  // namespace plugin
}  // namespace nuv
