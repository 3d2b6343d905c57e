#pragma once
#include "framework/core/dispatch/IntMenuItemData.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

// One per MenuItem object: its hold on the registry wrapper of the item.
class __IntMenuItemContainer : public __IntSharedData<AIMenuItemHandle, __IntMenuItemData> {
public:
    __IntMenuItemContainer() {}
    // The last handle of an item that was added and never destroyed takes the host item away, so
    // the menus never keep an item whose choice would run nothing.
    virtual ~__IntMenuItemContainer();

    // Holds the registered record of the host item, registering a new one (without callback)
    // when there is none. A null handle leaves the container empty.
    void hold(AIMenuItemHandle handle);
    // Lets go of the hold, taking the host item away when this was the last hold of an item it
    // added.
    void letGo();
};

}  // namespace core
}  // namespace nuv
