/*
 * Wraps a host record as a properties message for types 950 to 960, keeping only its type and
 * whether __accepts took it.
 */
#include "framework/core/dispatch/PropertiesMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntPropsMsgData : public __IntMsgData {
public:
    explicit __IntPropsMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntPropsMsgData() {}
};

PropertiesMessage::PropertiesMessage(MessageType type, void* record)
{
    _data = new __IntPropsMsgData(type);
    // The data is allocated even when refused, so the destructor always has one to delete.
    _data->valid = __accepts(type, record, 950, 960);
}

PropertiesMessage::~PropertiesMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
