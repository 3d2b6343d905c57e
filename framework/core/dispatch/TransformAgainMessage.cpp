/*
 * Wraps a single message type that carries no payload. The lower and upper bounds given to
 * __accepts are equal, so valid depends on __accepts taking that one type and its record.
 */
#include "framework/core/dispatch/TransformAgainMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntTransformAgainMsgData : public __IntMsgData {
public:
    explicit __IntTransformAgainMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntTransformAgainMsgData() {}
};

TransformAgainMessage::TransformAgainMessage(MessageType type, void* record)
{
    _data = new __IntTransformAgainMsgData(type);
    _data->valid = __accepts(type, record, 800, 800);
}

TransformAgainMessage::~TransformAgainMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
