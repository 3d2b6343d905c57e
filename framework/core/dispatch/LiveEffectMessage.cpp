/*
 * Builds the base shared by every live-effect message. The record pointer is ignored, and only the
 * type is kept, in a private data object that is deleted with the message.
 */
#include "framework/core/dispatch/LiveEffectMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntLiveEffectMsgData : public __IntMsgData {
public:
    explicit __IntLiveEffectMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntLiveEffectMsgData() {}
};

LiveEffectMessage::LiveEffectMessage(MessageType type, void*) { _data = new __IntLiveEffectMsgData(type); }

LiveEffectMessage::~LiveEffectMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
