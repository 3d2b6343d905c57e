/*
 * Builds the action message's private data around its type and sets valid to what __accepts
 * answers for that type and record with the range 10 to 10, a single type.
 */
#include "framework/core/dispatch/ActionMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntActionMsgData : public __IntMsgData {
public:
    explicit __IntActionMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntActionMsgData() {}
};

ActionMessage::ActionMessage(MessageType type, void* record)
{
    _data = new __IntActionMsgData(type);
    _data->valid = __accepts(type, record, 10, 10);
}

ActionMessage::~ActionMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
