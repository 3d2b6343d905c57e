/*
 * Wraps a menu message. The data record is always allocated, but the item is copied in and the
 * message made valid only when __accepts passes for 270 to 280 with a non-null record; otherwise
 * menuItem() returns null.
 */
#include "framework/core/dispatch/MenuMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntMenuMsgData : public __IntMsgData {
public:
    explicit __IntMenuMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntMenuMsgData() {}

    MenuItem item;
};

MenuMessage::MenuMessage(const MenuItem& item, MessageType type, void* record)
{
    auto* r = new __IntMenuMsgData(type);
    _data = r;
    if (!__accepts(type, record, 270, 280))
        return;
    r->valid = true;
    r->item = item;
}

MenuMessage::~MenuMessage()
{
    delete _data;
    _data = nullptr;
}

MenuItem* MenuMessage::menuItem() const
{
    auto* r = static_cast<__IntMenuMsgData*>(_data);
    return r && r->valid ? &r->item : nullptr;
}

}  // namespace core
}  // namespace nuv
