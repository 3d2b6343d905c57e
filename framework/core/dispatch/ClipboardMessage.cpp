/*
 * Builds the clipboard message's private data around its type and sets valid to what __accepts
 * answers for that type and record with the range 40 to 70.
 */
#include "framework/core/dispatch/ClipboardMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntClipboardMsgData : public __IntMsgData {
public:
    explicit __IntClipboardMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntClipboardMsgData() {}
};

ClipboardMessage::ClipboardMessage(MessageType type, void* record)
{
    _data = new __IntClipboardMsgData(type);
    _data->valid = __accepts(type, record, 40, 70);
}

ClipboardMessage::~ClipboardMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
