/*
 * Wraps a host record as an object-set message for types 300 to 380, keeping only its type and
 * whether __accepts took it.
 */
#include "framework/core/dispatch/ObjectSetMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntObjectSetMsgData : public __IntMsgData {
public:
    explicit __IntObjectSetMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntObjectSetMsgData() {}
};

ObjectSetMessage::ObjectSetMessage(MessageType type, void* record)
{
    _data = new __IntObjectSetMsgData(type);
    // The data exists even when refused, so the destructor always has something to delete.
    _data->valid = __accepts(type, record, 300, 380);
}

ObjectSetMessage::~ObjectSetMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
