#pragma once
#include "framework/core/dispatch/Message.h"
#include "framework/core/dispatch/MenuItem.h"

namespace nuv {
namespace core {

// "AI Menu"/"AI Go" and "AI Update": holds the item the message is about.
class MenuMessage : public Message {
public:
    MenuMessage(const MenuItem& item, MessageType type, void* record);
    virtual ~MenuMessage();

    MenuItem* menuItem() const;
};

}  // namespace core
}  // namespace nuv
