#pragma once
#include "framework/core/foundation/IntSharedData.h"
#include "platform/sdk/AIMenuSuite.h"

namespace nuv {
namespace core {

// The record shared by every object of one host menu group: the group and the item that heads
// it (null for a partial group), and whether the record added that item.
class __IntMenuGroupData {
public:
    __IntMenuGroupData(AIMenuGroup g, AIMenuItemHandle i) : group(g), item(i), owner(false) {}
    virtual ~__IntMenuGroupData() {}

    AIMenuGroup group;
    AIMenuItemHandle item;
    bool owner;
};

// One per MenuGroup object: its hold on the registry entry of the group.
class __IntMenuGroupContainer : public __IntSharedData<AIMenuGroup, __IntMenuGroupData> {
public:
    __IntMenuGroupContainer() {}
    virtual ~__IntMenuGroupContainer() {}
};

}  // namespace core
}  // namespace nuv
