#pragma once
// What all handles of one tab order share: its number, the implementation order and the clones
// of the public widget handles it holds, in the same order.
#include "framework/Sources/controls/nuvpluginTabOrder.h"
#include "framework/core/foundation/ContainerID.h"
#include "framework/utils/List.h"

namespace nuv {
namespace core {

class Widget;

class __TabOrderContainerID : public __ContainerID<__TabOrderContainerID, nuv::plugin::TabOrder> {
public:
    __TabOrderContainerID() : __ContainerID(new nuv::plugin::TabOrder) {}
    // The clones first (a widget's last handle may go with them), then the implementation order.
    virtual ~__TabOrderContainerID();

    nuv::utils::List<Widget*> widgets;
};

}  // namespace core
}  // namespace nuv
