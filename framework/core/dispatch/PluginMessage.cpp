/*
 * Wraps a host record as a plug-in message for types 840 to 860, keeping only its type and whether
 * __accepts took it.
 */
#include "framework/core/dispatch/PluginMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntPluginMsgData : public __IntMsgData {
public:
    explicit __IntPluginMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntPluginMsgData() {}
};

PluginMessage::PluginMessage(MessageType type, void* record)
{
    _data = new __IntPluginMsgData(type);
    // The data is allocated even when refused, so the destructor always has one to delete.
    _data->valid = __accepts(type, record, 840, 860);
}

PluginMessage::~PluginMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
