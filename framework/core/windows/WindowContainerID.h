#pragma once
// What all handles of one window share: its number, internal type, implementation, the clones
// of the widgets added to it, its tab order and, on panels, the flyout handle.
#include <vector>

#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include "framework/core/foundation/ContainerID.h"

namespace nuv {
namespace core {

class Flyout;
class TabOrder;
class Widget;

class __WindowContainerID : public __ContainerID<__WindowContainerID, nuv::plugin::BaseWindow> {
public:
    __WindowContainerID();
    // Lets a panel forget the container (__panelContainerGoes), deletes the widget clones, then
    // (types 1 to 4) the implementation, then the tab order.
    virtual ~__WindowContainerID();

    // The implementation, put there by the subclass constructor (impl() / setImpl() of the base).
    nuv::plugin::BaseWindow* window() const { return impl(); }

    int type;
    std::vector<Widget*> widgets;
    TabOrder* tabOrder;
    Flyout* flyout;
};

// The last hold of a panel's container goes (a destructor, an assignment, destroy()): the panel
// lets go of the widget clones and of its number before they are deleted. Nothing for others.
void __panelContainerGoes(__WindowContainerID& container);

}  // namespace core
}  // namespace nuv
