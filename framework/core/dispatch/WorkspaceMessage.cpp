/*
 * Builds a dispatch message whose private data holds its type and whether the type and record were
 * accepted; the destructor deletes that data.
 */
#include "framework/core/dispatch/WorkspaceMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntWorkspaceMsgData : public __IntMsgData {
public:
    explicit __IntWorkspaceMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntWorkspaceMsgData() {}
};

WorkspaceMessage::WorkspaceMessage(MessageType type, void* record)
{
    _data = new __IntWorkspaceMsgData(type);
    // Validity comes from __accepts, given the type, the record and the range 810 to 830.
    _data->valid = __accepts(type, record, 810, 830);
}

WorkspaceMessage::~WorkspaceMessage()
{
    delete _data;
    _data = nullptr;
}

}  // namespace core
}  // namespace nuv
