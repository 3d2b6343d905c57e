/*
 * Wraps the toolbox message types, which carry no payload. valid is set straight from __accepts
 * over the same type bounds its header names, and the data is deleted along with the message.
 */
#include "framework/core/dispatch/ToolboxMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntToolboxMsgData : public __IntMsgData {
public:
    explicit __IntToolboxMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntToolboxMsgData() {}
};

ToolboxMessage::ToolboxMessage(MessageType type, void* record)
{
    _data = new __IntToolboxMsgData(type);
    _data->valid = __accepts(type, record, 680, 790);
}

ToolboxMessage::~ToolboxMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
