/*
 * Carries a caller and selector string pair and an opaque data pointer, but fills and validates
 * them only when the type is CustomMessageType. Every accessor goes through rec, so a message
 * built with another type answers empty strings and a null pointer.
 */
#include "framework/core/dispatch/CustomMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntCustomMsgData : public __IntMsgData {
public:
    explicit __IntCustomMsgData(MessageType t) : __IntMsgData(t), data(nullptr) {}
    virtual ~__IntCustomMsgData() {}

    std::string caller;
    std::string selector;
    void* data;
};

namespace {
// Null when the data is missing or was never marked valid, which lets each accessor fall back to
// its empty value with a single test.
__IntCustomMsgData* rec(__IntMsgData* d)
{
    auto* r = static_cast<__IntCustomMsgData*>(d);
    return r && r->valid ? r : nullptr;
}
}  // namespace

CustomMessage::CustomMessage(const std::string& caller, const std::string& selector, MessageType type, void* data)
{
    auto* r = new __IntCustomMsgData(type);
    _data = r;
    if (type != CustomMessageType)
        return;
    r->valid = true;
    r->caller = caller;
    r->selector = selector;
    r->data = data;
}

CustomMessage::~CustomMessage()
{
    delete _data;
    _data = nullptr;
}

std::string CustomMessage::caller() const { return rec(_data) ? rec(_data)->caller : std::string(); }
std::string CustomMessage::selector() const { return rec(_data) ? rec(_data)->selector : std::string(); }
void* CustomMessage::data() const { return rec(_data) ? rec(_data)->data : nullptr; }

}  // namespace core
}  // namespace nuv
