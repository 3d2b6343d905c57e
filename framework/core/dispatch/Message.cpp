/*
 * Base for message views. Subclasses allocate and delete _data; this destructor leaves it alone.
 */
#include "framework/core/dispatch/Message.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

Message::Message() : _data(nullptr) {}

Message::~Message() {}

MessageType Message::type() const { return _data && _data->valid ? _data->type : (MessageType)0; }

bool Message::__accepts(MessageType type, void* record, int first, int last)
{
    int t = (int)type;
    // With first 270 and last 280, type 280 passes, but type 275 fails the step test.
    return record && t >= first && t <= last && (t - first) % 10 == 0;
}

}  // namespace core
}  // namespace nuv
