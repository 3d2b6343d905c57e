/*
 * Creates the command message's private data with only its type; unlike its sibling messages it
 * never calls __accepts. The destructor deletes the data and nulls the pointer.
 */
#include "framework/core/dispatch/CommandMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntCommandMsgData : public __IntMsgData {
public:
    explicit __IntCommandMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntCommandMsgData() {}
};

CommandMessage::CommandMessage(MessageType type, void*) { _data = new __IntCommandMsgData(type); }

CommandMessage::~CommandMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
