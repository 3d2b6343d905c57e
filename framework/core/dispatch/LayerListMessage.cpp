/*
 * Builds layer-list messages. Validity is set once, at construction, by __accepts from the type
 * and the record, with the bounds 140 and 160.
 */
#include "framework/core/dispatch/LayerListMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntLayerListMsgData : public __IntMsgData {
public:
    explicit __IntLayerListMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntLayerListMsgData() {}
};

LayerListMessage::LayerListMessage(MessageType type, void* record)
{
    _data = new __IntLayerListMsgData(type);
    _data->valid = __accepts(type, record, 140, 160);
}

LayerListMessage::~LayerListMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
