#pragma once
// A typed, read-only view of the host record of the message being handled.
#include "framework/core/vocabulary/MessageType.h"

namespace nuv {
namespace core {

class __IntMsgData;

class Message {
public:
    virtual ~Message();
    // The type when the message is valid, else 0.
    virtual MessageType type() const;

protected:
    Message();
    // For a subclass: is the type one of [first, last] in steps of 10, and is there a record?
    static bool __accepts(MessageType type, void* record, int first, int last);

    __IntMsgData* _data;

private:
    Message(Message const&);
    Message& operator=(Message const&);
};

}  // namespace core
}  // namespace nuv
