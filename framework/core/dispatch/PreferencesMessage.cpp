/*
 * Wraps a host record as a preferences message for types 500 to 530, keeping only its type and
 * whether __accepts took it.
 */
#include "framework/core/dispatch/PreferencesMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntPrefsMsgData : public __IntMsgData {
public:
    explicit __IntPrefsMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntPrefsMsgData() {}
};

PreferencesMessage::PreferencesMessage(MessageType type, void* record)
{
    _data = new __IntPrefsMsgData(type);
    // The data is allocated even when refused, so the destructor always has one to delete.
    _data->valid = __accepts(type, record, 500, 530);
}

PreferencesMessage::~PreferencesMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
