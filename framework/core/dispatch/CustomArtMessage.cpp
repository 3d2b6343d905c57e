/*
 * Wraps a host plug-in group record as a message: the constructor always allocates private data,
 * marks it valid only when __accepts agrees for the bounds 390 and 490, and copies the record's
 * art handle except for types 440 and 490. customArt reads that handle back.
 */
#include "framework/core/dispatch/CustomArtMessage.h"

#include "framework/core/dispatch/IntMsgData.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

class __IntPluginGroupMsgData : public __IntMsgData {
public:
    explicit __IntPluginGroupMsgData(MessageType t) : __IntMsgData(t), art(nullptr) {}
    virtual ~__IntPluginGroupMsgData() {}

    AIArtHandle art;
};

CustomArtMessage::CustomArtMessage(MessageType type, void* record)
{
    auto* r = new __IntPluginGroupMsgData(type);
    _data = r;
    if (!__accepts(type, record, 390, 490))
        return;
    r->valid = true;
    // These two messages are not about one art object.
    if ((int)type != 440 && (int)type != 490)
        r->art = static_cast<AIPluginGroupMessage*>(record)->art;
}

CustomArtMessage::~CustomArtMessage()
{
    delete _data;
    _data = nullptr;
}

std::unique_ptr<Art> CustomArtMessage::customArt() const
{
    auto* r = static_cast<__IntPluginGroupMsgData*>(_data);
    if (!r || !r->valid)
        return std::unique_ptr<Art>();
    // For types 440 and 490 the handle is still null, so the caller gets an Art around a null
    // handle, not an empty pointer.
    return std::unique_ptr<Art>(new Art(r->art));
}

}  // namespace core
}  // namespace nuv
