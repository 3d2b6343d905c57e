/*
 * Builds the adapter message's private data around its type and sets valid to what __accepts
 * answers for that type and record with the range 870 to 940.
 */
#include "framework/core/dispatch/AdapterMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntAdapterMsgData : public __IntMsgData {
public:
    explicit __IntAdapterMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntAdapterMsgData() {}
};

AdapterMessage::AdapterMessage(MessageType type, void* record)
{
    _data = new __IntAdapterMsgData(type);
    _data->valid = __accepts(type, record, 870, 940);
}

AdapterMessage::~AdapterMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
