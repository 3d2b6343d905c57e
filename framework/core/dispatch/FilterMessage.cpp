/*
 * Wraps a filter message that holds only its type, valid when __accepts passes for the type and
 * record with the bounds 120 and 130.
 */
#include "framework/core/dispatch/FilterMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntFilterMsgData : public __IntMsgData {
public:
    explicit __IntFilterMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntFilterMsgData() {}
};

FilterMessage::FilterMessage(MessageType type, void* record)
{
    _data = new __IntFilterMsgData(type);
    _data->valid = __accepts(type, record, 120, 130);
}

FilterMessage::~FilterMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
